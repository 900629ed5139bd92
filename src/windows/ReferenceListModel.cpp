/*
 * Supplies the items of a box that picks a reference: a list of catalogue names, and a proxy that
 * joins this shared list with one optional item for a reference the catalogue lacks.
 */
#include "ReferenceListModel.h"

#include "EntryDisplay.h"

#include <QFont>

namespace ae {

ReferenceListModel::ReferenceListModel(const Tags& catalogue, std::optional<TagKind> kind, QObject* parent)
    : QAbstractListModel(parent) {
    // Without a kind, the list holds only "No Tag".
    const std::vector<TagEntry> noEntries;
    const std::vector<TagEntry>& entries = kind ? catalogue.entries(*kind) : noEntries;
    items_.reserve(static_cast<qsizetype>(entries.size()) + 1);
    // Takes row 0, so the entry at index i is at row i + 1.
    items_.append(QStringLiteral("No Tag"));
    for (const TagEntry& entry : entries) {
        items_.append(displayedName(entry));
    }
}

int ReferenceListModel::rowCount(const QModelIndex& parent) const {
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

// The unknown item starts with no rows but one column, because the proxy shows only as many
// columns as its narrowest source. Added second, it comes after the shared rows: with three
// entries these are rows 0 to 3, and it is row 4.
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
    // An existing row is reused, so repeated calls never leave two.
    if (!hasUnknownItem()) {
        unknownItem_.appendRow(new QStandardItem());
    }
    QStandardItem* item = unknownItem_.item(0);
    item->setText(*text);
    QFont face;
    face.setItalic(true); // set apart from the catalogue's names
    item->setFont(face);
    item->setToolTip(QStringLiteral("The artifact refers to this TagId, which the catalogue does not hold"));
}

} // namespace ae
