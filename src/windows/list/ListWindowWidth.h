#pragma once

#include "catalogue/Tags.h"

#include <QList>

class QFont;
class QMainWindow;
class QTableView;

namespace ae {

// How wide the list window is: wide enough that its name column shows the longest names of the install whole,
// within the screen, and the column widths that the user gave, from one run to the next.
class ListWindowWidth {
public:
    // The window's width for the names of `catalogue`, every other column as wide as it is now; never below
    // `least`. `nameColumn` is the table's column of names, drawn in `face` (the wider of its faces).
    static int forNames(const QMainWindow& window, const QTableView& table, int nameColumn, const QFont& face,
                        const Tags& catalogue, int least);

    // Widens the window to forNames, within its screen (never narrowing it but to fit the screen), and keeps
    // it on the screen.
    static void widenForNames(QMainWindow& window, const QTableView& table, int nameColumn, const QFont& face,
                              const Tags& catalogue);

    // The name column takes the room that the other columns leave, but never less than a name of some
    // length needs: where the other columns leave less (many field columns, a narrow screen), it keeps that
    // width and the table scrolls sideways.
    static void keepRoomForNames(QTableView& table, int nameColumn, const QFont& face);

    // The widths of the columns that the user sizes (all but the name column, which takes the rest), as the
    // user's settings keep them with the window's geometry. A restored width only widens a column: each is as
    // wide as its texts need already.
    static QList<int> columnWidths(const QTableView& table, int nameColumn);
    static void restoreColumnWidths(QTableView& table, int nameColumn);
};

} // namespace ae
