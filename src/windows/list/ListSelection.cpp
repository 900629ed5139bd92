/*
 * Translates between the rows the table shows, which the filter numbers, and the catalogue rows of
 * the source model, to read, set and carry over the selection. remember() and
 * restoreAfterRebuild() work as a pair through selectedTagId_ and scrolledTo_. The first must run
 * while tags_ still holds the old entries, because it finds the TagId by row; the second looks
 * that TagId up among the new ones.
 */
#include "windows/list/ListSelection.h"

#include "catalogue/Tags.h"
#include "windows/list/ArtifactFilter.h"
#include "windows/list/ArtifactListModel.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

namespace ae {

ListSelection::ListSelection(QTableView& table, ArtifactFilter& filter, ArtifactListModel& model,
                             QLineEdit& filterField, const Tags& tags)
    : table_(table), filter_(filter), model_(model), filterField_(filterField), tags_(tags) {}

std::optional<std::int32_t> ListSelection::selectedRow() const {
    const QModelIndexList selected = table_.selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return filter_.mapToSource(selected.first()).row();
}

void ListSelection::selectRow(std::size_t row) {
    const QModelIndex source = model_.index(static_cast<int>(row), 0);
    if (!filter_.mapFromSource(source).isValid()) {
        filterField_.clear();
    }
    // Mapped again, because clearing the filter renumbers the shown rows: a hidden row had no
    // valid index above and gets one only now. This relies on the cleared field having already
    // reached the filter.
    const QModelIndex shown = filter_.mapFromSource(source);
    table_.selectionModel()->setCurrentIndex(shown,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_.scrollTo(shown);
}

void ListSelection::selectArtifact(const TagId& tagId) {
    const std::optional<std::size_t> entry = tags_.firstEntryWithTagId(TagKind::Arti, tagId);
    // A TagId that no artifact has leaves both the selection and the filter's text as they were.
    if (!entry) {
        return;
    }
    selectRow(*entry);
}

void ListSelection::remember() {
    // Without this, a call with nothing selected would leave an older TagId for
    // restoreAfterRebuild() to select.
    selectedTagId_.reset();
    if (const std::optional<std::int32_t> row = selectedRow()) {
        selectedTagId_ = tags_.entry(TagKind::Arti, static_cast<std::size_t>(*row)).tagId;
    }
    scrolledTo_ = table_.verticalScrollBar()->value();
}

void ListSelection::restoreAfterRebuild() {
    // An artifact keeps its TagId wherever its row went, so the TagId finds it again.
    if (selectedTagId_) {
        const std::optional<std::size_t> entry = tags_.firstEntryWithTagId(TagKind::Arti, *selectedTagId_);
        const QModelIndex shown =
            entry ? filter_.mapFromSource(model_.index(static_cast<int>(*entry), 0)) : QModelIndex();
        // An artifact that is gone or that the filter hides is not selected; unlike selectRow(),
        // this leaves the filter alone.
        if (shown.isValid()) {
            table_.selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
        }
    }
    // Comes last, because making a row current can scroll the view to it. The scroll bar limits
    // the value to its range when the list has become shorter.
    table_.verticalScrollBar()->setValue(scrolledTo_);
}

} // namespace ae
