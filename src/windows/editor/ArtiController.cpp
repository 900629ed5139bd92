/*
 * Runs the artifact editor window: it shows an artifact in the form's controls, takes edits into
 * an ArtifactDocument, and saves, drops or reloads them. An artifact arrives by notification in
 * LoadWindowData, and opening, saving, discarding and reloading meet in showLoaded, which replaces
 * the document and points the bindings, marks, bytes view and history at the new one. Values typed
 * in the effect modifiers panel live outside the document until its OK, so saving and closing
 * settle the panel first. awakeFromNib makes the helpers that loading relies on and has to run
 * before it.
 */
#include "windows/editor/ArtiController.h"

#include "artifact/ArchiveCopy.h"
#include "artifact/ArtifactData.h"
#include "artifact/ArtifactMerge.h"
#include "install/Log.h"
#include "session/WindowNotifications.h"
#include "ui_Artifacts.h"
#include "windows/common/ControlNames.h"
#include "windows/common/EditorSettings.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/GuardedAction.h"
#include "windows/common/InstallLockPrompt.h"
#include "windows/common/ScreenFit.h"
#include "windows/dialogs/GoToFieldDialog.h"
#include "windows/editor/BytesView.h"
#include "windows/editor/DiskChangeText.h"
#include "windows/editor/DocumentSave.h"
#include "windows/editor/EditorConflictResolver.h"
#include "windows/editor/HistoryKeys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace ae {

namespace {

// The archive copy's 232 bytes, as a save of it would start from, for a loose file that overrides one.
Bytes archiveCopyBytes(const ArtifactForm& form, const Tags& catalogue) {
    // Gives no bytes when there is no archive copy to show: for an archive's own artifact, for a
    // loose file that only adds one, or when the copy cannot be read.
    const TagEntry& entry = form.loaded().headerArray().entry;
    const std::int32_t row = form.loaded().headerArray().row;
    // The row was counted when the artifact was loaded, so it is checked against the catalogue's
    // present length before it serves as an index.
    if (!entry.isLocal() || row < 0 || row >= catalogue.artiHeaderLength()) {
        return {};
    }
    const TagEntry* archived = catalogue.replacedArchiveEntry(TagKind::Arti, static_cast<std::size_t>(row));
    if (archived == nullptr) {
        return {};
    }
    const Result<ArtifactData> data = readArtifactData({*archived, row}, catalogue.globals());
    if (!data) {
        return {};
    }
    // Header first and definition after it, joined into one run of bytes.
    Bytes bytes = data->header;
    bytes.insert(bytes.end(), data->definition.begin(), data->definition.end());
    return bytes;
}

} // namespace

// Makes no widgets yet: buildWindow fills ui_, and awakeFromNib makes the helpers. Until then
// bindings_ and archiveCopy_ are null, which sharedItems and differencesWindow allow for.
ArtiController::ArtiController(QString nibName, LiveCatalogue& catalogue, NotificationCenter& center,
                               UserPrompts prompts)
    : WindowController(std::move(nibName), center), prompts_(std::move(prompts)), catalogue_(catalogue),
      tagHeaders_(catalogue.tags()), saver_(catalogue), ui_(std::make_unique<Ui::Artifacts>()) {}

std::unique_ptr<QWidget> ArtiController::buildWindow() {
    auto window = std::make_unique<QMainWindow>();
    ui_->setupUi(window.get());
    // Not an owner: the window belongs to whoever takes the returned pointer.
    artiWindow = window.get();
    return window;
}

// The order matters. Notifications stop first, so none reaches a controller half taken down; then
// the helpers that refer to the window or the document go, and the window itself goes while the
// members that its controls use still exist.
ArtiController::~ArtiController() {
    notificationCenter().removeObserver(this);
    diskWatcher_.reset(); // stops watching the open artifact's file
    effectModifiers_.reset();
    // A field that loses the focus as the window goes says nothing more to the document or the marks.
    marks_.reset();
    if (bindings_) {
        // Lets go of the document while both it and the controls are still there.
        bindings_->show(nullptr);
    }
    discardWindow(); // the boxes go before the models that they show
    Log::write("Unregistering Notifications");
}

