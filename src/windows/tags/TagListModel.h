#pragma once

#include "catalogue/Tags.h"
#include "query/ArtifactTables.h"

#include <QAbstractTableModel>

namespace ae {

// The tags of one kind: Name, TagId, Source and Used By (how many artifacts refer to the tag), row r being
// entry r of the catalogue, asked for when the view asks. Used By is empty while the definitions are read.
class TagListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, TagIdColumn, SourceColumn, UsedByColumn, ColumnCount };

    explicit TagListModel(const Tags& tags, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    TagKind kind() const { return kind_; }
    // Another kind, or the same after the catalogue or the tables changed: every row anew.
    void show(TagKind kind, const ArtifactTables* tables);

private:
    const Tags& tags_;
    TagKind kind_ = TagKind::Coll;
    const ArtifactTables* tables_ = nullptr;
};

} // namespace ae
