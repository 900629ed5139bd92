#pragma once

#include "artifact/DefinitionLayout.h"

#include <QObject>

class QMainWindow;
class QTableView;
class QWidget;

namespace ae {

class ArtifactListModel;
class Tags;

// The widths and the field columns of the list window's table: the narrow columns as wide as their widest
// texts, the names with room to be read, and the field columns that View > Columns shows, kept in the
// settings.
class ListColumns : public QObject {
    Q_OBJECT

public:
    ListColumns(QMainWindow& window, QTableView& table, ArtifactListModel& model, const Tags& tags);

    // The header's sizing once the table shows its model: the name column stretched, the others as wide as
    // their texts or as the user left them, and the names keeping their room as the table or a column
    // changes its width.
    void setUpHeader();
    // The table is about to go: nothing of it that goes is to resize the columns.
    void stopFollowingTable();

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Wide enough for the header and the widest texts that the column can show; when not `exactly`, only
    // ever wider.
    void fitColumn(int column, bool exactly);
    void rememberFieldColumns();

    QMainWindow& window_;
    QTableView& table_;
    ArtifactListModel& model_;
    const Tags& tags_;
    QWidget* viewport_ = nullptr; // whose resizes give the names their room
};

} // namespace ae
