#include "windows/list/AppController.h"

#include "install/Log.h"
#include "query/FieldValues.h"
#include "session/WindowNotifications.h"
#include "ui_ArtifactList.h"
#include "windows/common/ClearButton.h"
#include "windows/common/EditorSettings.h"
#include "windows/common/ElidedLabel.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/GuardedAction.h"
#include "windows/common/ProblemText.h"
#include "windows/dialogs/InstallProblemsDialog.h"
#include "windows/dialogs/SavedQueriesDialog.h"
#include "windows/list/ArtifactDuplication.h"
#include "windows/list/CatalogueStatus.h"
#include "windows/list/FieldColumnsMenu.h"
#include "windows/list/ListQuery.h"
#include "windows/list/ListWindowWidth.h"
#include "windows/tags/TagsWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>

namespace ae {

namespace {

// Room above and below a row's text.
constexpr int kRowPadding = 6;
constexpr int kColumnSlack = 6; // room beyond the style's margins, so that no text is cut by a pixel
// How many saved queries View > Saved Queries lists itself, each with its digit; All Saved Queries... lists
// them all.
constexpr std::size_t kSavedQueriesInMenu = 9;

QString fieldName(FieldId id) {
    return QString::fromLatin1(field(id).name.data(), static_cast<qsizetype>(field(id).name.size()));
}

} // namespace

AppController::AppController(Globals globals, NotificationCenter& center, UserPrompts prompts)
    : WindowController(QStringLiteral("ArtifactList"), center), center_(center), prompts_(std::move(prompts)),
      catalogue_(std::move(globals)), tables_(catalogue_), listModel_(*catalogue_.tags()),
      ui_(std::make_unique<Ui::ArtifactList>()) {
    center_.addObserver(this, &AppController::RefreshData, kWindowClosed);
    connect(&catalogue_, &LiveCatalogue::aboutToChange, this, &AppController::rememberListState);
    connect(&catalogue_, &LiveCatalogue::changed, this, &AppController::catalogueChanged);
    connect(&tables_, &LiveArtifactTables::changed, this, &AppController::tablesChanged);
    connect(&tables_, &LiveArtifactTables::readingStarted, this, &AppController::tablesReadingStarted);
    connect(&catalogue_, &LiveCatalogue::readingStarted, this, &AppController::showReadingNote);
    connect(&catalogue_, &LiveCatalogue::readingEnded, this, &AppController::catalogueReadingEnded);
    filter_.setSourceModel(&listModel_);
    listModel_.setDefinitions([this]() -> const DefinitionTable* {
        return tables_.tables() != nullptr ? &tables_.tables()->definitions : nullptr;
    });
    loadWindow();
}

AppController::~AppController() {
    Log::write("Deallocating Stuff");
    center_.removeObserver(this);
    artiController_.reset();
    if (tableViewport_ != nullptr) { // nothing of the table that goes is to resize its columns
        tableViewport_->removeEventFilter(this);
        disconnect(ui_->tableView->horizontalHeader(), nullptr, this, nullptr);
    }
    place_.reset();  // it holds the table
    discardWindow(); // the table goes before the models that it shows
}

std::unique_ptr<QWidget> AppController::buildWindow() {
    auto window = std::make_unique<QMainWindow>();
    ui_->setupUi(window.get());
    listWindow = window.get();
    return window;
}

void AppController::awakeFromNib() {
    listWindow->setAttribute(Qt::WA_QuitOnClose, true); // the main window: closing it ends the program
    QTableView& table = *ui_->tableView;
    restoreFieldColumns(); // before the table shows the model, so that its header is made with them
    table.setModel(&filter_);
    place_.emplace(table, filter_);
    // Rows of one fixed height: a table that sizes rows to their contents asks for every row.
    QHeaderView* rows = table.verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(QFontMetrics(listModel_.archiveFace()).height() + kRowPadding);
    // Sorted by a click on a column's header; the catalogue's own order, the Row column, comes first, and
    // takes no sort: sorting is turned on with that column's mark already set.
    filter_.setSortRole(ArtifactListModel::SortRole);
    filter_.setSortCaseSensitivity(Qt::CaseInsensitive);
    QHeaderView* columns = table.horizontalHeader();
    columns->setSortIndicator(ArtifactListModel::RowColumn, Qt::AscendingOrder);
    table.setSortingEnabled(true);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setSectionResizeMode(ArtifactListModel::NameColumn, QHeaderView::Stretch);
    columns->setStretchLastSection(false);
    fitNarrowColumns(true);
    ListWindowWidth::restoreColumnWidths(table, ArtifactListModel::NameColumn);
    // The names keep room to be read, whatever the field columns beside them take.
    tableViewport_ = table.viewport();
    tableViewport_->installEventFilter(this);
    connect(columns, &QHeaderView::sectionResized, this, [this](int column) {
        if (column != ArtifactListModel::NameColumn) {
            keepRoomForNames();
        }
    });
    table.installEventFilter(this);             // Enter opens
    ui_->filterField->installEventFilter(this); // Escape clears, Down goes to the list, Enter opens
    nameClearButton(*ui_->filterField);
    const auto guarded = [this](const QString& doing, auto action) {
        return [this, doing, action] {
            runGuarded(listWindow, prompts_, doing, [&] { (this->*action)(); });
        };
    };
    //: What failed, in "Could not %1.": said as "das Artefakt öffnen".
    connect(ui_->tableView, &QTableView::doubleClicked, this,
            guarded(tr("open the artifact"), &AppController::OpenTag));

    connect(ui_->filterField, &QLineEdit::textChanged, this, &AppController::filterTextChanged);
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
    connect(ui_->actionOpenInstallFolder, &QAction::triggered, this,
            guarded(tr("open the install"), &AppController::chooseInstallFolder));
    ui_->actionRefresh->setShortcut(Qt::Key_F5);
    connect(ui_->actionRefresh, &QAction::triggered, this,
            guarded(tr("read the install again"), &AppController::readCatalogueAgain));
    setUpQueryActions();
    connect(ui_->menuOpenRecent, &QMenu::aboutToShow, this, &AppController::listRecentInstalls);
    ui_->actionQuit->setShortcuts(QKeySequence::Quit);
    connect(ui_->actionQuit, &QAction::triggered, this, &AppController::quit);

    ui_->placeholderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    catalogueStatus_ = new ElidedLabel(listWindow->statusBar());
    catalogueStatus_->setObjectName(QStringLiteral("catalogueStatus"));
    connect(catalogueStatus_, &ElidedLabel::activated, this, &AppController::showProblems);
    listWindow->statusBar()->addWidget(catalogueStatus_, 1);
    readingNote_ = new QLabel(listWindow->statusBar());
    readingProgress_ = new QProgressBar(listWindow->statusBar());
    readingProgress_->setObjectName(QStringLiteral("readingProgress"));
    readingProgress_->setAccessibleName(tr("Reading the definitions"));
    readingProgress_->setRange(0, 0); // the read tells no steps: busy until it is done
    readingProgress_->setMaximumWidth(120);
    listWindow->statusBar()->addPermanentWidget(readingNote_);
    listWindow->statusBar()->addPermanentWidget(readingProgress_);
    showReadingNote();
    if (tables_.tables() != nullptr) {
        tablesChanged(); // read before the window was built
    }
    showCatalogueState();
    if (!EditorSettings::restoreGeometry(QStringLiteral("list"), *listWindow)) {
        widenForNames();
    }
    rememberInstall();
}

void AppController::rememberInstall() {
    if (holdsInstall(tagHeaders().globals())) {
        EditorSettings::rememberInstall(installFolderText(tagHeaders().globals()));
    }
    // At once: a menu that is disabled while empty is never opened, so it would never fill itself.
    listRecentInstalls();
}

void AppController::listRecentInstalls() {
    QMenu& menu = *ui_->menuOpenRecent;
    menu.clear();
    const QStringList recent = EditorSettings::recentInstalls();
    for (int i = 0; i < recent.size(); ++i) {
        const QString folder = recent[i];
        QAction* open =
            menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(folder).replace('&', "&&")));
        connect(open, &QAction::triggered, this, [this, folder] {
            runGuarded(listWindow, prompts_, tr("open the install"), [&] {
                openInstall(Globals::fromInstallRoot(QFile::encodeName(folder).toStdString()));
            });
        });
    }
    menu.setEnabled(!recent.isEmpty());
}

