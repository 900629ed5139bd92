#pragma once

#include <optional>

class QSortFilterProxyModel;
class QTableView;

namespace ae {

// Where the user is in the list, kept across a change of its filter: the current artifact (selected or
// not), or without one the artifact at the top of the view, and how far down the view it stands. After the
// change the artifact stands there again, as far as the rows allow. One that the new filter hides is kept in
// mind, so that a later filter that shows it again (clearing it, say) gives it back, selected as it was,
// unless the user has picked or scrolled to another place meanwhile.
class ListPlace {
public:
    ListPlace(QTableView& view, const QSortFilterProxyModel& filter) : view_(view), filter_(filter) {}

    // Before the filter changes.
    void note();
    // After it changed.
    void restore();
    // The catalogue's rows moved: a row kept in mind no longer means its artifact.
    void forget() { place_.reset(); }

private:
    struct Place {
        int sourceRow = 0; // the catalogue row
        bool selected = false;
        int offset = 0; // pixels from the top of the view to the row's top
    };

    // Whether the view is still where restore() left it: the user neither picked another row nor scrolled.
    bool untouched() const;
    void scrollTo(int row, int offset);

    QTableView& view_;
    const QSortFilterProxyModel& filter_;
    std::optional<Place> place_;
    std::optional<int> leftAt_; // the scroll bar's value that restore() left
};

} // namespace ae