void ArtiController::awakeFromNib() {
    notificationCenter().addObserver(this, &ArtiController::LoadWindowData, kWindowOpened);
    notificationCenter().addObserver(this, &ArtiController::SaveEMData, kCloseEffectModifiers);
    connect(&catalogue_, &LiveCatalogue::changed, this, &ArtiController::catalogueChanged);

    // Made before the marks, which are built on the bindings.
    bindings_ = std::make_unique<FieldBindings>(*artiWindow, *tagHeaders_);
    connect(bindings_.get(), &FieldBindings::showArtifactsUsing, this, &ArtiController::showArtifactsUsing);
    marks_ = std::make_unique<FieldMarks>(*artiWindow, *bindings_);
    new HistoryKeys(*artiWindow, histories_); // a child of the window
    bytesView_ = new BytesView(*ui_->bytesDock, *ui_->bytesTable, *ui_->bytesFieldLabel, artiWindow);
    // The callbacks look up document_ when they are called, not now: it is null at this point, and
    // each load replaces it.
    archiveCopy_ = std::make_unique<ArchiveCopyActions>(
        ArchiveCopyActions::Window{artiWindow, prompts_, catalogue_, [this] { return document_.get(); },
                                   [this] { return artifactName(); },
                                   [this] {
                                       // The revert's question said that the edits are lost: the close
                                       // that follows must not offer to save them.
                                       showLoaded(document_->loaded());
                                       notificationCenter().postNotificationName(kWindowClosed, this);
                                       performClose();
                                   }});
    // For the watcher, values waiting in the panel count as unsaved edits too, since a reload
    // would drop them as well.
    diskWatcher_ = std::make_unique<OpenArtifactWatcher>(OpenArtifactWatcher::Window{
        artiWindow, *ui_, prompts_, catalogue_, [this] { return document_.get(); },
        [this] { return hasUnsavedEdits() || panelHoldsUntakenValues(); },
        [this] { return dropPanelValues(); }, [this](const ArtifactForm& form) { showLoaded(form); },
        [this] {
            return artifactName();
        }});
    // Selecting a control selects its bytes in the bytes view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The signal comes for the whole application, so a focus in the panel or another window is
        // passed over. The widget is null when the focus leaves the program.
        if (now != nullptr && now->window() == artiWindow) {
            if (const std::optional<FieldId> field = FieldBindings::fieldOf(now)) {
                bytesView_->selectField(*field);
            }
        }
    });
    connectActions();
    // With no stored geometry, the first call of showLoaded sizes the window instead.
    sizeToFirstArtifact_ = !EditorSettings::restoreGeometry(QStringLiteral("editor"), *artiWindow);
}

