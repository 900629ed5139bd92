/*
 * Decides which catalogue rows the list shows and in what order. A text and a query's row set
 * exclude each other: setting one drops the other, and refilter then has every row judged anew by
 * filterAcceptsRow. Sorting leaves the comparison of a column to the list model where it can.
 */
#include "windows/list/ArtifactFilter.h"

#include "windows/list/ArtifactListModel.h"

namespace ae {

void ArtifactFilter::setFilterText(const QString& text) {
    const QString trimmed = text.trimmed();
    // The same text still has work to do while a query is shown, since the query must go.
    if (trimmed == text_ && !queryRows_) {
        return;
    }
    text_ = trimmed;
    queryRows_.reset();
    refilter();
}

void ArtifactFilter::setQueryRows(std::optional<std::vector<bool>> rows) {
    if (!rows && !queryRows_) {
        return;
    }
    // The earlier text is lost here, so dropping the query later shows every row.
    text_.clear();
    queryRows_ = std::move(rows);
    refilter();
}

void ArtifactFilter::refilter() {
    invalidate(); // a layout change: the persistent indexes of the rows still shown follow them
}

bool ArtifactFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (queryRows_) {
        const auto row = static_cast<std::size_t>(sourceRow);
        // A row past the end is hidden: with three flags, row 3 fails.
        return row < queryRows_->size() && (*queryRows_)[row];
    }
    if (text_.isEmpty()) {
        return true;
    }
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return row.data(Qt::DisplayRole).toString().contains(text_, Qt::CaseInsensitive) ||
           row.data(ArtifactListModel::TagIdRole).toString().contains(text_, Qt::CaseInsensitive);
}

void ArtifactFilter::sort(int column, Qt::SortOrder order) {
    if (column == ArtifactListModel::RowColumn && order == Qt::AscendingOrder) {
        QSortFilterProxyModel::sort(-1, order); // the source's order, which a row that comes keeps
        return;
    }
    QSortFilterProxyModel::sort(column, order);
}

bool ArtifactFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // By number, since as texts #10 would come before #9.
    if (left.column() == ArtifactListModel::RowColumn && right.column() == ArtifactListModel::RowColumn) {
        return left.row() < right.row();
    }
    if (const auto* list = qobject_cast<const ArtifactListModel*>(sourceModel());
        list != nullptr && left.column() == right.column()) {
        return list->lessThan(left.column(), left.row(), right.row());
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace ae
