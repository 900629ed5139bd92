/*
 * Supplies the rows of the reference boxes in two layers. ReferenceListModel keeps a copy of the
 * displayed names of one kind's entries under a leading "No Tag" row; reread rebuilds the copy,
 * and entriesChanged renames single rows. ReferenceBoxModel puts such a shared list and a private
 * model of at most one row end to end, so one box can show a TagId that the catalogue lacks
 * without changing the others' list.
 */
#include "windows/editor/ReferenceListModel.h"

#include "windows/common/EntryDisplay.h"

#include <QFont>

namespace ae {

ReferenceListModel::ReferenceListModel(const Tags& catalogue, std::optional<TagKind> kind, QObject* parent)
    : QAbstractListModel(parent), catalogue_(catalogue), kind_(kind), items_(itemsNow()) {}

QStringList ReferenceListModel::itemsNow() const {
    const std::vector<TagEntry> noEntries;
    // Without a kind the list is "No Tag" alone.
    const std::vector<TagEntry>& entries = kind_ ? catalogue_.entries(*kind_) : noEntries;
    QStringList items;
    items.reserve(static_cast<qsizetype>(entries.size()) + 1);
    // "No Tag" is the name of the empty reference in the tool, the queries and what the user types: never
    // translated.
    items.append(QStringLiteral("No Tag"));
    for (const TagEntry& entry : entries) {
        items.append(displayedName(entry));
    }
    return items;
}

void ReferenceListModel::reread() {
    beginResetModel();
    items_ = itemsNow();
    endResetModel();
}

void ReferenceListModel::entriesChanged(const std::vector<std::size_t>& entries) {
    if (!kind_) {
        return;
    }
    for (std::size_t entry : entries) {
        // Row 0 is "No Tag", so entry 4 stands in row 5.
        const auto row = static_cast<int>(entry) + 1;
        // An entry beyond the catalogue or the copied list is skipped. If the catalogue grew from
        // 3 to 4 entries without a reread, items_ still has 4 rows, and entry 3 would need row 4.
        if (entry < catalogue_.entries(*kind_).size() && row < items_.size()) {
            items_[row] = displayedName(catalogue_.entry(*kind_, entry));
            emit dataChanged(index(row), index(row));
        }
    }
}

int ReferenceListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children of their own.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ReferenceListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return items_[index.row()];
    }
    return {};
}

// The private model starts with no rows but one column, because the joined model is only as wide
// as its narrowest source. With 101 shared rows, 0 to 100, the unknown item takes row 101.
ReferenceBoxModel::ReferenceBoxModel(QAbstractItemModel& sharedItems, QObject* parent)
    : QConcatenateTablesProxyModel(parent), unknownItem_(0, 1) {
    addSourceModel(&sharedItems);
    addSourceModel(&unknownItem_);
}

void ReferenceBoxModel::setUnknownItem(const std::optional<QString>& text) {
    if (!text) {
        if (hasUnknownItem()) {
            unknownItem_.removeRows(0, unknownItem_.rowCount());
        }
        return;
    }
    // An existing row is reused, so repeated calls change its text and never add a second one.
    if (!hasUnknownItem()) {
        unknownItem_.appendRow(new QStandardItem());
    }
    QStandardItem* item = unknownItem_.item(0);
    item->setText(*text);
    QFont face;
    face.setItalic(true); // set apart from the catalogue's names
    item->setFont(face);
    item->setToolTip(tr("The artifact refers to this TagId, which the catalogue does not hold"));
}

} // namespace ae