void AppController::windowWillClose() {
    EditorSettings::saveGeometry(
        QStringLiteral("list"), *listWindow,
        ListWindowWidth::columnWidths(*ui_->tableView, ArtifactListModel::NameColumn));
}

void AppController::widenForNames() {
    ListWindowWidth::widenForNames(*listWindow, *ui_->tableView, ArtifactListModel::NameColumn,
                                   listModel_.archiveFace(), tagHeaders());
}

std::optional<std::int32_t> AppController::selectedRow() const {
    const QModelIndexList selected = ui_->tableView->selectionModel()->selectedRows();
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
    if (artiController_ && !artiController_->settleUnsavedEdits()) {
        return;
    }
    // The artifact opens as the disk holds it now: what the watcher reported is taken in first.
    catalogue_.applyPendingChanges();
    const std::optional<std::int32_t> row = selectedRow();
    if (!row) {
        return;
    }
    const HeaderArray headerArray{tagHeaders().artiDataAtIndex(*row), *row};
    if (!artiController_) {
        artiController_ =
            std::make_unique<ArtiController>(QStringLiteral("Artifacts"), catalogue_, center_, prompts_);
        connect(artiController_.get(), &ArtiController::showArtifactsUsing, this,
                &AppController::showArtifactsUsing);
        emit editorMade(artiController_.get());
    }
    artiController_->showWindow();
    center_.postNotificationName(kWindowOpened, this, {{kHeaderArrayKey, QVariant::fromValue(headerArray)}});
}

