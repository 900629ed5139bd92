/*
 * Runs the artifact list window over the shared catalogue: it fills the table through a filter,
 * opens the selected artifact in the editor and switches installs. Catalogue changes arrive as a
 * pair of signals, the first noting the selection and scroll position, the second updating the
 * model and restoring both. The editor is made at the first opening and reached by a posted
 * notification; its own notification makes the list take in what changed. Opening another install
 * or closing the list first asks the editor to close, and stops if it declines.
 */
#include "AppController.h"

#include "CatalogueStatus.h"
#include "GuardedAction.h"
#include "NibRegistry.h"
#include "WindowNotifications.h"
#include "install/Log.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>

namespace ae {

namespace {

// Room above and below a row's text.
constexpr int kRowPadding = 6;

} // namespace

// The model is built from the catalogue's tags, so catalogue_ must be declared before listModel_
// in the class. The outlets are registered before connect fills them from the built window, and
// awakeFromNib comes last because it uses them.
AppController::AppController(Globals globals, NotificationCenter& center, UserPrompts prompts)
    : center_(center), prompts_(std::move(prompts)), catalogue_(std::move(globals)),
      listModel_(*catalogue_.tags()) {
    center_.addObserver(this, &AppController::RefreshData, kWindowClosed);
    connect(&catalogue_, &LiveCatalogue::aboutToChange, this, &AppController::rememberListState);
    connect(&catalogue_, &LiveCatalogue::changed, this, &AppController::catalogueChanged);

    filter_.setSourceModel(&listModel_);
    outlets_.add(listWindow, QStringLiteral("listWindow"));
    outlets_.add(tableView, QStringLiteral("tableView"));
    outlets_.add(filterField, QStringLiteral("filterField"));
    outlets_.add(placeholderLabel, QStringLiteral("placeholderLabel"));
    outlets_.add(actionOpenInstallFolder, QStringLiteral("actionOpenInstallFolder"));
    outlets_.add(actionRefresh, QStringLiteral("actionRefresh"));
    outlets_.add(actionQuit, QStringLiteral("actionQuit"));
    outlets_.add(actionFilter, QStringLiteral("actionFilter"));
    try {
        window_ = NibRegistry::shared().build(QStringLiteral("ArtifactList"));
        outlets_.connect(*window_, QStringLiteral("ArtifactList"));
    } catch (...) {
        center_.removeObserver(this); // no destructor runs for a controller that was never made
        throw;
    }
    awakeFromNib();
}

AppController::~AppController() {
    Log::write("Deallocating Stuff");
    // The centre holds a plain pointer to this controller, so the registration must not outlive
    // it.
    center_.removeObserver(this);
}

void AppController::awakeFromNib() {
    tableView->setModel(&filter_);
    // Rows of one fixed height: a table that sizes rows to their contents asks for every row.
    QHeaderView* rows = tableView->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // With a font 17 pixels high, each row is 17 + 6 = 23 pixels.
    rows->setDefaultSectionSize(QFontMetrics(listModel_.archiveFace()).height() + kRowPadding);
    // Turns a member function into a slot run through runGuarded. The outer lambda copies the text
    // and the action, because the connection outlives this call.
    const auto guarded = [this](const QString& doing, auto action) {
        return [this, doing, action] {
            runGuarded(listWindow, prompts_, doing, [&] { (this->*action)(); });
        };
    };
    connect(tableView, &QTableView::doubleClicked, this,
            guarded(QStringLiteral("open the artifact"), &AppController::OpenTag));

    connect(filterField, &QLineEdit::textChanged, &filter_, &ArtifactFilter::setFilterText);
    actionFilter->setShortcuts(QKeySequence::Find);
    connect(actionFilter, &QAction::triggered, this, &AppController::focusFilter);
    actionOpenInstallFolder->setShortcuts(QKeySequence::Open);
    connect(actionOpenInstallFolder, &QAction::triggered, this,
            guarded(QStringLiteral("open the install"), &AppController::chooseInstallFolder));
    actionRefresh->setShortcut(Qt::Key_F5);
    connect(actionRefresh, &QAction::triggered, this,
            guarded(QStringLiteral("read the install again"), &AppController::readCatalogueAgain));
    actionQuit->setShortcuts(QKeySequence::Quit);
    connect(actionQuit, &QAction::triggered, this, &AppController::quit);
    // Closing the list window ends the program, so it closes the editor first.
    listWindow->installEventFilter(this);

    // Clicks on the label pass through to what lies under it.
    placeholderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    catalogueStatus_ = new QLabel(listWindow->statusBar());
    catalogueStatus_->setObjectName(QStringLiteral("catalogueStatus"));
    listWindow->statusBar()->addWidget(catalogueStatus_, 1);
    showCatalogueState();
}

void AppController::showWindow() {
    listWindow->show();
    listWindow->raise();
    listWindow->activateWindow();
}

// Gives a row of the catalogue's list, not of the filtered table: if the filter shows source rows
// 4 and 9 and the second is selected, the result is 9.
std::optional<std::int32_t> AppController::selectedRow() const {
    const QModelIndexList selected = tableView->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return filter_.mapToSource(selected.first()).row();
}

void AppController::OpenTag() {
    if (!selectedRow()) {
        return;
    }
    // A save here makes the list read its catalogue again, keeping the artifact selected.
    if (_ArtiController && !_ArtiController->settleUnsavedEdits()) {
        return;
    }
    // The artifact opens as the disk holds it now: what the watcher reported is taken in first.
    catalogue_.applyPendingChanges();
    // Asked again, because taking in the changes may have moved the artifact to another row or
    // removed it; the row from before could name a different one.
    const std::optional<std::int32_t> row = selectedRow();
    if (!row) {
        return;
    }
    const HeaderArray headerArray{tagHeaders().artiDataAtIndex(*row), *row};
    if (!_ArtiController) {
        _ArtiController =
            std::make_unique<ArtiController>(QStringLiteral("Artifacts"), catalogue_, center_, prompts_);
    }
    // On failure the controller is kept, so the next opening tries the same one again, and nothing
    // is posted to a window that did not show.
    try {
        _ArtiController->showWindow();
    } catch (const NibError& error) {
        Log::write(error.what());
        QMessageBox::critical(listWindow, QStringLiteral("The editor window cannot open"),
                              QString::fromStdString(error.what()));
        return;
    }
    center_.postNotificationName(kWindowOpened, this, {{kHeaderArrayKey, QVariant::fromValue(headerArray)}});
}

void AppController::RefreshData(const Notification& /*notification*/) {
    // Takes the changes in at once instead of waiting for the settle time.
    catalogue_.applyPendingChanges();
}

void AppController::readCatalogueAgain() {
    catalogue_.rereadAll();
}

// False means that the editor stayed open and the install shown is unchanged. The editor is
// destroyed before the switch, so the next opening makes a new one.
bool AppController::openInstall(Globals globals) {
    if (_ArtiController && !_ArtiController->performClose()) {
        return false;
    }
    _ArtiController.reset();
    catalogue_.openInstall(std::move(globals));
    return true;
}

// Goes through the window's close so that eventFilter can ask the editor first; false if the close
// was refused.
bool AppController::quit() {
    return listWindow->close();
}

bool AppController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listWindow && event->type() == QEvent::Close && _ArtiController &&
        !_ArtiController->performClose()) {
        // Ignoring the event makes close() return false, and returning true keeps the event from
        // the window itself.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Runs before the catalogue changes, while row numbers still match its entries. The reset keeps a
// TagId from an earlier change from being selected again when no row is selected now.
void AppController::rememberListState() {
    selectedTagId_.reset();
    if (const std::optional<std::int32_t> row = selectedRow()) {
        selectedTagId_ = tagHeaders().entry(TagKind::Arti, static_cast<std::size_t>(*row)).tagId;
    }
    scrolledTo_ = tableView->verticalScrollBar()->value();
}

void AppController::catalogueChanged(const CatalogueChange& change) {
    if (change.rebuilt(TagKind::Arti)) {
        listModel_.catalogueRebuilt();
        // An artifact keeps its TagId wherever its row went, so the TagId finds it again.
        if (selectedTagId_) {
            // If two artifacts were added above row 7, the lookup gives entry 9, which is then
            // mapped to its row in the filtered table. An artifact that is gone or filtered out
            // gives an invalid index, and no row is selected for it.
            const std::optional<std::size_t> entry =
                tagHeaders().firstEntryWithTagId(TagKind::Arti, *selectedTagId_);
            const QModelIndex shown =
                entry ? filter_.mapFromSource(listModel_.index(static_cast<int>(*entry), 0)) : QModelIndex();
            if (shown.isValid()) {
                tableView->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect |
                                                                        QItemSelectionModel::Rows);
            }
        }
        // Set after the selection, since making a row current can itself scroll the table.
        tableView->verticalScrollBar()->setValue(scrolledTo_);
    } else {
        // Without a rebuild the named entries are updated in place, and selection and scroll
        // position are not touched here.
        listModel_.entriesChanged(change.changedEntries[kindIndex(TagKind::Arti)]);
    }
    if (change.rebuilt(TagKind::Arti) || change.problemsChanged) {
        showCatalogueState();
    }
}

void AppController::showCatalogueState() {
    const Globals& globals = tagHeaders().globals();
    listWindow->setWindowTitle(installFolderText(globals));
    const CatalogueStatus status = CatalogueStatus::of(tagHeaders());
    catalogueStatus_->setText(status.summary);
    catalogueStatus_->setToolTip(status.details);
    // Counts the unfiltered model, so a filter that matches nothing leaves the placeholder hidden.
    const bool empty = listModel_.rowCount() == 0;
    placeholderLabel->setText(empty ? emptyListText(globals) : QString());
    placeholderLabel->setVisible(empty);
}

void AppController::chooseInstallFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        listWindow, QStringLiteral("Open Install Folder"), installFolderText(tagHeaders().globals()));
    // Cancelling the dialog gives an empty path, and the current install stays.
    if (!folder.isEmpty()) {
        openInstall(Globals::fromInstallRoot(QFile::encodeName(folder).toStdString()));
    }
}

void AppController::focusFilter() {
    filterField->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it.
    filterField->selectAll();
}

} // namespace ae
