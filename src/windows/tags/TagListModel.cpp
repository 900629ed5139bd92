/*
 * Answers a view's questions straight from the catalogue and from use tables that may be absent.
 * It keeps no copy of the rows, so show() has to be called after either of them changes.
 */
#include "windows/tags/TagListModel.h"

#include "windows/common/EntryDisplay.h"

namespace ae {

TagListModel::TagListModel(const Tags& tags, QObject* parent) : QAbstractTableModel(parent), tags_(tags) {}

int TagListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(tags_.entries(kind_).size());
}

int TagListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TagListModel::data(const QModelIndex& index, int role) const {
    // Turns away indexes that are invalid, out of range or another model's before the row is used
    // to read the catalogue.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const TagEntry& entry = tags_.entry(kind_, row);
    if (role == Qt::ToolTipRole) {
        return tr("TagId %1, from %2").arg(displayedTagId(entry), displayedSource(entry, tags_.globals()));
    }
    switch (index.column()) {
    case NameColumn:
        return displayedName(entry);
    case TagIdColumn:
        return displayedTagId(entry);
    case SourceColumn: {
        const std::string_view source = sourceName(tags_.sourceOf(kind_, row));
        return QString::fromLatin1(source.data(), static_cast<qsizetype>(source.size()));
    }
    default:
        // Without tables the cell is blank, which keeps "not known yet" apart from a count of 0.
        return tables_ != nullptr
                   ? QVariant(static_cast<qulonglong>(tables_->usedBy.artifactCount(kind_, entry.tagId)))
                   : QVariant();
    }
}

QVariant TagListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case NameColumn:
        return tr("Name");
    case TagIdColumn:
        return tr("TagId");
    case SourceColumn:
        return tr("Source");
    case UsedByColumn:
        return tr("Used By");
    default:
        return {};
    }
}

void TagListModel::show(TagKind kind, const ArtifactTables* tables) {
    // Kind and tables change inside one reset, so no view pairs the old row count with the new
    // kind. Views lose their selection by it.
    beginResetModel();
    kind_ = kind;
    tables_ = tables;
    endResetModel();
}

} // namespace ae
