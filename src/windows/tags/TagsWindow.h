#pragma once

#include "catalogue/Tags.h"
#include "session/LiveArtifactTables.h"
#include "windows/tags/TagFilter.h"
#include "windows/tags/TagListModel.h"

#include <QMainWindow>

#include <cstddef>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QTableWidget;

namespace ae {

// View > Tags: the tags of one kind (collections, monsters, projectiles, string lists or artifacts) with how
// many artifacts use each, and for the selected tag the artifacts that use it and through which field. Enter
// or a double click on one of those opens it in the editor window; "Show Artifacts Using This" (Ctrl+U, or
// the tag's context menu) has the list show them. The filter (Ctrl+F) narrows the tags to those whose name or
// TagId holds its text; Down goes from it to the tags, Escape clears it, and the status bar counts the tags
// shown.
class TagsWindow : public QMainWindow {
    Q_OBJECT

public:
    TagsWindow(const Tags& tags, LiveArtifactTables& tables, QWidget* parent);

    // The catalogue or its tables changed: the lists show them anew, keeping the kind.
    void tablesChanged();
    void showKind(TagKind kind);

    QComboBox* kindBox() const { return kindBox_; }
    QLineEdit* filterField() const { return filterField_; }
    QLabel* countLabel() const { return count_; }
    QTableView* tagTable() const { return tagTable_; }
    QTableWidget* usersTable() const { return usersTable_; }
    QAction* showUsingAction() const { return showUsing_; }
    // The tag's context menu, as a right click shows it.
    std::unique_ptr<QMenu> tagMenu();

signals:
    void openArtifact(std::size_t row);
    void showArtifactsUsing(ae::TagKind kind, const ae::TagId& tagId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<TagId> selectedTag() const;
    // The filter's row of a catalogue entry; none while the filter hides it.
    QModelIndex shownIndexOf(std::size_t entry) const;
    void showUsers();
    void showCount();
    void fitNarrowColumns();
    void openSelectedUser();

    const Tags& tags_;
    LiveArtifactTables& tables_;
    TagListModel tagList_;
    TagFilter shownTags_;
    QComboBox* kindBox_;
    QLineEdit* filterField_;
    QLabel* count_;
    QTableView* tagTable_;
    QTableWidget* usersTable_;
    QAction* showUsing_;
};

} // namespace ae
