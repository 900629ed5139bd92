#include "windows/list/ListPlace.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <algorithm>

namespace ae {

bool ListPlace::untouched() const {
    return place_ && leftAt_ == view_.verticalScrollBar()->value();
}

void ListPlace::note() {
    const QModelIndex current = view_.currentIndex();
    if (untouched()) {
        // As restore() left it: the offset that it kept in mind stands, though the last filter's rows may
        // have held the row higher up; and a row that the filter hid is still to come back.
        if (!current.isValid() || filter_.mapToSource(current).row() == place_->sourceRow) {
            return;
        }
    }
    const QModelIndex anchor = current.isValid() ? current : view_.indexAt(QPoint(0, 0));
    if (!anchor.isValid()) {
        place_.reset();
        return;
    }
    place_ = Place{.sourceRow = filter_.mapToSource(anchor).row(),
                   .selected = current.isValid() && view_.selectionModel()->isRowSelected(current.row()),
                   .offset = view_.visualRect(anchor).top()};
}

void ListPlace::restore() {
    if (!place_) {
        return;
    }
    const QModelIndex shown = filter_.mapFromSource(filter_.sourceModel()->index(place_->sourceRow, 0));
    if (shown.isValid() && place_->selected && view_.currentIndex().row() != shown.row()) {
        view_.selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    }
    view_.doItemsLayout(); // the scroll bar's range for the rows as they are now
    if (shown.isValid()) {
        scrollTo(shown.row(), place_->offset);
    }
    leftAt_ = view_.verticalScrollBar()->value();
}

void ListPlace::scrollTo(int row, int offset) {
    const QHeaderView& rows = *view_.verticalHeader();
    QScrollBar& bar = *view_.verticalScrollBar();
    if (view_.verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
        // The rows are of one height, so the offset is a count of rows.
        bar.setValue(rows.visualIndex(row) - offset / std::max(rows.defaultSectionSize(), 1));
    } else {
        bar.setValue(rows.sectionPosition(row) - offset);
    }
}

} // namespace ae