void AppController::duplicateArtifact() {
    std::optional<std::int32_t> row = selectedRow();
    if (!row) {
        return;
    }
    if (artiController_) {
        const TagEntry& source = tagHeaders().entry(TagKind::Arti, static_cast<std::size_t>(*row));
        const ArtifactForm* open = artiController_->loadedForm();
        const bool editingSource =
            open != nullptr && open->loaded().headerArray().entry.tagId == source.tagId;
        const QString details =
            editingSource
                ? tr("The new artifact is made from %1 as it is saved. Your changes are lost if you don't "
                     "save them.")
                      .arg(displayedName(source))
                : QString();
        if (!artiController_->settleUnsavedEdits(details)) {
            return;
        }
    }
    catalogue_.applyPendingChanges();
    row = selectedRow();
    if (!row) {
        return;
    }
    const std::optional<CreatedArtifact> created =
        duplicateAsNewArtifact(listWindow, prompts_, tagHeaders(), *row);
    if (!created) {
        return;
    }
    catalogue_.noteOwnWrite(TagKind::Arti, created->path);
    selectArtifact(created->tagId);
    OpenTag();
}

void AppController::selectRow(std::size_t row) {
    const QModelIndex source = listModel_.index(static_cast<int>(row), 0);
    if (!filter_.mapFromSource(source).isValid()) {
        ui_->filterField->clear();
    }
    const QModelIndex shown = filter_.mapFromSource(source);
    ui_->tableView->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
    ui_->tableView->scrollTo(shown);
}

void AppController::selectArtifact(const TagId& tagId) {
    const std::optional<std::size_t> entry = tagHeaders().firstEntryWithTagId(TagKind::Arti, tagId);
    if (!entry) {
        return;
    }
    selectRow(*entry);
}

void AppController::RefreshData(const Notification& /*notification*/) {
    catalogue_.applyPendingChanges();
}

void AppController::readCatalogueAgain() {
    catalogue_.rereadAll();
}

bool AppController::openInstall(Globals globals) {
    if (artiController_ && !artiController_->performClose()) {
        return false;
    }
    artiController_.reset();
    catalogue_.openInstall(std::move(globals));
    rememberInstall();
    openingInstall_ = true; // the rest once its catalogue is read
    return true;
}

void AppController::catalogueReadingEnded() {
    showReadingNote();
    if (std::exchange(openingInstall_, false)) {
        showCatalogueState(); // its placeholder, which waited for the read
        widenForNames();
        emit installOpened();
    }
}

bool AppController::quit() {
    return listWindow->close();
}

bool AppController::windowShouldClose() {
    return !artiController_ || artiController_->performClose();
}

void AppController::rememberListState() {
    selectedTagId_.reset();
    if (const std::optional<std::int32_t> row = selectedRow()) {
        selectedTagId_ = tagHeaders().entry(TagKind::Arti, static_cast<std::size_t>(*row)).tagId;
    }
    scrolledTo_ = ui_->tableView->verticalScrollBar()->value();
}

// The TagId, Source, Row and field columns are as wide as the widest text that they can hold, worked out
// from the fonts: sized to their contents, they would measure every row again after each change of one.
void AppController::fitNarrowColumns(bool firstTime) {
    for (int column :
         {ArtifactListModel::TagIdColumn, ArtifactListModel::SourceColumn, ArtifactListModel::RowColumn}) {
        fitColumn(column, firstTime);
    }
    if (firstTime) {
        QHeaderView& columns = *ui_->tableView->horizontalHeader();
        const QStyle& style = *columns.style();
        const int cellRoom =
            2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ui_->tableView) + 1) + kColumnSlack;
        // the problem marks: an icon wide
        columns.resizeSection(ArtifactListModel::ProblemColumn,
                              style.pixelMetric(QStyle::PM_SmallIconSize, nullptr, ui_->tableView) +
                                  cellRoom);
        for (int column = ArtifactListModel::FirstFieldColumn; column < listModel_.columnCount(); ++column) {
            fitColumn(column, true);
        }
    }
}

