#pragma once

#include "artifact/DefinitionLayout.h"

class QMainWindow;
class QTableView;

namespace ae {

class ArtifactListModel;
class Tags;

// The widths and the field columns of the list window's table: the narrow columns as wide as their widest
// texts, the names with room to be read, and the field columns that View > Columns shows, kept in the
// settings.
class ListColumns {
public:
    ListColumns(QMainWindow& window, QTableView& table, ArtifactListModel& model, const Tags& tags);

    // The TagId, Source and Row columns as wide as their texts; the first time the problem marks' and the
    // field columns' too.
    void fitNarrowColumns(bool firstTime);
    // Wide enough for the longest names of the install, within the screen.
    void widenForNames();
    // The name column never narrower than a name of some length, the table scrolling sideways instead.
    void keepRoomForNames();
    // The field columns of the last run, as the settings keep them.
    void restoreFieldColumns();
    // Shows the field's column at the end of the list, or hides it, and remembers the columns.
    void showFieldColumn(FieldId id, bool shown);
    void hideFieldColumns();

private:
    // Wide enough for the header and the widest texts that the column can show; when not `exactly`, only
    // ever wider.
    void fitColumn(int column, bool exactly);
    void rememberFieldColumns();

    QMainWindow& window_;
    QTableView& table_;
    ArtifactListModel& model_;
    const Tags& tags_;
};

} // namespace ae
