/*
 * Works out the list window's width from the longest names and shares the table's width between
 * the name column and the others. forNames() only calculates; widenForNames() applies its result
 * to the window. keepRoomForNames() switches the name column between stretching and a fixed least
 * width, and depends on the other columns' present sizes, so it has to run again when those or the
 * viewport change. The last two methods carry the other columns' widths to and from the settings
 * by column position.
 */
#include "windows/list/ListWindowWidth.h"

#include "windows/common/EditorSettings.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/ScreenFit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace ae {

namespace {

// Only the names with the most characters are measured: an install of 100,000 artifacts is not laid out
// whole for one width, and the widest names are among the longest.
constexpr std::size_t kNamesMeasured = 64;

// Room in a cell beside its text: the style's margins and a little more, as the narrow columns have it.
constexpr int kCellRoom = 16;

// How many characters of a name the name column shows at least, however many columns stand beside it.
constexpr int kLeastNameCharacters = 16;

} // namespace

int ListWindowWidth::forNames(const QMainWindow& window, const QTableView& table, int nameColumn,
                              const QFont& face, const Tags& catalogue, int least) {
    const std::vector<TagEntry>& entries = catalogue.entries(TagKind::Arti);
    std::vector<QString> names;
    names.reserve(entries.size());
    for (const TagEntry& entry : entries) {
        names.push_back(displayedName(entry));
    }
    const auto longer = [](const QString& a, const QString& b) {
        return a.size() > b.size();
    };
    // Keeps the sort's middle within the list when there are fewer than 64 names. With none,
    // nameWidth stays 0 and the other parts alone make up the width.
    const std::size_t measured = std::min(kNamesMeasured, names.size());
    std::partial_sort(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(measured), names.end(),
                      longer);
    const QFontMetrics metrics(face);
    int nameWidth = 0;
    // The names with the most characters are still measured one by one, since in a proportional
    // face "WWWW" can be wider than "iiiiii".
    for (std::size_t i = 0; i < measured; ++i) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(names[i]));
    }
    const QHeaderView& columns = *table.horizontalHeader();
    int others = 0;
    for (int column = 0; column < columns.count(); ++column) {
        if (column != nameColumn && !columns.isSectionHidden(column)) {
            others += columns.sectionSize(column);
        }
    }
    int margins = 0;
    if (const QLayout* layout =
            window.centralWidget() != nullptr ? window.centralWidget()->layout() : nullptr) {
        margins = layout->contentsMargins().left() + layout->contentsMargins().right();
    }
    // Counts the vertical scroll bar whether or not it is showing, so that its appearing does not
    // take room from the names.
    const int chrome = 2 * table.frameWidth() + table.style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       margins + (table.verticalHeader()->isVisible() ? table.verticalHeader()->width() : 0);
    // With names of 300 pixels, other columns of 250 and chrome of 40, the sum is 300 + 16 + 250 +
    // 40 = 606. A `least` of 600 gives 606, one of 700 gives 700.
    return std::max(least, nameWidth + kCellRoom + others + chrome);
}

void ListWindowWidth::widenForNames(QMainWindow& window, const QTableView& table, int nameColumn,
                                    const QFont& face, const Tags& catalogue) {
    // The present width goes in as `least`, which is what keeps forNames() from asking for a
    // narrower window.
    ScreenFit::resizeWithinScreen(
        window, QSize(forNames(window, table, nameColumn, face, catalogue, window.width()), window.height()));
}

void ListWindowWidth::keepRoomForNames(QTableView& table, int nameColumn, const QFont& face) {
    QHeaderView& columns = *table.horizontalHeader();
    int others = 0;
    for (int column = 0; column < columns.count(); ++column) {
        if (column != nameColumn && !columns.isSectionHidden(column)) {
            others += columns.sectionSize(column);
        }
    }
    const int least = QFontMetrics(face).averageCharWidth() * kLeastNameCharacters + kCellRoom;
    // With an average character of 7 pixels, `least` is 7 * 16 + 16 = 128. In a viewport of 500
    // the name column stretches while the others take up to 372; from 373 on it is held at 128.
    const bool fits = others + least <= table.viewport()->width();
    const QHeaderView::ResizeMode wanted = fits ? QHeaderView::Stretch : QHeaderView::Interactive;
    if (columns.sectionResizeMode(nameColumn) != wanted) {
        columns.setSectionResizeMode(nameColumn, wanted);
    }
    // Has to follow the change of mode, because a stretched section takes its size from the header
    // and ignores resizeSection(). A width the user dragged the name column to is also set back
    // here.
    if (!fits && columns.sectionSize(nameColumn) != least) {
        columns.resizeSection(nameColumn, least);
    }
}

QList<int> ListWindowWidth::columnWidths(const QTableView& table, int nameColumn) {
    QList<int> widths;
    const QHeaderView& columns = *table.horizontalHeader();
    for (int column = 0; column < columns.count(); ++column) {
        // The 0 holds the name column's place, so that each width stays at its column's index.
        widths << (column == nameColumn ? 0 : columns.sectionSize(column));
    }
    return widths;
}

void ListWindowWidth::restoreColumnWidths(QTableView& table, int nameColumn) {
    const QList<int> widths = EditorSettings::columnWidths(QStringLiteral("list"));
    QHeaderView& columns = *table.horizontalHeader();
    // The saved list may be shorter or longer than the table has columns: columns without a saved
    // width keep theirs, and surplus widths are ignored.
    for (int column = 0; column < std::min<int>(columns.count(), static_cast<int>(widths.size())); ++column) {
        // A saved 120 widens a column of 90, while a saved 60 leaves it at 90.
        if (column != nameColumn && widths[column] > columns.sectionSize(column)) {
            columns.resizeSection(column, widths[column]);
        }
    }
}

} // namespace ae