void AppController::fitColumn(int column, bool exactly) {
    QHeaderView& columns = *ui_->tableView->horizontalHeader();
    const QStyle& style = *columns.style();
    const QFontMetrics cell(listModel_.archiveFace()); // the bold face, the wider of the two
    const QFontMetrics header(columns.font());
    const int cellRoom =
        2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ui_->tableView) + 1) + kColumnSlack;
    const int headerRoom = 2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &columns) +
                           style.pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &columns) + kColumnSlack;
    int width =
        header.horizontalAdvance(listModel_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
        headerRoom;
    for (const QString& text : listModel_.widestTexts(column)) {
        width = std::max(width, cell.horizontalAdvance(text) + cellRoom);
    }
    // Never narrower than the user made it.
    if (exactly || width > columns.sectionSize(column)) {
        columns.resizeSection(column, width);
    }
}

void AppController::keepRoomForNames() {
    ListWindowWidth::keepRoomForNames(*ui_->tableView, ArtifactListModel::NameColumn,
                                      listModel_.archiveFace());
}

void AppController::restoreFieldColumns() {
    std::vector<FieldId> fields;
    for (const QString& name : EditorSettings::listFieldColumns()) {
        if (const std::optional<FieldId> id = valueFieldNamed(name.toStdString())) {
            fields.push_back(*id);
        }
    }
    listModel_.setFieldColumns(std::move(fields));
}

void AppController::rememberFieldColumns() {
    QStringList names;
    for (FieldId id : listModel_.fieldColumns()) {
        names << fieldName(id);
    }
    EditorSettings::setListFieldColumns(names);
}

void AppController::showFieldColumn(FieldId id, bool shown) {
    const std::optional<int> column = listModel_.columnOfField(id);
    if (shown == column.has_value()) {
        return;
    }
    QHeaderView& columns = *ui_->tableView->horizontalHeader();
    if (!shown && columns.sortIndicatorSection() == *column) {
        // The catalogue's order again, rather than an order that no column shows.
        ui_->tableView->sortByColumn(ArtifactListModel::RowColumn, Qt::AscendingOrder);
    }
    listModel_.showFieldColumn(id, shown);
    keepRoomForNames();
    if (shown) {
        fitColumn(*listModel_.columnOfField(id), true);
        widenForNames(); // the names keep their room, as far as the screen allows
    }
    rememberFieldColumns();
}

void AppController::hideFieldColumns() {
    const std::vector<FieldId> shown = listModel_.fieldColumns();
    for (auto field = shown.rbegin(); field != shown.rend(); ++field) {
        showFieldColumn(*field, false);
    }
}

void AppController::catalogueChanged(const CatalogueChange& change) {
    problemList_.reset(); // its rows were the catalogue's before the change
    problemMarkChanges_.add(change);
    if (change.entriesMoved(TagKind::Arti)) {
        place_->forget();
    }
    if (change.rebuilt(TagKind::Arti)) {
        listModel_.catalogueRebuilt();
        fitNarrowColumns(false); // more rows may need another digit
        // An artifact keeps its TagId wherever its row went, so the TagId finds it again.
        if (selectedTagId_) {
            const std::optional<std::size_t> entry =
                tagHeaders().firstEntryWithTagId(TagKind::Arti, *selectedTagId_);
            const QModelIndex shown =
                entry ? filter_.mapFromSource(listModel_.index(static_cast<int>(*entry), 0)) : QModelIndex();
            if (shown.isValid()) {
                ui_->tableView->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect |
                                                                             QItemSelectionModel::Rows);
            }
        }
        ui_->tableView->verticalScrollBar()->setValue(scrolledTo_);
    } else {
        // Rows that come or go are inserted and removed where they stand; the views keep the selection,
        // the sort, the filter and the place scrolled to.
        if (const std::vector<RowStep>& steps = change.rowSteps[kindIndex(TagKind::Arti)]; !steps.empty()) {
            listModel_.applyRowSteps(steps);
            fitNarrowColumns(false);
        }
        listModel_.entriesChanged(change.changedEntries[kindIndex(TagKind::Arti)]);
        // The definitions that the change read again, which the field columns show.
        listModel_.fieldValuesChanged(tables_.lastUpdate());
    }
    if (change.entriesMoved(TagKind::Arti) || change.problemsChanged) {
        showCatalogueState();
    }
}