void ArtiController::connectActions() {
    ui_->actionSave->setShortcuts(QKeySequence::Save);
    ui_->actionClose->setShortcuts(QKeySequence::Close);
    // Edit > Undo and Redo act on the history of the artifact open now, and name the step they take back.
    QAction* undo = histories_.createUndoAction(artiWindow, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = histories_.createRedoAction(artiWindow, tr("&Redo"));
    redo->setObjectName(QStringLiteral("actionRedo"));
    // Starts from the platform's own keys and adds the two common ones if they are missing. Where
    // the platform has Ctrl+Y alone, the list becomes Ctrl+Y, Ctrl+Shift+Z.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redoKeys.contains(key)) {
            redoKeys << key;
        }
    }
    redo->setShortcuts(redoKeys);
    ui_->menuEdit->addAction(undo);
    ui_->menuEdit->addAction(redo);
    // The fields that no mnemonic reaches, in one step: most of the flags.
    ui_->menuEdit->addSeparator();
    ui_->actionGoToField->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    ui_->menuEdit->addAction(ui_->actionGoToField);
    // The dock's own action is used because its check mark follows the dock, even when the user
    // closes the dock by its title bar. It takes over the text, tooltip and menu place of the
    // form's action.
    QAction* showBytes = ui_->bytesDock->toggleViewAction();
    showBytes->setText(ui_->actionShowBytes->text());
    showBytes->setToolTip(ui_->actionShowBytes->toolTip());
    showBytes->setObjectName(QStringLiteral("actionShowBytesView"));
    // Inserted before the old action is removed, since that action marks the place.
    ui_->menuView->insertAction(ui_->actionShowBytes, showBytes);
    ui_->menuView->removeAction(ui_->actionShowBytes);

    // Every action runs guarded: an exception inside one must not end the program and take the edits along.
    const auto guarded = [this](const QString& doing, auto action) {
        // Copies the description and the action, because both are parameters of guarded and are
        // gone by the time the signal comes.
        return [this, doing, action] {
            runGuarded(artiWindow, prompts_, doing, action);
        };
    };
    connect(ui_->actionSave, &QAction::triggered, this,
            guarded(tr("save the artifact"), [this] { saveChanges(); }));
    connect(ui_->actionClose, &QAction::triggered, this,
            guarded(tr("close the window"), [this] { performClose(); }));
    connect(ui_->actionGoToField, &QAction::triggered, this,
            guarded(tr("go to a field"), [this] { goToField(); }));
    connect(ui_->actionShowDifferences, &QAction::triggered, this,
            guarded(tr("compare the artifact with its archive copy"),
                    [this] { archiveCopy_->showDifferencesFromArchive(); }));
    connect(ui_->actionRevertToArchive, &QAction::triggered, this,
            guarded(tr("revert the artifact"), [this] { archiveCopy_->revertToArchiveCopy(); }));
    // The buttons take their text, tooltip and enabled state from the actions, so showAvailability
    // governs the buttons as well.
    ui_->showDifferencesButton->setDefaultAction(ui_->actionShowDifferences);
    ui_->revertToArchiveButton->setDefaultAction(ui_->actionRevertToArchive);

    connect(ui_->saveChangesButton, &QPushButton::clicked, this,
            guarded(tr("save the artifact"), [this] { saveChanges(); }));
    connect(ui_->ignoreChangesButton, &QPushButton::clicked, this,
            guarded(tr("close the window"), [this] { ignoreChanges(); }));
    connect(ui_->effectModifiers, &QPushButton::clicked, this,
            guarded(tr("open the effect modifiers"), [this] { EditBonusEffectModifier(); }));
    connect(ui_->editOverrideAttackButton, &QPushButton::clicked, this, &ArtiController::EditOverrideAttack);
    ui_->editOverrideAttackButton->setEnabled(false);
    const QString noOverrideAttack = tr("Not available: the editor does not edit override attacks; the "
                                        "artifact's bytes for them are kept as they are.");
    ui_->editOverrideAttackButton->setToolTip(noOverrideAttack);
    ui_->editOverrideAttackButton->setAccessibleDescription(noOverrideAttack);
}

// Null until awakeFromNib has made the bindings.
const ReferenceListModel* ArtiController::sharedItems(TagKind kind) const {
    return bindings_ ? bindings_->sharedItems(kind) : nullptr;
}

QWidget* ArtiController::differencesWindow() const {
    return archiveCopy_ ? archiveCopy_->differencesWindow() : nullptr;
}

