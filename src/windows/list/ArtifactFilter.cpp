#include "windows/list/ArtifactFilter.h"

#include "windows/list/ArtifactListModel.h"

namespace ae {

void ArtifactFilter::setFilterText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == text_) {
        return;
    }
    text_ = trimmed;
    invalidateFilter();
}

bool ArtifactFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (text_.isEmpty()) {
        return true;
    }
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return row.data(Qt::DisplayRole).toString().contains(text_, Qt::CaseInsensitive) ||
           row.data(ArtifactListModel::TagIdRole).toString().contains(text_, Qt::CaseInsensitive);
}

bool ArtifactFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (left.column() == ArtifactListModel::RowColumn && right.column() == ArtifactListModel::RowColumn) {
        return left.row() < right.row();
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace ae
