/*
 * Runs the artifact list window: joins the session's catalogue and tables to the list model, the
 * filter and the table view, and the menu's actions to the helpers that carry them out. Changes on
 * disk arrive as signals; catalogueChanged then updates the model row by row or as a whole, and
 * tablesChanged renews what depends on the tables. The constructor connects these signals before
 * it loads the window, while the helpers are made in awakeFromNib, which is why several slots test
 * a pointer first. Opening, duplicating and switching installs settle or close the editor before
 * they touch the session.
 */
#include "windows/list/AppController.h"

#include "install/Log.h"
#include "session/WindowNotifications.h"
#include "ui_ArtifactList.h"
#include "windows/common/ClearButton.h"
#include "windows/common/EditorSettings.h"
#include "windows/common/ElidedLabel.h"
#include "windows/common/GuardedAction.h"
#include "windows/list/ArtifactDuplication.h"
#include "windows/list/CatalogueStatus.h"
#include "windows/list/FieldColumnsMenu.h"
#include "windows/list/InstallFolderChooser.h"
#include "windows/list/ListFilterField.h"
#include "windows/list/ListQuery.h"
#include "windows/list/ListSideWindows.h"
#include "windows/list/ListStatusBar.h"
#include "windows/list/ListWindowWidth.h"
#include "windows/list/RecentInstallsMenu.h"
#include "windows/list/SavedQueriesMenu.h"
#include "windows/list/TableEnterKey.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTableView>