void ArtiController::LoadWindowData(const Notification& notification) {
    closePanel(); // its OK must never reach the artifact loaded now
    const auto headerArray = notification.objectForKey<HeaderArray>(kHeaderArrayKey);
    // Loaded into a local first, so the document on show stays whole until the result is known.
    Result<ArtifactForm> loaded = ArtifactForm::load(headerArray, tagHeaders_, tagHeaders_->globals());
    if (!loaded) {
        // On failure the views let go of the old document before it is destroyed. With no document
        // left, there are no edits to ask about when the window closes.
        bindings_->show(nullptr);
        marks_->show(nullptr);
        bytesView_->show(nullptr, {});
        document_.reset();
        showModifiedMark();
        performClose();
        // Told after the window is closed, so that the message does not hang on a window that is
        // going away.
        tell(QMessageBox::Critical, tr("Cannot Open Artifact"),
             tr("The artifact %1 cannot be opened.").arg(displayedName(headerArray.entry)),
             errorText(loaded.error()));
        return;
    }
    showLoaded(std::move(*loaded));
    diskWatcher_->noticeInWindow({});
}

// Takes the form by value on purpose: callers pass document_->loaded(), which lives in the
// document that this method destroys. A reference would dangle halfway through.
void ArtiController::showLoaded(ArtifactForm form) {
    closePanel(); // its OK belongs to the artifact as it was
    // A new document: the history of the artifact shown before ends here, and no undo reaches across a load.
    auto document = std::make_unique<ArtifactDocument>(std::move(form));
    // The window as the context: the connection goes with it, when the document outlives it.
    connect(document.get(), &ArtifactDocument::modifiedChanged, artiWindow, [this] {
        showModifiedMark();
        emit editsChanged();
    });
    connect(document.get(), &ArtifactDocument::fieldChanged, artiWindow, [this] { emit editsChanged(); });
    // The old document's history needs no removal here: a QUndoStack leaves its group when it is
    // destroyed.
    histories_.addStack(&document->history());
    histories_.setActiveStack(&document->history());
    // Bindings, marks and bytes view move to the new document while the old one still exists;
    // replacing document_ first would leave them pointing at freed memory.
    bindings_->show(document.get());
    marks_->show(document.get());
    // The archive copy is read when the view asks for it, not at each load. The captured pointer
    // is good until the next show, which brings a new function with it.
    bytesView_->show(document.get(), [this, shown = document.get()] {
        return archiveCopyBytes(shown->loaded(), *tagHeaders_);
    });
    document_ = std::move(document); // the old document, and its history, go now
    showTitleAndSource();
    showModifiedMark();
    diskWatcher_->documentShown();
    emit editsChanged();
    // The exchange makes this happen once; later artifacts leave the window at the size that the
    // user gave it.
    if (std::exchange(sizeToFirstArtifact_, false)) {
        // A window never placed before takes the room that its first artifact's texts want, within the
        // screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ScreenFit::resizeWithinScreen(*artiWindow, artiWindow->sizeHint());
    }
}

void ArtiController::showModifiedMark() {
    artiWindow->setWindowModified(hasUnsavedEdits());
}

void ArtiController::showTitleAndSource() {
    const ArtifactForm& form = document_->loaded();
    const TagEntry& entry = form.loaded().headerArray().entry;
    // Qt shows the modified mark where "[*]" stands: "Ember Lantern (aaaa)[*]" reads "Ember
    // Lantern (aaaa)*" while there are edits. Without it setWindowModified would have no place for
    // the mark.
    artiWindow->setWindowTitle(fromLatin1(form.loaded().windowTitle()) + QStringLiteral("[*]"));
    ui_->sourceLabel->setText(tr("From %1").arg(displayedSource(entry, tagHeaders_->globals())));
    // Done at each load, because a first save turns an archive's artifact into a loose one and so
    // changes what these actions can do.
    archiveCopy_->showAvailability(*ui_->actionShowDifferences, *ui_->actionRevertToArchive);
}

bool ArtiController::hasUnsavedEdits() const {
    return document_ && document_->isModified();
}

// The panel is made on its first use, so null means that nothing is waiting in it.
bool ArtiController::panelHoldsUntakenValues() const {
    return effectModifiers_ && effectModifiers_->holdsUntakenValues();
}

