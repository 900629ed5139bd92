#include "windows/list/ListColumns.h"

#include "query/FieldValues.h"
#include "windows/common/EditorSettings.h"
#include "windows/list/ArtifactListModel.h"
#include "windows/list/ListWindowWidth.h"

#include <QEvent>
#include <QHeaderView>
#include <QMainWindow>
#include <QStringList>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <optional>
#include <vector>

namespace ae {

namespace {

// Room above and below a row's text.
constexpr int kRowPadding = 6;
constexpr int kColumnSlack = 6; // room beyond the style's margins, so that no text is cut by a pixel

QString fieldName(FieldId id) {
    return QString::fromLatin1(field(id).name.data(), static_cast<qsizetype>(field(id).name.size()));
}

} // namespace

ListColumns::ListColumns(QMainWindow& window, QTableView& table, ArtifactListModel& model, const Tags& tags)
    : window_(window), table_(table), model_(model), tags_(tags) {}

void ListColumns::setUpHeader() {
    // Rows of one fixed height: a table that sizes rows to their contents asks for every row.
    QHeaderView* rows = table_.verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(QFontMetrics(model_.archiveFace()).height() + kRowPadding);
    QHeaderView* columns = table_.horizontalHeader();
    // Sorted by a click on a column's header; the catalogue's own order, the Row column, comes first, and
    // takes no sort: sorting is turned on with that column's mark already set.
    columns->setSortIndicator(ArtifactListModel::RowColumn, Qt::AscendingOrder);
    table_.setSortingEnabled(true);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setSectionResizeMode(ArtifactListModel::NameColumn, QHeaderView::Stretch);
    columns->setStretchLastSection(false);
    fitNarrowColumns(true);
    ListWindowWidth::restoreColumnWidths(table_, ArtifactListModel::NameColumn);
    // The names keep room to be read, whatever the field columns beside them take.
    viewport_ = table_.viewport();
    viewport_->installEventFilter(this);
    connect(columns, &QHeaderView::sectionResized, this, [this](int column) {
        if (column != ArtifactListModel::NameColumn) {
            keepRoomForNames();
        }
    });
}

void ListColumns::stopFollowingTable() {
    if (viewport_ != nullptr) {
        viewport_->removeEventFilter(this);
        disconnect(table_.horizontalHeader(), nullptr, this, nullptr);
        viewport_ = nullptr;
    }
}

bool ListColumns::eventFilter(QObject* watched, QEvent* event) {
    // Compared by its pointer alone: the viewport is told of events while the table is destroyed, too.
    if (watched == viewport_ && event->type() == QEvent::Resize) {
        keepRoomForNames();
    }
    return QObject::eventFilter(watched, event);
}

// The TagId, Source, Row and field columns are as wide as the widest text that they can hold, worked out
// from the fonts: sized to their contents, they would measure every row again after each change of one.
void ListColumns::fitNarrowColumns(bool firstTime) {
    for (int column :
         {ArtifactListModel::TagIdColumn, ArtifactListModel::SourceColumn, ArtifactListModel::RowColumn}) {
        fitColumn(column, firstTime);
    }
    if (firstTime) {
        QHeaderView& columns = *table_.horizontalHeader();
        const QStyle& style = *columns.style();
        const int cellRoom =
            2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table_) + 1) + kColumnSlack;
        // the problem marks: an icon wide
        columns.resizeSection(ArtifactListModel::ProblemColumn,
                              style.pixelMetric(QStyle::PM_SmallIconSize, nullptr, &table_) + cellRoom);
        for (int column = ArtifactListModel::FirstFieldColumn; column < model_.columnCount(); ++column) {
            fitColumn(column, true);
        }
    }
}

void ListColumns::fitColumn(int column, bool exactly) {
    QHeaderView& columns = *table_.horizontalHeader();
    const QStyle& style = *columns.style();
    const QFontMetrics cell(model_.archiveFace()); // the bold face, the wider of the two
    const QFontMetrics header(columns.font());
    const int cellRoom =
        2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table_) + 1) + kColumnSlack;
    const int headerRoom = 2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &columns) +
                           style.pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &columns) + kColumnSlack;
    int width =
        header.horizontalAdvance(model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
        headerRoom;
    for (const QString& text : model_.widestTexts(column)) {
        width = std::max(width, cell.horizontalAdvance(text) + cellRoom);
    }
    // Never narrower than the user made it.
    if (exactly || width > columns.sectionSize(column)) {
        columns.resizeSection(column, width);
    }
}

void ListColumns::keepRoomForNames() {
    ListWindowWidth::keepRoomForNames(table_, ArtifactListModel::NameColumn, model_.archiveFace());
}

void ListColumns::restoreFieldColumns() {
    std::vector<FieldId> fields;
    for (const QString& name : EditorSettings::listFieldColumns()) {
        if (const std::optional<FieldId> id = valueFieldNamed(name.toStdString())) {
            fields.push_back(*id);
        }
    }
    model_.setFieldColumns(std::move(fields));
}

void ListColumns::rememberFieldColumns() {
    QStringList names;
    for (FieldId id : model_.fieldColumns()) {
        names << fieldName(id);
    }
    EditorSettings::setListFieldColumns(names);
}

void ListColumns::showFieldColumn(FieldId id, bool shown) {
    const std::optional<int> column = model_.columnOfField(id);
    if (shown == column.has_value()) {
        return;
    }
    QHeaderView& columns = *table_.horizontalHeader();
    if (!shown && columns.sortIndicatorSection() == *column) {
        // The catalogue's order again, rather than an order that no column shows.
        table_.sortByColumn(ArtifactListModel::RowColumn, Qt::AscendingOrder);
    }
    model_.showFieldColumn(id, shown);
    keepRoomForNames();
    if (shown) {
        fitColumn(*model_.columnOfField(id), true);
        widenForNames(); // the names keep their room, as far as the screen allows
    }
    rememberFieldColumns();
}

void ListColumns::hideFieldColumns() {
    const std::vector<FieldId> shown = model_.fieldColumns();
    for (auto field = shown.rbegin(); field != shown.rend(); ++field) {
        showFieldColumn(*field, false);
    }
}

void ListColumns::widenForNames() {
    ListWindowWidth::widenForNames(window_, table_, ArtifactListModel::NameColumn, model_.archiveFace(),
                                   tags_);
}

} // namespace ae