void AppController::showCatalogueState() {
    const Globals& globals = tagHeaders().globals();
    listWindow->setWindowTitle(installFolderText(globals));
    status_ = CatalogueStatus::of(tagHeaders());
    showStatusLine();
    catalogueStatus_->setToolTip(status_.details.isEmpty()
                                     ? QString()
                                     : status_.details + QLatin1String("\n\n") +
                                           tr("Click for the list (View > Install Problems)."));
    if (problems_ != nullptr && problems_->isVisible()) {
        problems_->showProblems(tagHeaders(), tables_.tables() != nullptr ? &installProblemList() : nullptr);
    }
    // An install just opened says that it lists nothing only once it is read.
    const bool empty = listModel_.rowCount() == 0 && catalogue_.installRead();
    ui_->placeholderLabel->setText(empty ? emptyListText(globals) : QString());
    ui_->placeholderLabel->setVisible(empty);
}

void AppController::showStatusLine() {
    using Shown = CatalogueStatus::Shown;
    const bool filtered = !filter_.filterText().isEmpty();
    Shown shown = filter_.showsQuery() ? Shown::Query : filtered ? Shown::Filtered : Shown::All;
    if (queryFailed_) {
        shown = shown == Shown::Query      ? Shown::QueryAfterError
                : shown == Shown::Filtered ? Shown::FilteredAfterError
                                           : Shown::AllAfterError;
    }
    catalogueStatus_->setFullText(status_.summary(shown, filter_.rowCount()));
    // A screen reader names the status by its count; the problems follow in its description.
    catalogueStatus_->setAccessibleName(status_.countLine(shown, filter_.rowCount()));
}

void AppController::chooseInstallFolder() {
    const QString folder = QFileDialog::getExistingDirectory(listWindow, tr("Open Install Folder"),
                                                             installFolderText(tagHeaders().globals()));
    if (!folder.isEmpty()) {
        openInstall(Globals::fromInstallRoot(QFile::encodeName(folder).toStdString()));
    }
}

void AppController::showProblems() {
    if (problems_ == nullptr) {
        problems_ = new InstallProblemsDialog(listWindow);
        connect(problems_, &InstallProblemsDialog::openArtifact, this, &AppController::openArtifactAtRow);
    }
    problems_->showProblems(tagHeaders(), tables_.tables() != nullptr ? &installProblemList() : nullptr);
    problems_->show();
    problems_->raise();
    problems_->activateWindow();
}