// True means that the caller may go on, with nothing left waiting in the panel; false, that the
// user cancelled or that the panel did not take its values.
bool ArtiController::settlePanelValues() {
    if (!panelHoldsUntakenValues()) {
        return true;
    }
    const QMessageBox::StandardButton answer = prompts_.ask(
        artiWindow,
        {tr("Effect Modifiers Not Applied"),
         tr("The effect modifiers panel of %1 holds values that OK has not taken.").arg(artifactName()),
         tr("Apply Panel Values takes them into the artifact, as OK does. Discard closes the panel "
            "without them."),
         QMessageBox::Apply | QMessageBox::Discard | QMessageBox::Cancel,
         QMessageBox::Apply,
         {{QMessageBox::Apply, tr("&Apply Panel Values")}}});
    switch (answer) {
    case QMessageBox::Apply:
        // OK can refuse the values. Its false is passed on, so that a save or a close stops and
        // the user can correct them.
        return effectModifiers_->OK();
    case QMessageBox::Discard:
        closePanel();
        return true;
    default:
        return false;
    }
}

// Takes the name from the window's title, so it is right only after showTitleAndSource has run for
// the artifact.
QString ArtiController::artifactName() const {
    return artiWindow->windowTitle().remove(QStringLiteral("[*]"));
}

// LoadWindowData calls this after closing the window, and a hidden window is not made the parent
// of the message.
void ArtiController::tell(QMessageBox::Icon icon, const QString& title, const QString& text,
                          const QString& details) {
    prompts_.tell(artiWindow->isVisible() ? artiWindow : nullptr, {icon, title, text, details});
}

// True lets saveChanges and settleUnsavedEdits go on to close: the artifact was saved, or none is
// open. Each other end gives false and keeps the window, including a reload, after which the user
// has yet to see what the disk held.
bool ArtiController::saveEdits() {
    if (!document_) {
        return true;
    }
    // Before the save, so that values applied from the panel are part of what is written.
    if (!settlePanelValues()) {
        return false;
    }
    const Globals& globals = tagHeaders_->globals();
    EditorConflictResolver resolver(*artiWindow, prompts_, globals, artifactName());
    AskingSaveLock lock(artiWindow, prompts_, globals, artifactName());
    // Showing the written form replaces document_, which destroys the document that was passed in.
    // Keep no reference to it past this call.
    DocumentSave::End end = saver_.save(*document_, lock, resolver,
                                        [this](ArtifactForm written) { showLoaded(std::move(written)); });
    switch (end.kind) {
    case DocumentSave::End::Kind::Saved:
        notificationCenter().postNotificationName(kWindowClosed, this);
        return true;
    case DocumentSave::End::Kind::Refused:
        showRefusal(end.errors);
        return false;
    case DocumentSave::End::Kind::Failed:
        // An empty message means that there is nothing to tell, and the save ends quietly.
        if (!end.error.message.empty()) {
            tell(QMessageBox::Critical, tr("Save Failed"),
                 tr("%1 was not saved. Your changes are still in the window.").arg(artifactName()),
                 errorText(end.error));
        }
        return false;
    case DocumentSave::End::Kind::Reload:
        // The version on disk replaces the document, and the edits go with their history.
        showLoaded(std::move(*end.theirs));
        return false;
    case DocumentSave::End::Kind::ReloadAsListed:
        diskWatcher_->reloadAsListedNow();
        return false;
    case DocumentSave::End::Kind::Kept:
        return false;
    }
    return false;
}

// Takes the errors by value, since it rewrites some of their texts before showing them.
void ArtiController::showRefusal(std::vector<FieldError> errors) {
    for (FieldError& error : errors) {
        // Only a reference field can have a typed text that fits no entry. For those the bindings
        // may know a closer reason than the document does; the other errors stay as they came.
        if (const std::optional<FieldId> named = fieldNamed(error.field);
            named && field(*named).kind == FieldKind::Reference) {
            if (const std::optional<QString> why = bindings_->typedReferenceProblem(*named)) {
                error.problem = why->toStdString(); // the window's own text, in the user's language
                error.problemTemplate = nullptr;
            }
        }
    }
    marks_->markRefused();
    tell(QMessageBox::Warning, tr("Not Saved"),
         tr("%1 cannot be saved with these values:").arg(artifactName()),
         describeFieldErrors(*artiWindow, errors));
    // Comes after the message, so that the message does not take the focus away again.
    focusFirstError(*artiWindow, errors);
}

