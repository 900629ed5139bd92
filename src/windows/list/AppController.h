#pragma once

#include "catalogue/Tags.h"
#include "install/Globals.h"
#include "query/InstallProblems.h"
#include "session/InstallSession.h"
#include "session/NotificationCenter.h"
#include "windows/common/UserPrompts.h"
#include "windows/common/WindowController.h"
#include "windows/editor/ArtiController.h"
#include "windows/list/ArtifactFilter.h"
#include "windows/list/ArtifactListModel.h"
#include "windows/list/CatalogueStatus.h"
#include "windows/list/ListColumns.h"
#include "windows/list/ListPlace.h"
#include "windows/list/ListProblems.h"
#include "windows/list/ListSelection.h"

#include <QObject>
#include <QStringListModel>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QMainWindow;
class QTableView;

namespace Ui {
class ArtifactList;
}

namespace ae {

class InstallFolderChooser;
class InstallProblemsDialog;
class ListFilterField;
class ListSideWindows;
class ListStatusBar;
class RecentInstallsMenu;
class SavedQueriesDialog;
class SavedQueriesMenu;
class TagsWindow;

// The controller of the artifact list, the program's main window: a table with a row for each artifact of
// its catalogue. A double click opens the selected artifact in the editor window, which it creates on the
// first open and keeps. The catalogue is the install's live one: the list follows the disk, whoever changes
// it, keeping its selection, filter and scroll position.
class AppController : public WindowController {
    Q_OBJECT

public:
    // Registers for "KAVWindowClosed", reads the catalogue of the install that `globals` describes and
    // builds the list window from the nib "ArtifactList", without showing it (the program's start reaches the
    // window before it shows it). `prompts` is how the windows ask and tell the user.
    AppController(Globals globals, NotificationCenter& center,
                  UserPrompts prompts = UserPrompts::messageBoxes());
    // Logs "Deallocating Stuff".
    ~AppController() override;

    QMainWindow* window() const { return listWindow; }

    // The table's double-click action: opens the selected row's artifact in the editor window. Without a
    // selected row it does nothing. Unsaved edits in the editor are settled first, so that an artifact saved
    // then opens from the catalogue as read again.
    void OpenTag();

    // File > Duplicate as New Artifact: a new loose artifact made from the selected one, as it is saved, with
    // the name and TagId that the user gives it; it shows in the list, selected, and opens in the editor.
    // The editor's unsaved edits are settled first, since the new artifact takes the editor's place.
    void duplicateArtifact();

    // "KAVWindowClosed": takes in what the editor's save changed (the editor has the catalogue read the file
    // it wrote) and whatever else the disk reported meanwhile.
    void RefreshData(const Notification& notification);

    // Shows another install: closes the editor (asking about unsaved edits), has the new install's
    // catalogue read on the worker and drops the editor controller, so that the next open makes it anew for
    // that install. The list is empty until the read is in; `installOpened` tells when it is. False, and
    // nothing changed, when the editor stays open.
    bool openInstall(Globals globals);

    // Asks the user for the game's install, saying what an install folder holds, and opens the one chosen:
    // for a first run with no install beside the program and none opened before.
    void askForInstall();

    // Ends the program as File > Quit does: the editor is closed first, asking about unsaved edits. False
    // when it stays open.
    bool quit();

    // Selects the artifact of catalogue row `row` in the list (clearing the filter when it hides it) and
    // opens it in the editor window: for the tags window and the problem list.
    void openArtifactAtRow(std::size_t row);
    // "Show Artifacts Using This": the filter becomes the query uses=KIND:TAGID.
    void showArtifactsUsing(TagKind kind, const TagId& tagId);
    // View > Tags: the tags of each kind and the artifacts that use them.
    void showTags();
    // View > Saved Queries > Save Current Query...: asks a name and keeps the filter's query under it.
    void saveCurrentQuery();
    // View > Saved Queries > All Saved Queries...: every saved query in a list of its own.
    void showSavedQueries();
    // View > Columns: shows the field's column at the end of the list, or hides it, and remembers the columns
    // in the settings.
    void showFieldColumn(FieldId id, bool shown);

    const Tags& tagHeaders() const { return session_.tags(); }
    InstallSession& session() { return session_; }
    LiveCatalogue& liveCatalogue() { return session_.catalogue(); }
    LiveArtifactTables& artifactTables() { return session_.tables(); }
    // The tags window; none before the first showing.
    TagsWindow* tagsWindow() const;
    InstallProblemsDialog* problemsWindow() const;
    // The saved queries' window; none before the first showing.
    SavedQueriesDialog* savedQueriesWindow() const;
    // The editor controller; none before the first open.
    ArtiController* editor() const { return artiController_.get(); }

signals:
    // The editor controller was made, on the first open of an artifact after the start or another install.
    void editorMade(ae::ArtiController* editor);
    // Another install is shown, its catalogue read (after openInstall, once the worker's read is in).
    void installOpened();

protected:
    std::unique_ptr<QWidget> buildWindow() override;
    void awakeFromNib() override;
    // Closing the list window ends the program, so the editor closes first; the list stays open while the
    // editor refuses.
    bool windowShouldClose() override;
    void windowWillClose() override;

private:
    // View > Install Problems, or a click on the status: every problem of the catalogue, listed.
    void showProblems();
    // Shows what changed, keeping the selected artifact selected and the list where it was scrolled to.
    void catalogueChanged(const CatalogueChange& change);
    void readCatalogueAgain();
    void showCatalogueState();
    // The status bar's line: the count of artifacts, of those the filter shows, and the first problems.
    void showStatusLine();
    void focusFilter();
    // The tables were read or followed a change: the query, the problem marks and the problem list anew.
    void tablesChanged();
    void tablesReadingStarted();
    // The line and the busy bar in the status bar while the catalogue or the tables are read on a worker.
    void showReadingNote();
    void catalogueReadingEnded();
    void setUpQueryActions();

    NotificationCenter& center_;
    UserPrompts prompts_;
    InstallSession session_; // the tables follow each change of the catalogue before the list does
    ArtifactListModel listModel_;
    ArtifactFilter filter_;
    ListProblems problems_; // the marks and the list of the install's problems

    std::unique_ptr<Ui::ArtifactList> ui_;
    QMainWindow* listWindow = nullptr;       // the list window itself
    std::optional<ListColumns> columns_;     // made with the table
    ListStatusBar* statusBar_ = nullptr;     // a child of the window
    ListSideWindows* sideWindows_ = nullptr; // the problem list and the tags window, children of the window
    ListFilterField* filterField_ = nullptr; // the filter, its queries and the note under it
    bool hadTables_ = false; // the field columns have shown the values of the tables as they are now
    SavedQueriesMenu* savedQueries_ = nullptr;      // View > Saved Queries
    RecentInstallsMenu* recentInstalls_ = nullptr;  // File > Open Recent
    InstallFolderChooser* folderChooser_ = nullptr; // File > Open Install Folder...

    std::unique_ptr<ArtiController> artiController_;

    std::optional<ListPlace> place_; // across changes of the filter; made with the table

    std::optional<ListSelection> selection_; // made with the table
};

} // namespace ae