bool AppController::eventFilter(QObject* watched, QEvent* event) {
    // Compared by its pointer alone: the viewport is told of events while the table is destroyed, too.
    if (watched == tableViewport_ && event->type() == QEvent::Resize) {
        keepRoomForNames();
    }
    if (event->type() != QEvent::KeyPress) {
        return WindowController::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                       (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (watched == ui_->tableView && enter) {
        runGuarded(listWindow, prompts_, tr("open the artifact"), [this] { OpenTag(); });
        return true;
    }
    if (watched == ui_->filterField) {
        if (key->key() == Qt::Key_Escape && !ui_->filterField->text().isEmpty()) {
            ui_->filterField->clear();
            return true;
        }
        if (key->key() == Qt::Key_Down && filter_.rowCount() > 0) {
            // Into the list, at its first row unless one is selected already.
            if (!ui_->tableView->selectionModel()->hasSelection()) {
                ui_->tableView->selectRow(0);
            }
            ui_->tableView->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (enter && (filter_.rowCount() == 1 || ui_->tableView->selectionModel()->hasSelection())) {
            if (!ui_->tableView->selectionModel()->hasSelection()) {
                ui_->tableView->selectRow(0);
            }
            runGuarded(listWindow, prompts_, tr("open the artifact"), [this] { OpenTag(); });
            return true;
        }
    }
    return WindowController::eventFilter(watched, event);
}

void AppController::askForInstall() {
    const QMessageBox::StandardButton answer = prompts_.ask(
        listWindow,
        {tr("Open Install Folder"), tr("Where is the game's install?"),
         tr("Artifact Editor edits the artifacts of a game's install: the folder that holds \"tags\", "
            "with the game's archives, and \"local\", with the loose files. Choose that folder; "
            "File > Open Install Folder... (Ctrl+O) chooses another later."),
         QMessageBox::Open | QMessageBox::Cancel, QMessageBox::Open});
    if (answer == QMessageBox::Open) {
        chooseInstallFolder();
    }
}

void AppController::focusFilter() {
    ui_->filterField->setFocus(Qt::ShortcutFocusReason);
    ui_->filterField->selectAll();
}

void AppController::setUpQueryActions() {
    auto* completer = new QCompleter(&recentQueries_, ui_->filterField);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    ui_->filterField->setCompleter(completer);
    recentQueries_.setStringList(EditorSettings::recentQueries());
    // A query that was asked and left (Enter, or the focus elsewhere) is one of the last queries.
    connect(ui_->filterField, &QLineEdit::editingFinished, this, [this] {
        const QString text = ui_->filterField->text().trimmed();
        if (filter_.showsQuery() && queryNote_->text().isEmpty() && ListQuery::isQuery(text)) {
            EditorSettings::rememberQuery(text);
            recentQueries_.setStringList(EditorSettings::recentQueries());
        }
    });
    queryNote_ = new QLabel(listWindow);
    queryNote_->setObjectName(QStringLiteral("queryNote"));
    queryNote_->setAccessibleName(tr("Filter note"));
    queryNote_->setWordWrap(true);
    queryNote_->setTextFormat(Qt::PlainText);
    queryNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    queryNote_->setVisible(false);
    ui_->centralLayout->insertWidget(1, queryNote_);
    // Short enough to show whole in the narrowest list window; the tooltip says the rest.
    ui_->filterField->setPlaceholderText(tr("A name, a TagId or a query such as initialCharges>3"));
    ui_->filterField->setToolTip(
        tr("Filter by name or TagId, or a query such as initialCharges>3 (Ctrl+F; Escape clears it)"));

    QAction* tags = ui_->viewMenu->addAction(tr("&Tags"));
    tags->setObjectName(QStringLiteral("actionShowTags"));
    tags->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    tags->setToolTip(tr("The tags of each kind, and the artifacts that use them"));
    connect(tags, &QAction::triggered, this, &AppController::showTags);
    QMenu* columns = ui_->viewMenu->addMenu(tr("&Columns"));
    columns->setObjectName(QStringLiteral("menuColumns"));
    columnsMenu_ = new FieldColumnsMenu(
        *columns, [this] { return listModel_.fieldColumns(); },
        [this] {
            const QString text = ui_->filterField->text();
            return ListQuery::fieldsOf(text);
        },
        this);
    connect(columnsMenu_, &FieldColumnsMenu::fieldToggled, this, &AppController::showFieldColumn);
    connect(columnsMenu_, &FieldColumnsMenu::hideAll, this, &AppController::hideFieldColumns);
    savedQueriesMenu_ = ui_->viewMenu->addMenu(tr("Saved &Queries"));
    savedQueriesMenu_->setObjectName(QStringLiteral("menuSavedQueries"));
    connect(savedQueriesMenu_, &QMenu::aboutToShow, this, &AppController::listSavedQueries);
    listSavedQueries();
}

void AppController::listSavedQueries() {
    QMenu& menu = *savedQueriesMenu_;
    menu.clear();
    qDeleteAll(
        menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)); // the Remove submenu of the last listing
    const std::vector<EditorSettings::SavedQuery> saved = EditorSettings::savedQueries();
    // The first few by their digits; any more in a window of their own, so that the menu never outgrows the
    // screen.
    const std::size_t listed = std::min(saved.size(), kSavedQueriesInMenu);
    const auto numbered = [](std::size_t i, const QString& name) {
        return QStringLiteral("&%1 %2").arg(i + 1).arg(QString(name).replace('&', "&&"));
    };
    for (std::size_t i = 0; i < listed; ++i) {
        const QString query = saved[i].second;
        QAction* use = menu.addAction(numbered(i, saved[i].first));
        use->setToolTip(query);
        connect(use, &QAction::triggered, this, [this, query] { ui_->filterField->setText(query); });
    }
    if (saved.size() > listed) {
        //: %1 is how many queries are saved.
        QAction* all = menu.addAction(tr("&All Saved Queries (%1)...").arg(saved.size()));
        all->setObjectName(QStringLiteral("actionAllSavedQueries"));
        connect(all, &QAction::triggered, this, &AppController::showSavedQueries);
    }
    if (!saved.empty()) {
        menu.addSeparator();
    }
    QAction* save = menu.addAction(tr("&Save Current Query..."));
    save->setObjectName(QStringLiteral("actionSaveQuery"));
    const bool full = saved.size() >= static_cast<std::size_t>(EditorSettings::kSavedQueries);
    save->setEnabled(filter_.showsQuery() && !full);
    if (full) {
        save->setToolTip(tr("At most %1 queries are saved; remove one to save another")
                             .arg(EditorSettings::kSavedQueries));
    }
    connect(save, &QAction::triggered, this, &AppController::saveCurrentQuery);
    QMenu* remove = menu.addMenu(tr("&Remove"));
    remove->setObjectName(QStringLiteral("menuRemoveQuery"));
    remove->setEnabled(!saved.empty());
    for (std::size_t i = 0; i < listed; ++i) {
        const QString name = saved[i].first;
        QAction* drop = remove->addAction(numbered(i, name));
        connect(drop, &QAction::triggered, this, [this, name] {
            EditorSettings::removeQuery(name);
            listSavedQueries();
        });
    }
    if (saved.size() > listed) {
        remove->addSeparator();
        QAction* all = remove->addAction(tr("&All Saved Queries (%1)...").arg(saved.size()));
        connect(all, &QAction::triggered, this, &AppController::showSavedQueries);
    }
    if (savedQueries_ != nullptr && savedQueries_->isVisible()) {
        savedQueries_->showQueries(saved);
    }
}

void AppController::showSavedQueries() {
    if (savedQueries_ == nullptr) {
        savedQueries_ = new SavedQueriesDialog(listWindow);
        connect(savedQueries_, &SavedQueriesDialog::useQuery, this,
                [this](const QString& query) { ui_->filterField->setText(query); });
        connect(savedQueries_, &SavedQueriesDialog::removeQuery, this, [this](const QString& name) {
            EditorSettings::removeQuery(name);
            listSavedQueries();
        });
    }
    savedQueries_->showQueries(EditorSettings::savedQueries());
    savedQueries_->show();
    savedQueries_->raise();
    savedQueries_->activateWindow();
}

void AppController::saveCurrentQuery() {
    const QString query = ui_->filterField->text().trimmed();
    if (!filter_.showsQuery() || !ListQuery::isQuery(query) || !prompts_.askQueryName) {
        return;
    }
    if (const std::optional<QString> name = prompts_.askQueryName(listWindow, query)) {
        EditorSettings::saveQuery(*name, query);
        listSavedQueries();
    }
}

void AppController::filterTextChanged(const QString& text) {
    fieldHint_ = ListQuery::fieldHint(text);
    if (!ListQuery::isQuery(text)) {
        queryNoteText_.clear();
        queryFailed_ = false;
        changeFilter([&] { filter_.setFilterText(text); });
        showFilterNote();
        showStatusLine(); // the count alone changes
        return;
    }
    runQuery();
}

void AppController::runQuery() {
    const QString text = ui_->filterField->text().trimmed();
    if (tables_.tables() == nullptr) {
        queryNoteText_ = tr("The artifacts' definitions are still being read; the query runs once they are.");
        showFilterNote();
        return;
    }
    std::variant<QueryRows, QString> result = ListQuery::run(text, tagHeaders(), *tables_.tables());
    if (const auto* error = std::get_if<QString>(&result)) {
        queryNoteText_ = *error; // the rows of the last good filter stay
        queryFailed_ = true;
        showFilterNote();
        showStatusLine();
        return;
    }
    queryNoteText_.clear();
    queryFailed_ = false;
    showFilterNote();
    changeFilter([&] { filter_.setQueryRows(std::move(std::get<QueryRows>(result).rows)); });
    showStatusLine();
}

void AppController::changeFilter(const std::function<void()>& change) {
    place_->note();
    if (QAccessible::isActive()) {
        // A screen reader's bridge keeps an interface for every cell that it was asked for, each holding a
        // persistent index that the filter would carry through its change of layout; told first that the
        // table's rows are all new, the bridge lets them go at once.
        QAccessibleTableModelChangeEvent rowsAnew(ui_->tableView,
                                                  QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&rowsAnew);
    }
    change();
    place_->restore();
}

void AppController::showFilterNote() {
    QStringList lines;
    const QLineEdit& field = *ui_->filterField;
    // The field takes no more: a paste past its length was cut there, which the user is to know.
    if (field.text().size() >= field.maxLength()) {
        lines << tr("The filter holds at most %L1 characters: a paste past that is cut.")
                     .arg(field.maxLength());
    }
    lines << (queryNoteText_.isEmpty() ? fieldHint_ : queryNoteText_);
    lines.removeAll(QString());
    const QString note = lines.join(QLatin1Char('\n'));
    queryNote_->setText(note);
    queryNote_->setVisible(!note.isEmpty());
    // A screen reader reads it with the field.
    ui_->filterField->setAccessibleDescription(note);
}

void AppController::tablesReadingStarted() {
    hadTables_ = false; // the field columns show nothing until the definitions are read
    problemMarks_.reset();
    problemMarkChanges_.addEverything();
    listModel_.setProblemMarks({}, {});
    showReadingNote();
}

void AppController::showReadingNote() {
    if (readingNote_ == nullptr) {
        return;
    }
    // The count is the catalogue status's beside it: the note stays short, for the status not to be cut.
    QString note;
    if (catalogue_.reading()) {
        note = catalogue_.installRead() ? tr("Reading the install again...") : tr("Reading the install...");
        readingProgress_->setAccessibleName(tr("Reading the install"));
    } else if (tables_.reading()) {
        note = tr("Reading the definitions for queries...");
        readingProgress_->setAccessibleName(tr("Reading the definitions"));
    }
    readingNote_->setText(note);
    readingNote_->setVisible(!note.isEmpty());
    readingProgress_->setVisible(!note.isEmpty());
}

void AppController::tablesChanged() {
    problemList_.reset();
    showReadingNote();
    showProblemMarks();
    if (!std::exchange(hadTables_, true)) {
        listModel_.fieldValuesChanged(TableChange{.rebuilt = true, .steps = {}, .rows = {}});
    }
    if (ui_->filterField != nullptr && ListQuery::isQuery(ui_->filterField->text())) {
        runQuery();
    }
    if (problems_ != nullptr && problems_->isVisible()) {
        problems_->showProblems(tagHeaders(), &installProblemList());
    }
    if (tagsWindow_ != nullptr) {
        tagsWindow_->tablesChanged();
    }
}

// Only the rows whose marks the changes since the last marks may have set or cleared are told, so that a
// change of one artifact does not make every row's mark be asked again.
void AppController::showProblemMarks() {
    ArtifactProblemMarks marks(tagHeaders(), tables_.tables()->definitions);
    const std::optional<std::vector<std::size_t>> changedRows =
        problemMarkChanges_.rows(problemMarks_ ? &*problemMarks_ : nullptr, marks);
    problemMarks_ = std::move(marks);
    problemMarkChanges_.clear();
    if (changedRows) {
        listModel_.problemMarksChanged(*changedRows);
        return;
    }
    // Asked of the catalogue and the tables as they are when a row is shown.
    listModel_.setProblemMarks(
        [this](std::size_t row) {
            const ArtifactTables* tables = tables_.tables();
            return tables != nullptr && problemMarks_ &&
                   problemMarks_->has(tagHeaders(), tables->definitions, row);
        },
        [this](std::size_t row) { return problemReasonOfRow(row); });
}

const std::vector<InstallProblem>& AppController::installProblemList() {
    if (!problemList_) {
        problemList_ = installProblems(tagHeaders(), tables_.tables()->definitions);
    }
    return *problemList_;
}

QString AppController::problemReasonOfRow(std::size_t row) {
    if (tables_.tables() == nullptr) {
        return {};
    }
    QStringList reasons;
    for (const InstallProblem& problem : installProblemList()) {
        if (std::find(problem.rows.begin(), problem.rows.end(), row) != problem.rows.end()) {
            reasons << (problem.path.empty()
                            ? ProblemText::of(problem, tagHeaders())
                            : ProblemText::subjectOf(problem, tagHeaders()) + QStringLiteral(": ") +
                                  ProblemText::of(problem, tagHeaders()));
        }
    }
    return reasons.join(QLatin1Char('\n'));
}

void AppController::openArtifactAtRow(std::size_t row) {
    if (row >= static_cast<std::size_t>(tagHeaders().artiHeaderLength())) {
        return;
    }
    selectRow(row);
    runGuarded(listWindow, prompts_, tr("open the artifact"), [this] { OpenTag(); });
}

void AppController::showArtifactsUsing(TagKind kind, const TagId& tagId) {
    ui_->filterField->setText(ListQuery::usesQuery(kind, tagId));
    listWindow->show();
    listWindow->raise();
    listWindow->activateWindow();
}

void AppController::showTags() {
    if (tagsWindow_ == nullptr) {
        tagsWindow_ = new TagsWindow(tagHeaders(), tables_, listWindow);
        connect(tagsWindow_, &TagsWindow::openArtifact, this, &AppController::openArtifactAtRow);
        connect(tagsWindow_, &TagsWindow::showArtifactsUsing, this, &AppController::showArtifactsUsing);
    }
    tagsWindow_->show();
    tagsWindow_->raise();
    tagsWindow_->activateWindow();
}

} // namespace ae