// The boxes follow the catalogue before the watcher looks at the disk, because the watcher may
// load the artifact anew and would then fill boxes that still list the old entries.
void ArtiController::catalogueChanged(const CatalogueChange& change) {
    if (artiWindow == nullptr) {
        return;
    }
    bindings_->catalogueChanged(change);
    // After the boxes: the document's choices follow the catalogue first.
    if (saver_.catchingUpUnderLock()) {
        // A save is holding the install lock, and the watcher may have to ask the user something.
        // Queued, its check waits for the event loop instead of running inside the save.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Tested again, because the window may have closed between the queuing and the
                // call. If the controller itself is gone, Qt drops the call.
                if (artiWindow != nullptr && diskWatcher_) {
                    diskWatcher_->diskMayHaveChanged();
                }
            },
            Qt::QueuedConnection);
    } else {
        diskWatcher_->diskMayHaveChanged();
    }
}

// Closes only after a save that worked. By then the saved form is a fresh document without edits,
// so the close has nothing left to ask.
void ArtiController::saveChanges() {
    if (saveEdits()) {
        performClose();
    }
}

// Shows the artifact again as it was loaded, which also closes the panel; otherwise performClose
// would ask about the very edits that the user chose to ignore.
void ArtiController::ignoreChanges() {
    if (document_) {
        showLoaded(document_->loaded()); // the edits go, with their history
    }
    performClose();
}

// Only asks. The panel is left as it is, and the reload that follows closes it through showLoaded;
// after Cancel the typed values are still there.
bool ArtiController::dropPanelValues() {
    if (!panelHoldsUntakenValues()) {
        return true;
    }
    // Applied first, they would go with the other edits that the reload drops: only Discard or Cancel.
    const QMessageBox::StandardButton answer = prompts_.ask(
        artiWindow,
        {tr("Effect Modifiers Not Applied"),
         tr("The effect modifiers panel of %1 holds values that OK has not taken.").arg(artifactName()),
         tr("Reloading drops them with your other changes."), QMessageBox::Discard | QMessageBox::Cancel,
         QMessageBox::Cancel});
    return answer == QMessageBox::Discard;
}

// Used before anything that would lose the edits. True means that none are left, saved or
// discarded; false, that the caller must stop.
bool ArtiController::settleUnsavedEdits(const QString& details) {
    if (!settlePanelValues()) {
        return false;
    }
    // Looked at after the panel is settled, since values applied from it may be the document's
    // first change.
    if (!hasUnsavedEdits()) {
        return true;
    }
    const QMessageBox::StandardButton answer = prompts_.ask(
        artiWindow, {tr("Unsaved Changes"), tr("Do you want to save the changes to %1?").arg(artifactName()),
                     details.isEmpty() ? tr("Your changes are lost if you don't save them.") : details,
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save});
    switch (answer) {
    case QMessageBox::Save:
        return saveEdits();
    case QMessageBox::Discard:
        // Puts the loaded values back instead of just returning, so hasUnsavedEdits is false for
        // whatever the caller does next.
        showLoaded(document_->loaded());
        return true;
    default:
        return false;
    }
}

bool ArtiController::eventFilter(QObject* watched, QEvent* event) {
    // Escape that no control took closes the window, as Close does: a box's list, or its list of suggestions,
    // takes the key first and closes. Not a shortcut, which would reach past such a list.
    if (watched == artiWindow && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // With a modifier, as in Shift+Escape, the key goes on to the base class.
        if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
            runGuarded(artiWindow, prompts_, tr("close the window"), [this] { performClose(); });
            return true;
        }
    }
    return WindowController::eventFilter(watched, event);
}