namespace ae {

// Members are initialised in the order in which the header declares them: session_ has to come
// before listModel_, which is given its catalogue, and problems_ after both.
AppController::AppController(Globals globals, NotificationCenter& center, UserPrompts prompts)
    : WindowController(QStringLiteral("ArtifactList"), center), center_(center), prompts_(std::move(prompts)),
      session_(std::move(globals)), listModel_(*session_.catalogue().tags()), problems_(session_, listModel_),
      ui_(std::make_unique<Ui::ArtifactList>()) {
    LiveCatalogue& catalogue = session_.catalogue();
    LiveArtifactTables& tables = session_.tables();
    center_.addObserver(this, &AppController::RefreshData, kWindowClosed);
    // Runs while the old rows are still in place; restoreAfterRebuild in catalogueChanged relies
    // on what is remembered here. Before awakeFromNib there is no selection_ to ask.
    connect(&catalogue, &LiveCatalogue::aboutToChange, this, [this] {
        if (selection_) {
            selection_->remember();
        }
    });
    connect(&catalogue, &LiveCatalogue::changed, this, &AppController::catalogueChanged);
    connect(&tables, &LiveArtifactTables::changed, this, &AppController::tablesChanged);
    connect(&tables, &LiveArtifactTables::readingStarted, this, &AppController::tablesReadingStarted);
    connect(&catalogue, &LiveCatalogue::readingStarted, this, &AppController::showReadingNote);
    connect(&catalogue, &LiveCatalogue::readingEnded, this, &AppController::catalogueReadingEnded);
    filter_.setSourceModel(&listModel_);
    // The definitions are looked up at each call instead of being kept as a pointer, since the
    // tables can be read anew. The result is null while no tables are read.
    listModel_.setDefinitions([this]() -> const DefinitionTable* {
        const ArtifactTables* read = session_.tables().tables();
        return read != nullptr ? &read->definitions : nullptr;
    });
    // Has to be called from this constructor's body: in a base class constructor, virtual calls
    // would not reach buildWindow and awakeFromNib of this class.
    loadWindow();
}

AppController::~AppController() {
    Log::write("Deallocating Stuff");
    // Goes first, so that a notification posted while the editor is taken down no longer reaches
    // RefreshData.
    center_.removeObserver(this);
    artiController_.reset();
    // columns_ is a member and would outlive the table, so it lets go of it before discardWindow.
    if (columns_) {
        columns_->stopFollowingTable();
    }
    place_.reset();  // it holds the table
    discardWindow(); // the table goes before the models that it shows
}

// The caller owns the window that is returned; listWindow merely points to it and must not be used
// once the window is discarded.
std::unique_ptr<QWidget> AppController::buildWindow() {
    auto window = std::make_unique<QMainWindow>();
    ui_->setupUi(window.get());
    listWindow = window.get();
    return window;
}

// The order of the steps matters: place_ and selection_ are made on a table that already shows
// filter_, filterField_ takes place_, and statusBar_ and sideWindows_ must exist before
// showCatalogueState, which uses both without a test.
void AppController::awakeFromNib() {
    listWindow->setAttribute(Qt::WA_QuitOnClose, true); // the main window: closing it ends the program
    // The chooser asks for the globals through a callback, because openInstall can change the
    // install during the chooser's life.
    folderChooser_ = new InstallFolderChooser(
        *listWindow, prompts_, [this]() -> const Globals& { return tagHeaders().globals(); },
        [this](Globals globals) { openInstall(std::move(globals)); }, this);
    QTableView& table = *ui_->tableView;
    columns_.emplace(*listWindow, table, listModel_, tagHeaders());
    columns_->restoreFieldColumns(); // before the table shows the model, so that its header is made with them
    table.setModel(&filter_);
    place_.emplace(table, filter_);
    selection_.emplace(table, filter_, listModel_, *ui_->filterField, tagHeaders());
    // What a click on a column's header sorts by; the header turns sorting on (ListColumns).
    filter_.setSortRole(ArtifactListModel::SortRole);
    filter_.setSortCaseSensitivity(Qt::CaseInsensitive);
    columns_->setUpHeader();
    connect(new TableEnterKey(table, this), &TableEnterKey::pressed, this,
            [this] { runGuarded(listWindow, prompts_, tr("open the artifact"), [this] { OpenTag(); }); });
    nameClearButton(*ui_->filterField);
    // Makes a slot that runs a member function under runGuarded, with `doing` as the words for the
    // failure message. Both are captured by copy, as the slot lives on after awakeFromNib returns.
    const auto guarded = [this](const QString& doing, auto action) {
        return [this, doing, action] {
            runGuarded(listWindow, prompts_, doing, [&] { (this->*action)(); });
        };
    };
    //: What failed, in "Could not %1.": said as "das Artefakt öffnen".
    connect(ui_->tableView, &QTableView::doubleClicked, this,
            guarded(tr("open the artifact"), &AppController::OpenTag));

    filterField_ =
        new ListFilterField(*ui_->filterField, *ui_->centralLayout, table, filter_, *place_, session_, this);
    connect(filterField_, &ListFilterField::shownRowsChanged, this, &AppController::showStatusLine);
    connect(filterField_, &ListFilterField::openRequested, this,
            [this] { runGuarded(listWindow, prompts_, tr("open the artifact"), [this] { OpenTag(); }); });
    // Qt has a key code of its own for the keypad's Enter, so both keys are listed.
    ui_->actionOpenArtifact->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(ui_->actionOpenArtifact, &QAction::triggered, this,
            guarded(tr("open the artifact"), &AppController::OpenTag));
    ui_->actionDuplicateArtifact->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(ui_->actionDuplicateArtifact, &QAction::triggered, this,
            guarded(tr("make the new artifact"), &AppController::duplicateArtifact));
    connect(ui_->actionShowProblems, &QAction::triggered, this, &AppController::showProblems);
    ui_->actionFilter->setShortcuts(QKeySequence::Find);
    connect(ui_->actionFilter, &QAction::triggered, this, &AppController::focusFilter);
    ui_->actionOpenInstallFolder->setShortcuts(QKeySequence::Open);
    connect(ui_->actionOpenInstallFolder, &QAction::triggered, this, [this] {
        runGuarded(listWindow, prompts_, tr("open the install"), [this] { folderChooser_->choose(); });
    });
    ui_->actionRefresh->setShortcut(Qt::Key_F5);
    connect(ui_->actionRefresh, &QAction::triggered, this,
            guarded(tr("read the install again"), &AppController::readCatalogueAgain));
    setUpQueryActions();
    recentInstalls_ = new RecentInstallsMenu(
        *ui_->menuOpenRecent, *listWindow, prompts_,
        [this](Globals globals) { openInstall(std::move(globals)); }, this);
    ui_->actionQuit->setShortcuts(QKeySequence::Quit);
    connect(ui_->actionQuit, &QAction::triggered, this, &AppController::quit);

    // Lets clicks on the label through to the widget beneath it.
    ui_->placeholderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    statusBar_ = new ListStatusBar(*listWindow, session_);
    sideWindows_ = new ListSideWindows(*listWindow, session_, problems_);
    connect(sideWindows_, &ListSideWindows::openArtifact, this, &AppController::openArtifactAtRow);
    connect(sideWindows_, &ListSideWindows::showArtifactsUsing, this, &AppController::showArtifactsUsing);
    connect(&statusBar_->catalogueLine(), &ElidedLabel::activated, this, &AppController::showProblems);
    if (session_.tables().tables() != nullptr) {
        tablesChanged(); // read before the window was built
    }
    showCatalogueState();
    // The width is fitted to the names only when no geometry could be restored, so that a restored
    // size is left alone.
    if (!EditorSettings::restoreGeometry(QStringLiteral("list"), *listWindow)) {
        columns_->widenForNames();
    }
    recentInstalls_->remember(tagHeaders().globals());
}

// Its signals are connected before the window is loaded, so a read may start or end while there is
// no status bar yet.
void AppController::showReadingNote() {
    if (statusBar_ != nullptr) {
        statusBar_->showReadingNote();
    }
}

void AppController::showFieldColumn(FieldId id, bool shown) {
    columns_->showFieldColumn(id, shown);
}

void AppController::saveCurrentQuery() {
    savedQueries_->saveCurrentQuery();
}

void AppController::showSavedQueries() {
    savedQueries_->showAll();
}

SavedQueriesDialog* AppController::savedQueriesWindow() const {
    return savedQueries_ != nullptr ? savedQueries_->window() : nullptr;
}

TagsWindow* AppController::tagsWindow() const {
    return sideWindows_ != nullptr ? sideWindows_->tagsWindow() : nullptr;
}

InstallProblemsDialog* AppController::problemsWindow() const {
    return sideWindows_ != nullptr ? sideWindows_->problemsWindow() : nullptr;
}

// Saved under "list", the same key from which awakeFromNib restores it.
void AppController::windowWillClose() {
    EditorSettings::saveGeometry(
        QStringLiteral("list"), *listWindow,
        ListWindowWidth::columnWidths(*ui_->tableView, ArtifactListModel::NameColumn));
}

void AppController::OpenTag() {
    if (!selection_->selectedRow()) {
        return;
    }
    // A save here makes the list read its catalogue again, keeping the artifact selected.
    if (artiController_ && !artiController_->settleUnsavedEdits()) {
        return;
    }
    // The artifact opens as the disk holds it now: what the watcher reported is taken in first.
    session_.applyPendingChanges();
    // Asked a second time because settling the edits and applying the changes can both move or
    // remove rows. If the selected artifact was in row 12 and the one in row 3 has gone, it is in
    // row 11 now; if it has gone itself, nothing opens.
    const std::optional<std::int32_t> row = selection_->selectedRow();
    if (!row) {
        return;
    }
    // selectedRow counts rows of the catalogue, not of the sorted and filtered table, so it can
    // index tagHeaders directly.
    const HeaderArray headerArray{tagHeaders().artiDataAtIndex(*row), *row};
    if (!artiController_) {
        artiController_ = std::make_unique<ArtiController>(QStringLiteral("Artifacts"), session_.catalogue(),
                                                           center_, prompts_);
        connect(artiController_.get(), &ArtiController::showArtifactsUsing, this,
                &AppController::showArtifactsUsing);
        // Emitted before the window is shown and the artifact is posted, so that a listener can
        // connect to the editor in time for both.
        emit editorMade(artiController_.get());
    }
    artiController_->showWindow();
    center_.postNotificationName(kWindowOpened, this, {{kHeaderArrayKey, QVariant::fromValue(headerArray)}});
}

void AppController::duplicateArtifact() {
    std::optional<std::int32_t> row = selection_->selectedRow();
    if (!row) {
        return;
    }
    if (artiController_) {
        const TagEntry& source = tagHeaders().entry(TagKind::Arti, static_cast<std::size_t>(*row));
        // The warning has text only when the artifact loaded in the editor has the source's TagId;
        // for any other artifact it is an empty string.
        if (!artiController_->settleUnsavedEdits(duplicationWarning(artiController_->loadedForm(), source))) {
            return;
        }
    }
    session_.applyPendingChanges();
    // As in OpenTag, the row from before the settling may be out of date.
    row = selection_->selectedRow();
    if (!row) {
        return;
    }
    const std::optional<CreatedArtifact> created =
        duplicateAsNewArtifact(listWindow, prompts_, tagHeaders(), *row);
    // Empty when the user gave no names, the lock was not obtained, or the planning or writing
    // failed; duplicateAsNewArtifact has already told the user of the last two.
    if (!created) {
        return;
    }
    // The catalogue has to learn of the new file before selectArtifact looks for its TagId, and
    // OpenTag then opens whichever row is selected.
    session_.catalogue().noteOwnWrite(TagKind::Arti, created->path);
    selection_->selectArtifact(created->tagId);
    OpenTag();
}

void AppController::RefreshData(const Notification& /*notification*/) {
    session_.applyPendingChanges();
}

void AppController::readCatalogueAgain() {
    session_.readAgain();
}

bool AppController::openInstall(Globals globals) {
    if (artiController_ && !artiController_->performClose()) {
        return false;
    }
    // Dropped before the session turns to the new install, so that no editor of the old one sees
    // the switch; OpenTag makes another when it is needed.
    artiController_.reset();
    session_.openInstall(std::move(globals)); // the rest once its catalogue is read
    // `globals` has been moved from by now, so the install is read back from the session.
    recentInstalls_->remember(tagHeaders().globals());
    return true;
}

void AppController::catalogueReadingEnded() {
    showReadingNote();
    // Tells the read that follows openInstall from a mere rereading, after which only the note
    // needs renewing.
    if (session_.takeOpenedInstall()) {
        showCatalogueState(); // its placeholder, which waited for the read
        columns_->widenForNames();
        emit installOpened();
    }
}

// close() returns false when the window refuses to close. When it does close, WA_QuitOnClose, set
// in awakeFromNib, lets the program end.
bool AppController::quit() {
    return listWindow->close();
}

bool AppController::windowShouldClose() {
    return !artiController_ || artiController_->performClose();
}

void AppController::catalogueChanged(const CatalogueChange& change) {
    problems_.catalogueChanged(change);
    if (change.entriesMoved(TagKind::Arti)) {
        place_->forget();
    }
    // A rebuild replaces all rows at once, so the selection has to be put back by hand, from what
    // was remembered on aboutToChange.
    if (change.rebuilt(TagKind::Arti)) {
        listModel_.catalogueRebuilt();
        columns_->fitNarrowColumns(false); // more rows may need another digit
        selection_->restoreAfterRebuild();
    } else {
        // Rows that come or go are inserted and removed where they stand; the views keep the selection,
        // the sort, the filter and the place scrolled to.
        if (const std::vector<RowStep>& steps = change.rowSteps[kindIndex(TagKind::Arti)]; !steps.empty()) {
            listModel_.applyRowSteps(steps);
            columns_->fitNarrowColumns(false);
        }
        // Comes after the row steps, so that the model's rows match the catalogue again when
        // single entries are refreshed.
        listModel_.entriesChanged(change.changedEntries[kindIndex(TagKind::Arti)]);
        // The definitions that the change read again, which the field columns show.
        listModel_.fieldValuesChanged(session_.tables().lastUpdate());
    }
    // A change that merely renames an entry, with no rows moved and no problems changed, leaves
    // the title, counts and placeholder as they are.
    if (change.entriesMoved(TagKind::Arti) || change.problemsChanged) {
        showCatalogueState();
    }
}

void AppController::showCatalogueState() {
    const Globals& globals = tagHeaders().globals();
    listWindow->setWindowTitle(installFolderText(globals));
    statusBar_->showCatalogue(filter_, filterField_ != nullptr && filterField_->queryFailed());
    sideWindows_->catalogueChanged();
    // An install just opened says that it lists nothing only once it is read.
    const bool empty = listModel_.rowCount() == 0 && session_.catalogue().installRead();
    // Emptiness is judged by the model, not by the filter: with 200 artifacts and a query that
    // matches none, rowCount is still 200 and the placeholder stays hidden.
    ui_->placeholderLabel->setText(empty ? emptyListText(globals) : QString());
    ui_->placeholderLabel->setVisible(empty);
}

void AppController::showStatusLine() {
    statusBar_->showStatusLine(filter_, filterField_ != nullptr && filterField_->queryFailed());
}

void AppController::showProblems() {
    sideWindows_->showProblems();
}

void AppController::askForInstall() {
    folderChooser_->askForInstall();
}

void AppController::focusFilter() {
    ui_->filterField->setFocus(Qt::ShortcutFocusReason);
    // With the old query selected, typing replaces it.
    ui_->filterField->selectAll();
}

void AppController::setUpQueryActions() {
    QAction* tags = ui_->viewMenu->addAction(tr("&Tags"));
    tags->setObjectName(QStringLiteral("actionShowTags"));
    tags->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    tags->setToolTip(tr("The tags of each kind, and the artifacts that use them"));
    connect(tags, &QAction::triggered, this, &AppController::showTags);
    QMenu* columns = ui_->viewMenu->addMenu(tr("&Columns"));
    columns->setObjectName(QStringLiteral("menuColumns"));
    // The menu gets callbacks instead of lists, so that it can ask for the columns and the query's
    // fields as they are at that moment.
    auto* columnsMenu = new FieldColumnsMenu(
        *columns, [this] { return listModel_.fieldColumns(); },
        [this] {
            const QString text = ui_->filterField->text();
            return ListQuery::fieldsOf(text);
        },
        this);
    connect(columnsMenu, &FieldColumnsMenu::fieldToggled, this, &AppController::showFieldColumn);
    connect(columnsMenu, &FieldColumnsMenu::hideAll, this, [this] { columns_->hideFieldColumns(); });
    QMenu* savedQueries = ui_->viewMenu->addMenu(tr("Saved &Queries"));
    savedQueries->setObjectName(QStringLiteral("menuSavedQueries"));
    savedQueries_ = new SavedQueriesMenu(
        *savedQueries, *listWindow, prompts_, [this] { return filter_.showsQuery(); },
        [this] { return ui_->filterField->text(); }, this);
    connect(savedQueries_, &SavedQueriesMenu::useQuery, ui_->filterField, &QLineEdit::setText);
}

void AppController::tablesReadingStarted() {
    hadTables_ = false; // the field columns show nothing until the definitions are read
    problems_.tablesReadingStarted();
    showReadingNote();
}

void AppController::tablesChanged() {
    showReadingNote();
    problems_.tablesChanged();
    // exchange sets the flag and returns its old value. The first call after tablesReadingStarted
    // gets false and refreshes the field columns whole; later calls get true and leave them to
    // catalogueChanged, which passes on just what changed.
    if (!std::exchange(hadTables_, true)) {
        listModel_.fieldValuesChanged(TableChange{.rebuilt = true, .steps = {}, .rows = {}});
    }
    if (filterField_ != nullptr) {
        filterField_->tablesChanged();
    }
    sideWindows_->tablesChanged();
}

void AppController::openArtifactAtRow(std::size_t row) {
    // The row comes from another window and may be past the end of the list by now: with 40
    // artifacts, rows 0 to 39 pass and 40 is ignored.
    if (row >= static_cast<std::size_t>(tagHeaders().artiHeaderLength())) {
        return;
    }
    selection_->selectRow(row);
    runGuarded(listWindow, prompts_, tr("open the artifact"), [this] { OpenTag(); });
}

void AppController::showArtifactsUsing(TagKind kind, const TagId& tagId) {
    ui_->filterField->setText(ListQuery::usesQuery(kind, tagId));
    // The request comes from the editor or a side window, so the list is brought to the front to
    // show the result.
    listWindow->show();
    listWindow->raise();
    listWindow->activateWindow();
}

void AppController::showTags() {
    sideWindows_->showTags();
}

} // namespace ae
