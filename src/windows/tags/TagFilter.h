#pragma once

#include <QSortFilterProxyModel>

namespace ae {

// Narrows the tags window's list to the tags whose name or TagId holds a text, in any case, as the artifact
// list's filter does with a name; mapToSource gives a row's catalogue entry.
class TagFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Blanks around the text are ignored; an empty text lets every tag through.
    void setFilterText(const QString& text);
    const QString& filterText() const { return text_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString text_;
};

} // namespace ae