// False keeps the window open: the user cancelled, or the save failed or ended in a reload.
bool ArtiController::windowShouldClose() {
    return settleUnsavedEdits();
}

void ArtiController::windowWillClose() {
    EditorSettings::saveGeometry(QStringLiteral("editor"), *artiWindow);
    // Nothing is asked here; windowShouldClose is where values waiting in the panel are settled.
    closePanel();
    if (diskWatcher_) {
        diskWatcher_->stopWatching();
    }
}

// Cancels the panel but keeps the object, which EditBonusEffectModifier shows again for the next
// artifact.
void ArtiController::closePanel() {
    if (effectModifiers_) {
        effectModifiers_->Cancel();
    }
}

void ArtiController::EditBonusEffectModifier() {
    if (!document_) {
        return;
    }
    if (!effectModifiers_) {
        effectModifiers_ = std::make_unique<EffectModifiers>(QStringLiteral("EffectModifiers"),
                                                             notificationCenter(), prompts_);
        // The window is the context, so the connection ends with it.
        connect(effectModifiers_.get(), &EffectModifiers::typedTextsChanged, artiWindow,
                [this] { emit editsChanged(); });
    }
    if (panelHoldsUntakenValues()) {
        effectModifiers_->showWindow(); // to the front as it is: filling it again would drop what was typed
        return;
    }
    effectModifiers_->showWindow();
    // Sends the block as edited so far, not as loaded, so values taken by an earlier OK show again
    // when the panel is reopened.
    notificationCenter().postNotificationName(
        kOpenEffectModifiers, this,
        {{kModifierDataKey, QVariant::fromValue(document_->edited().modifierBlock())},
         {kArtiWindowKey, QVariant::fromValue(static_cast<QWidget*>(artiWindow))}});
}

void ArtiController::SaveEMData(const Notification& notification) {
    const auto block = notification.objectForKey<Bytes>(kModifierDataKey);
    // The document may be gone by now, as after a load that failed; the block then has nowhere to
    // go and is dropped.
    if (document_) {
        document_->setModifierBlock(block);
    }
}

void ArtiController::EditOverrideAttack() {}

void ArtiController::goToField() {
    std::vector<GoToFieldDialog::Target> targets;
    for (const Field& named : kFields) {
        // Leaves out what cannot be edited, and the modifiers, which have their own panel.
        if (!named.editable || named.kind == FieldKind::Modifier || named.kind == FieldKind::ModifierBlock) {
            continue;
        }
        const std::string name(named.name);
        QWidget* control = controlOfField(*artiWindow, name);
        // A field without a control in this window, or with a disabled one, is not offered, as it
        // could not take the focus.
        if (control != nullptr && control->isEnabled()) {
            targets.push_back({controlLabel(*artiWindow, name), control});
        }
    }
    auto* dialog = new GoToFieldDialog(std::move(targets), artiWindow);
    // Qt puts this deletion off to the event loop, so the accepted handler can still read the
    // choice from the dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        QWidget* control = dialog->chosen();
        if (control == nullptr) {
            return;
        }
        artiWindow->activateWindow(); // where the system leaves the activation to the program
        control->setFocus(Qt::ShortcutFocusReason);
        // Setting the focus from code does not scroll, so a field further down would get the focus
        // unseen.
        ui_->editorScrollArea->ensureWidgetVisible(control);
        // A box that is not editable has no line edit; it gets the focus and nothing is selected.
        if (auto* box = qobject_cast<QComboBox*>(control); box != nullptr && box->lineEdit() != nullptr) {
            box->lineEdit()->selectAll();
        } else if (auto* line = qobject_cast<QLineEdit*>(control); line != nullptr) {
            line->selectAll();
        }
    });
    // Returns at once, with the dialog still open, so the choice is handled in the accepted signal
    // and not after this line.
    dialog->open();
}

} // namespace ae
