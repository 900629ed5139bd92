/*
 * Lets a row through when its name or TagId, as displayed, contains the trimmed filter text.
 */
#include "windows/tags/TagFilter.h"

#include "windows/tags/TagListModel.h"

namespace ae {

void TagFilter::setFilterText(const QString& text) {
    const QString trimmed = text.trimmed();
    // Compared after trimming, so typing a blank at either end does not filter the rows again.
    if (trimmed == text_) {
        return;
    }
    text_ = trimmed;
    invalidateFilter();
}

bool TagFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (text_.isEmpty()) {
        return true;
    }
    for (const int column : {TagListModel::NameColumn, TagListModel::TagIdColumn}) {
        const QModelIndex cell = sourceModel()->index(sourceRow, column, sourceParent);
        if (cell.data(Qt::DisplayRole).toString().contains(text_, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace ae
