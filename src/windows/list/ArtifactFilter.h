#pragma once

#include <QSortFilterProxyModel>

#include <optional>
#include <vector>

namespace ae {

// Narrows the artifact list to the rows whose name or TagId holds a text, in any case, and sorts them by a
// column; mapToSource gives a row's catalogue row. A new text or query reaches the views as one change of the
// layout, whatever rows it hides or shows.
class ArtifactFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Blanks around the text are ignored; an empty text lets every row through.
    void setFilterText(const QString& text);
    const QString& filterText() const { return text_; }
    // The rows that a query selected, by catalogue row, in place of the text; none goes back to the text.
    void setQueryRows(std::optional<std::vector<bool>> rows);
    bool showsQuery() const { return queryRows_.has_value(); }

    // The Row column ascending, the list's first order, is the catalogue's own: the rows are shown in the
    // order they stand in, compared with none, and a row that comes goes to its place by its number.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // The artifact list's columns compare as the list model compares them, without making their texts; the
    // Row column compares the catalogue rows themselves.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // The rows of the filter as it is now, worked out in one pass over the rows and told to the views at
    // once. invalidateFilter() would remove and insert each run of rows on its own, and the table's row
    // header and a screen reader's bridge pay for every run: at 100,000 rows, seconds.
    void refilter();

    QString text_;
    std::optional<std::vector<bool>> queryRows_;
};

} // namespace ae
