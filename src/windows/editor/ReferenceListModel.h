#pragma once

#include "catalogue/Tags.h"
#include "install/TagKind.h"

#include <QAbstractListModel>
#include <QConcatenateTablesProxyModel>
#include <QStandardItemModel>
#include <QStringList>

#include <optional>

namespace ae {

// The items of the editor's reference boxes of one kind: "No Tag", then the name of every entry of that kind
// in the editor's catalogue, in catalogue order; without a kind, "No Tag" alone. The editor makes one per
// kind when its window is built and every box of the kind shows it, so that opening an artifact lists
// nothing anew. When the catalogue changes on disk, it lists the kind again or renames the entries that
// changed in place.
class ReferenceListModel : public QAbstractListModel {
    Q_OBJECT

public:
    ReferenceListModel(const Tags& catalogue, std::optional<TagKind> kind, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The kind's entries moved, came or went: every item anew.
    void reread();
    // These entries kept their places but may have other names.
    void entriesChanged(const std::vector<std::size_t>& entries);

private:
    QStringList itemsNow() const;

    const Tags& catalogue_;
    std::optional<TagKind> kind_;
    QStringList items_;
};

// The items of one reference box: the shared items of its kind and, while the open artifact refers to a TagId
// that the catalogue lacks, one more item for that TagId after them. The extra item belongs to this box
// alone and leaves the shared model as it is.
class ReferenceBoxModel : public QConcatenateTablesProxyModel {
    Q_OBJECT

public:
    ReferenceBoxModel(QAbstractItemModel& sharedItems, QObject* parent = nullptr);

    // Shows `text` as the extra item, or no extra item for an empty optional.
    void setUnknownItem(const std::optional<QString>& text);
    bool hasUnknownItem() const { return unknownItem_.rowCount() > 0; }

private:
    QStandardItemModel unknownItem_; // none or one row
};

} // namespace ae
