#pragma once

#include <QSortFilterProxyModel>

namespace ae {

// Narrows the artifact list to the rows whose name or TagId holds a text, in any case, and sorts them by a
// column; mapToSource gives a row's catalogue row.
class ArtifactFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Blanks around the text are ignored; an empty text lets every row through.
    void setFilterText(const QString& text);
    const QString& filterText() const { return text_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // The Row column, the list's first order, compares the catalogue rows themselves: each rebuild of the
    // catalogue sorts every row again.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString text_;
};

} // namespace ae
