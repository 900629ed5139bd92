#pragma once

#include "catalogue/Tags.h"
#include "windows/common/LiveArtifactTables.h"
#include "windows/tags/TagListModel.h"

#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QMenu;
class QTableView;
class QTableWidget;

namespace ae {

// View > Tags: the tags of one kind (collections, monsters, projectiles, string lists or artifacts) with how
// many artifacts use each, and for the selected tag the artifacts that use it and through which field. Enter
// or a double click on one of those opens it in the editor window; "Show Artifacts Using This" (Ctrl+U, or
// the tag's context menu) has the list show them.
class TagsWindow : public QWidget {
    Q_OBJECT

public:
    TagsWindow(const Tags& tags, LiveArtifactTables& tables, QWidget* parent);

    // The catalogue or its tables changed: the lists show them anew, keeping the kind.
    void tablesChanged();
    void showKind(TagKind kind);

    QComboBox* kindBox() const { return kindBox_; }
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
    void showUsers();
    void fitNarrowColumns();
    void openSelectedUser();

    const Tags& tags_;
    LiveArtifactTables& tables_;
    TagListModel tagList_;
    QComboBox* kindBox_;
    QTableView* tagTable_;
    QTableWidget* usersTable_;
    QAction* showUsing_;
};

} // namespace ae
