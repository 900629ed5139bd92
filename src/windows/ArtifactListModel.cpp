/*
 * Presents the artifact entries of the tags as a table of one column, where the row number is the
 * position of the entry. The model keeps no rows of its own: rowCount and data read tags_ at each
 * call, so after a change it only has to tell the views what to ask for again.
 */
#include "ArtifactListModel.h"

#include "EntryDisplay.h"

#include <QGuiApplication>

namespace ae {

namespace {

QFont listFace(bool bold) {
    QFont face = QGuiApplication::font();
    face.setPointSizeF(11.0);
    face.setBold(bold);
    return face;
}

} // namespace

// Both fonts are made once here, so that data does not build one for each cell drawn.
ArtifactListModel::ArtifactListModel(const Tags& tags)
    : tags_(tags), archiveFace_(listFace(true)), localFace_(listFace(false)) {}

int ArtifactListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : tags_.artiHeaderLength();
}

int ArtifactListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant ArtifactListModel::data(const QModelIndex& index, int role) const {
    // Also rejects a row outside the table, so the cast below never sees a negative row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const TagEntry& entry = tags_.entry(TagKind::Arti, static_cast<std::size_t>(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return displayedName(entry);
    case Qt::FontRole:
        // Loose entries are known by their path; a position of -1 in an archive block does not make one.
        return entry.isLocal() ? localFace_ : archiveFace_;
    case Qt::ToolTipRole:
        return QStringLiteral("TagId %1, from %2")
            .arg(displayedTagId(entry), displayedSource(entry, tags_.globals()));
    case TagIdRole:
        return displayedTagId(entry);
    default:
        return {};
    }
}

void ArtifactListModel::catalogueRebuilt() {
    // A reset invalidates the persistent indexes of the views; entriesChanged avoids that when
    // only the contents of rows changed.
    beginResetModel();
    endResetModel();
}

void ArtifactListModel::entriesChanged(const std::vector<std::size_t>& entries) {
    for (std::size_t entry : entries) {
        const QModelIndex changed = index(static_cast<int>(entry), 0);
        emit dataChanged(changed, changed);
    }
}

QVariant ArtifactListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole) {
        return tr("Artifact");
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace ae
