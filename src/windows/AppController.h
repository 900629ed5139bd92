#pragma once

#include "ArtiController.h"
#include "ArtifactFilter.h"
#include "ArtifactListModel.h"
#include "NotificationCenter.h"
#include "Outlets.h"
#include "UserPrompts.h"
#include "catalogue/Tags.h"
#include "install/Globals.h"

#include <QObject>

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QTableView;

namespace ae {

// The controller of the artifact list, the program's main window: a table with a row for each artifact of
// its catalogue. A double click opens the selected artifact in the editor window, which it creates on the
// first open and keeps; each save there, announced by "KAVWindowClosed", makes it read the catalogue again.
class AppController : public QObject {
    Q_OBJECT

public:
    // Registers for "KAVWindowClosed", reads the catalogue of the install that `globals` describes and
    // builds the list window from the nib "ArtifactList", without showing it. `prompts` is how the windows
    // ask and tell the user.
    AppController(Globals globals, NotificationCenter& center,
                  UserPrompts prompts = UserPrompts::messageBoxes());
    // Logs "Deallocating Stuff".
    ~AppController() override;

    void showWindow();
    QMainWindow* window() const { return listWindow; }

    // The table's double-click action: opens the selected row's artifact in the editor window. Without a
    // selected row it does nothing. Unsaved edits in the editor are settled first, so that an artifact saved
    // then opens from the catalogue as read again.
    void OpenTag();

    // "KAVWindowClosed": reads the catalogue again and reloads the table.
    void RefreshData(const Notification& notification);

    // Shows another install: closes the editor (asking about unsaved edits), reads the new install's
    // catalogue and drops the editor controller, so that the next open makes it anew for that install. False,
    // and nothing changed, when the editor stays open.
    bool openInstall(Globals globals);

    // Ends the program as File > Quit does: the editor is closed first, asking about unsaved edits. False
    // when it stays open.
    bool quit();

    const Tags& tagHeaders() const { return tagHeaders_; }
    // The editor controller; none before the first open.
    ArtiController* editor() const { return _ArtiController.get(); }

protected:
    // Keeps the list window open while the editor refuses to close.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void awakeFromNib();
    // The catalogue row of the table's selected row, through the filter.
    std::optional<std::int32_t> selectedRow() const;
    // Rebuilds the list with `change`, which changes the catalogue, keeping the selected artifact selected.
    template <class Change>
    void rereadCatalogue(Change&& change);
    void readCatalogueAgain();
    void showCatalogueState();
    void chooseInstallFolder();
    void focusFilter();

    NotificationCenter& center_;
    UserPrompts prompts_;
    Tags tagHeaders_;
    ArtifactListModel listModel_;
    ArtifactFilter filter_;
    std::unique_ptr<QWidget> window_; // the nib's top-level widget, listWindow

    Outlets outlets_;
    QMainWindow* listWindow = nullptr;
    QTableView* tableView = nullptr;
    QLineEdit* filterField = nullptr;
    QLabel* placeholderLabel = nullptr;
    QAction* actionOpenInstallFolder = nullptr;
    QAction* actionRefresh = nullptr;
    QAction* actionQuit = nullptr;
    QAction* actionFilter = nullptr;
    QLabel* catalogueStatus_ = nullptr; // in the status bar; made here, since a nib cannot place it there

    std::unique_ptr<ArtiController> _ArtiController;
};

} // namespace ae
