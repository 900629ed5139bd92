/*
 * Runs the artifact editor: a notification hands it an artifact, which becomes a form whose values
 * fill the window's controls, and a save reads the controls back into a copy of that form. The
 * form keeps the control values as loaded, so that a save can tell the user's edits from changes
 * another program made. When the catalogue changes, the boxes' choices are captured first and
 * restored afterwards, and the open file is compared with the disk. The window's modified mark is
 * the one record of unsaved edits, and code that closes the window on purpose clears it first.
 * Saving and reverting hold the install lock just for one attempt and start over after a question.
 */
#include "ArtiController.h"

#include "ArchiveDifferencesDialog.h"
#include "ControlNames.h"
#include "DiskChangeText.h"
#include "EntryDisplay.h"
#include "GuardedAction.h"
#include "WindowNotifications.h"
#include "artifact/ArchiveCopy.h"
#include "install/Log.h"
#include "ui_Artifacts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>

namespace ae {

namespace {

// Ends the message of a failed move and is what isNoTrashError() looks for, so it must stay the
// last part of that message.
constexpr const char* kNoTrashText = "no trash to move it to";

// Moves a reverted loose file to the system's trash, so that the revert can be taken back there.
Status moveToTrash(const std::string& path) {
    // The path is held as the file system's own bytes; decodeName() turns them into the QString
    // that Qt's file functions take.
    if (!QFile::moveToTrash(QFile::decodeName(path.c_str()))) {
        return Error{"Could not move " + path + " to the trash: " + kNoTrashText};
    }
    return {};
}

// Tells a failed move to the trash from other errors by the end of the message. Text added after
// it on the way up would make revertToArchiveCopy() report a plain failure instead of offering to
// remove the file for good.
bool isNoTrashError(const Error& error) {
    return error.message.ends_with(kNoTrashText);
}

// A box of this many items or fewer drops down all of them; a longer one keeps the nib's row count.
constexpr int kAllItemsShownUpTo = 19;

// Byte for character: the byte 0xE9 becomes U+00E9, and toLatin1() makes the same byte of it
// again. Text from the form therefore passes through a control unchanged.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A typed character beyond U+00FF has no Latin-1 byte, so it does not survive this conversion.
std::string toLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

// Off leaves the switch and shares the return at the end, which also serves a value outside the
// enumeration.
Qt::CheckState toQt(CheckState state) {
    switch (state) {
    case CheckState::On:
        return Qt::Checked;
    case CheckState::Mixed:
        return Qt::PartiallyChecked;
    case CheckState::Off:
        break;
    }
    return Qt::Unchecked;
}

// The reverse of toQt(). Mixed has to survive the round trip, or a box left alone would count as
// changed.
CheckState fromQt(Qt::CheckState state) {
    switch (state) {
    case Qt::Checked:
        return CheckState::On;
    case Qt::PartiallyChecked:
        return CheckState::Mixed;
    case Qt::Unchecked:
        break;
    }
    return CheckState::Off;
}

// The item whose text a box shows: the current item while the text is its own, else the first item of that
// text (exactly, then in any case); kNoSelection for a text that names no item.
int shownItem(const QComboBox& box) {
    const QString text = box.currentText().trimmed();
    // The current index goes first because names can repeat. With "Fist" as items 3 and 7 and item
    // 7 current, this returns 7, while findText() below would give 3 and silently change the
    // reference.
    if (box.currentIndex() >= 0 && box.itemText(box.currentIndex()) == text) {
        return box.currentIndex();
    }
    if (const int exact = box.findText(text); exact >= 0) {
        return exact;
    }
    // MatchFixedString ignores case unless MatchCaseSensitive is added, so "fist" finds "Fist"
    // when no item is spelled exactly that way.
    const int anyCase = box.findText(text, Qt::MatchFixedString);
    return anyCase >= 0 ? anyCase : ReferenceBox::kNoSelection;
}

// A box finds its items by any part of their names, in any case, and never takes typed text as an item.
void setUpReferenceBox(QComboBox& box, QAbstractItemModel& items) {
    // Without NoInsert, pressing Return on typed text would make the box try to add it to its
    // model, which lists tags.
    box.setInsertPolicy(QComboBox::NoInsert);
    box.setModel(&items);
    // The box is the completer's parent and deletes it. The completer reads the same model as the
    // box, so the extra item for an unknown tag is offered too.
    auto* completer = new QCompleter(&items, &box);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(12);
    box.setCompleter(completer);
}

} // namespace

// tagHeaders_ is taken once here and read again after applyPendingChanges() without another call
// of tags(). The window's controls exist only after buildWindow() has run.
ArtiController::ArtiController(QString nibName, LiveCatalogue& catalogue, NotificationCenter& center,
                               UserPrompts prompts)
    : WindowController(std::move(nibName), center), prompts_(std::move(prompts)), catalogue_(catalogue),
      tagHeaders_(catalogue.tags()), ui_(std::make_unique<Ui::Artifacts>()) {}

std::unique_ptr<QWidget> ArtiController::buildWindow() {
    auto window = std::make_unique<QMainWindow>();
    ui_->setupUi(window.get());
    // A plain pointer for use in the methods; the returned unique_ptr owns the window.
    artiWindow = window.get();
    // The position in this list is the number of the Reference value, which the methods cast to an
    // index. A box moved here would show and save another field's tag.
    referenceBoxes_ = {ui_->collection, ui_->monsterRestrictionTag, ui_->monsterOverrideTag, ui_->projectile,
                       ui_->specialAbility}; // in the order of Reference
    // The position is the bit number given to check() and setCheck(): remembersChargeCount is the
    // fourth entry, so it shows bit 3. A new order here would write the flags to the wrong bits.
    flagBoxes_ = {ui_->overridesOwnerAttack,
                  ui_->vanishesAfterLastCharge,
                  ui_->overridesOwnerMonster,
                  ui_->remembersChargeCount,
                  ui_->onlyRestrictedMonsterOverrides,
                  ui_->cannotBeHolstered,
                  ui_->cannotBeDiscarded,
                  ui_->vanishesAfterTimePeriod,
                  ui_->restrictedByMonsterCollection,
                  ui_->useOriginalDeathProjectile,
                  ui_->notDroppedOnDeath,
                  ui_->displayChargesAsPercentage,
                  ui_->slowsMonsterSpeed,
                  ui_->altersMonsterYaw,
                  ui_->monsterAttacksDontUseCharges}; // by flag bit
    return window;
}

// Stops the incoming calls first, then takes down the panel, then the window. The models are
// members of this class, so they still exist while the window goes, and are destroyed after this
// body ends.
ArtiController::~ArtiController() {
    notificationCenter().removeObserver(this);
    if (!watchedFile_.empty()) {
        catalogue_.unwatchFile(watchedFile_);
    }
    effectModifiers_.reset();
    discardWindow(); // the boxes go before the models that they show
    Log::write("Unregistering Notifications");
}

// Wires up a window that buildWindow() has made, since it needs the box lists filled there. The
// two catalogue signals work as a pair: aboutToChange saves the choices while the old item numbers
// still hold, and changed puts them back into the new lists.
void ArtiController::awakeFromNib() {
    notificationCenter().addObserver(this, &ArtiController::LoadWindowData, kWindowOpened);
    notificationCenter().addObserver(this, &ArtiController::SaveEMData, kCloseEffectModifiers);
    connect(&catalogue_, &LiveCatalogue::aboutToChange, this, &ArtiController::captureChoices);
    connect(&catalogue_, &LiveCatalogue::changed, this, &ArtiController::catalogueChanged);
    connect(&catalogue_, &LiveCatalogue::watchedFileChanged, this, &ArtiController::watchedFileChanged);

    // The names of each kind are listed once, when the window is built; opening an artifact only selects, and
    // only a change of the catalogue on disk lists a kind again.
    for (TagKind kind : kAllTagKinds) {
        // The place of TagKind::Arti stays null, because no box refers to an artifact;
        // catalogueChanged() skips it for that reason.
        if (kind != TagKind::Arti) {
            sharedItems_[kindIndex(kind)] = std::make_unique<ReferenceListModel>(*tagHeaders_, kind);
        }
    }
    noTagItems_ = std::make_unique<ReferenceListModel>(*tagHeaders_, std::nullopt);
    for (const ReferenceField& field : kReferenceFields) {
        const auto index = static_cast<std::size_t>(field.reference);
        // Boxes of the same kind share one list of names, while each has a model of its own on
        // top. The extra item for an unknown tag belongs to that model, so it shows up in one box
        // and not in the others.
        boxItems_[index] = std::make_unique<ReferenceBoxModel>(*sharedItems_[kindIndex(field.kind)]);
        QComboBox& box = *referenceBoxes_[index];
        // Kept before showForm() or restoreChoices() overwrites it, so that a box whose list grows
        // long again gets its nib value back.
        nibVisibleItems_[index] = box.maxVisibleItems();
        setUpReferenceBox(box, *boxItems_[index]);
        // Both signals are needed: choosing an item changes the index, while typing may change
        // nothing but the text.
        connect(&box, &QComboBox::currentIndexChanged, this, &ArtiController::controlChanged);
        connect(&box, &QComboBox::editTextChanged, this, &ArtiController::controlChanged);
    }
    // Its list is built without a tag kind. The box is not connected to controlChanged() and
    // takeControlValues() does not read it, so a choice here neither marks the window nor reaches
    // the form.
    ui_->inventorySequence->setModel(noTagItems_.get());
    ui_->inventorySequence->setMaxVisibleItems(1);
    for (QCheckBox* box : flagBoxes_) {
        connect(box, &QCheckBox::stateChanged, this, &ArtiController::controlChanged);
    }
    for (QLineEdit* field :
         {ui_->initialCharges, ui_->initialCharges_To, ui_->vanishesAfterTimePeriod_Seconds}) {
        connect(field, &QLineEdit::textChanged, this, &ArtiController::controlChanged);
    }
    connectActions();
}

void ArtiController::connectActions() {
    ui_->actionSave->setShortcuts(QKeySequence::Save);
    ui_->actionClose->setShortcuts(QKeySequence::Close);
    // A QAction answers its shortcut only when it belongs to a widget; adding the actions to the
    // window gives Save and Close their keys.
    artiWindow->addActions(
        {ui_->actionSave, ui_->actionClose, ui_->actionShowDifferences, ui_->actionRevertToArchive});
    // Every action runs guarded: an exception inside one must not end the program and take the edits along.
    const auto guarded = [this](const QString& doing, void (ArtiController::*action)()) {
        // The text and the method pointer are copied into the closure, because it runs long after
        // the call of guarded() that made it.
        return [this, doing, action] {
            runGuarded(artiWindow, prompts_, doing, [&] { (this->*action)(); });
        };
    };
    connect(ui_->actionSave, &QAction::triggered, this,
            guarded(QStringLiteral("save the artifact"), &ArtiController::saveChanges));
    connect(ui_->actionClose, &QAction::triggered, this, [this] {
        runGuarded(artiWindow, prompts_, QStringLiteral("close the window"), [this] { performClose(); });
    });
    connect(ui_->actionShowDifferences, &QAction::triggered, this,
            guarded(QStringLiteral("compare the artifact with its archive copy"),
                    &ArtiController::showDifferencesFromArchive));
    connect(ui_->actionRevertToArchive, &QAction::triggered, this,
            guarded(QStringLiteral("revert the artifact"), &ArtiController::revertToArchiveCopy));
    // The default action gives the button its text, its enabled state and its click, so showForm()
    // has to switch only the action.
    ui_->showDifferencesButton->setDefaultAction(ui_->actionShowDifferences);
    ui_->revertToArchiveButton->setDefaultAction(ui_->actionRevertToArchive);

    connect(ui_->saveChangesButton, &QPushButton::clicked, this,
            guarded(QStringLiteral("save the artifact"), &ArtiController::saveChanges));
    connect(ui_->ignoreChangesButton, &QPushButton::clicked, this,
            guarded(QStringLiteral("close the window"), &ArtiController::ignoreChanges));
    connect(ui_->editBonusEffectModifierButton, &QPushButton::clicked, this,
            guarded(QStringLiteral("open the effect modifiers"), &ArtiController::EditBonusEffectModifier));
    connect(ui_->editOverrideAttackButton, &QPushButton::clicked, this, &ArtiController::EditOverrideAttack);
    ui_->editOverrideAttackButton->setEnabled(false);

    connect(ui_->reloadFromDiskButton, &QPushButton::clicked, this,
            guarded(QStringLiteral("reload the artifact"), &ArtiController::reloadFromDisk));
    // Keeping the edits does no more than hide the bar. The next save checks the disk by itself
    // and asks there if the file differs.
    connect(ui_->keepMyEditsButton, &QPushButton::clicked, this, &ArtiController::hideDiskChangeBar);
    connect(ui_->showDiskChangesButton, &QPushButton::clicked, this,
            guarded(QStringLiteral("list the changes on disk"), &ArtiController::showDiskChanges));
}

const ReferenceListModel* ArtiController::sharedItems(TagKind kind) const {
    return sharedItems_[kindIndex(kind)].get();
}

QWidget* ArtiController::differencesWindow() const {
    return differences_;
}

// Handles kWindowOpened, whose data carry the catalogue entry and its row. It replaces the open
// form without asking, so unsaved edits must be settled by the sender beforehand.
void ArtiController::LoadWindowData(const Notification& notification) {
    closePanel(); // its OK must never reach the artifact loaded now
    const auto headerArray = notification.objectForKey<HeaderArray>(kHeaderArrayKey);
    Result<ArtifactForm> loaded = ArtifactForm::load(headerArray, tagHeaders_, tagHeaders_->globals());
    if (!loaded) {
        // Form and modified mark go before performClose(): with the mark still set,
        // windowShouldClose() would ask about saving an artifact that is no longer there.
        form_.reset();
        artiWindow->setWindowModified(false);
        performClose();
        // Told after the close, so that tell() finds the window hidden and gives the message no
        // parent.
        tell(QMessageBox::Critical, QStringLiteral("Cannot Open Artifact"),
             QStringLiteral("The artifact %1 cannot be opened.").arg(displayedName(headerArray.entry)),
             messageText(loaded.error().message));
        return;
    }
    showLoaded(std::move(*loaded));
    // Clears a notice about the artifact shown before, which would read as if it were about this
    // one.
    noticeInWindow({});
}

// Writes the form's values into the controls. loading_ is set throughout, because each setter may
// send the signals that lead to controlChanged() and would mark a freshly loaded artifact as
// modified.
void ArtiController::showForm(const ArtifactForm& form) {
    loading_ = true;
    for (const ReferenceField& field : kReferenceFields) {
        const auto index = static_cast<std::size_t>(field.reference);
        const ReferenceBox& reference = form.referenceBox(field.reference);
        QComboBox& box = *referenceBoxes_[index];
        // The extra item has to be in the list before the index is set, as the selected index may
        // be that very item. Without an unknown tag, nullopt takes away the one left by the last
        // artifact.
        boxItems_[index]->setUnknownItem(
            reference.unknownTagId() ? std::optional(latin1(reference.itemText(reference.unknownItemIndex())))
                                     : std::nullopt);
        box.setCurrentIndex(reference.selectedIndex());
        box.setEditText(box.itemText(reference.selectedIndex())); // typed text of the last artifact goes
        // A box of 12 items drops down all 12; one of 40 gets the nib's number of rows and
        // scrolls.
        box.setMaxVisibleItems(box.count() <= kAllItemsShownUpTo ? box.count() : nibVisibleItems_[index]);
    }
    ui_->inventorySequence->setCurrentIndex(0);
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        flagBoxes_[bit]->setCheckState(toQt(form.check(bit)));
    }
    ui_->initialCharges->setText(latin1(form.text(Number::InitialCharges)));
    ui_->initialCharges_To->setText(latin1(form.text(Number::InitialChargesTo)));
    ui_->vanishesAfterTimePeriod_Seconds->setText(latin1(form.text(Number::VanishSeconds)));

    const TagEntry& entry = form.headerArray().entry;
    // Qt shows an asterisk at "[*]" while the window is modified and nothing otherwise;
    // artifactName() strips the marker again.
    artiWindow->setWindowTitle(latin1(form.windowTitle()) + QStringLiteral("[*]"));
    ui_->sourceLabel->setText(QStringLiteral("From %1").arg(displayedSource(entry, tagHeaders_->globals())));
    // Comparing and reverting start from a loose file, so both are off for an artifact that comes
    // from the archive.
    ui_->actionShowDifferences->setEnabled(entry.isLocal());
    ui_->actionRevertToArchive->setEnabled(entry.isLocal());
    artiWindow->setWindowModified(false);
    loading_ = false;
}

// The counterpart of showForm(). It writes into the form it is given and leaves form_ alone, so
// that the values as loaded stay at hand for comparing. Text that names no item selects
// kNoSelection.
void ArtiController::takeControlValues(ArtifactForm& form) const {
    for (const ReferenceField& field : kReferenceFields) {
        form.referenceBox(field.reference)
            .select(shownItem(*referenceBoxes_[static_cast<std::size_t>(field.reference)]));
    }
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        form.setCheck(bit, fromQt(flagBoxes_[bit]->checkState()));
    }
    form.setText(Number::InitialCharges, toLatin1(ui_->initialCharges->text()));
    form.setText(Number::InitialChargesTo, toLatin1(ui_->initialCharges_To->text()));
    form.setText(Number::VanishSeconds, toLatin1(ui_->vanishesAfterTimePeriod_Seconds->text()));
}

void ArtiController::controlChanged() {
    // Changes made by the code itself, and changes while no artifact is open, are not edits.
    if (!loading_ && form_) {
        artiWindow->setWindowModified(true);
    }
}

bool ArtiController::hasUnsavedEdits() const {
    // The null test covers the time before the window is built, when there can be no edits.
    return artiWindow != nullptr && artiWindow->isWindowModified();
}

QString ArtiController::artifactName() const {
    return artiWindow->windowTitle().remove(QStringLiteral("[*]"));
}

void ArtiController::tell(QMessageBox::Icon icon, const QString& title, const QString& text,
                          const QString& details) {
    // A hidden window is not used as parent; the message then stands by itself.
    prompts_.tell(artiWindow->isVisible() ? artiWindow : nullptr, {icon, title, text, details});
}

// Returns true when the edits are on disk or no artifact is open, and false when the user must go
// on editing, has cancelled or has chosen to reload. Callers close the window or move on only
// after true.
bool ArtiController::saveEdits() {
    if (!form_) {
        return true;
    }
    // Works on a copy: a refused or failed save leaves form_ as it was, and form_ is also the base
    // against which the user's edits are told apart from those on disk.
    ArtifactForm edited = *form_;
    takeControlValues(edited);
    if (const std::vector<FieldError> errors = edited.validate(); !errors.empty()) {
        tell(QMessageBox::Warning, QStringLiteral("Not Saved"),
             QStringLiteral("%1 cannot be saved with these values:").arg(artifactName()),
             describeFieldErrors(*artiWindow, errors));
        // Comes after the message, so that the focus ends up in the field to correct once the
        // message is gone.
        focusFirstError(*artiWindow, errors);
        return false;
    }
    const Globals& globals = tagHeaders_->globals();
    // Each pass takes the lock, checks the disk and writes; a question about what it found waits with the
    // lock released, and the pass after the answer checks again.
    for (;;) {
        Result<SaveOutcome> outcome = [&]() -> Result<SaveOutcome> {
            // The lock is local to this lambda, so it is released as soon as the outcome is known
            // and no prompt below keeps other programs waiting.
            std::optional<InstallLock> lock = lockInstall();
            if (!lock) {
                // The empty error stands for a lock the user gave up on or was already told about;
                // the test for an empty message below keeps a second message from appearing.
                return Error{};
            }
            return edited.saveChecked(globals, *lock);
        }();
        if (!outcome) {
            if (!outcome.error().message.empty()) {
                tell(QMessageBox::Critical, QStringLiteral("Save Failed"),
                     QStringLiteral("%1 was not saved. Your changes are still in the window.")
                         .arg(artifactName()),
                     messageText(outcome.error().message));
            }
            return false;
        }
        if (const SavedFile* saved = std::get_if<SavedFile>(&*outcome)) {
            // Only what this save changed is read again: the file written, under the name the catalogue has.
            const std::string& listedAs = edited.loadedFile().path;
            catalogue_.noteOwnWrite(TagKind::Arti, saved->path);
            // When the save went to another path than the one loaded, the catalogue has to look at
            // both: the new file appears, and the entry under the old name may have changed. An
            // artifact without a loose file has no old path to note.
            if (!listedAs.empty() && listedAs != saved->path) {
                catalogue_.noteOwnWrite(TagKind::Arti, listedAs);
            }
            break;
        }
        const DiskConflict& conflict = std::get<DiskConflict>(*outcome);
        if (conflict.kind == DiskConflict::Kind::Changed) {
            // Reads the other program's version once, for the question, for merging and for
            // reloading alike.
            Result<ArtifactForm> theirs = form_->loadedFrom(conflict.path);
            if (!theirs) {
                tell(QMessageBox::Critical, QStringLiteral("Save Failed"),
                     QStringLiteral("%1 was not saved: its file changed and cannot be read now.")
                         .arg(artifactName()),
                     messageText(theirs.error().message));
                return false;
            }
            const QMessageBox::StandardButton answer = prompts_.ask(
                artiWindow, changedOnDiskQuestion(*artiWindow, artifactName(), *form_, edited, *theirs));
            if (answer == kApplyMyChanges) {
                // Three versions meet here: form_ as loaded, the user's values, and the file as it
                // is now. If the charges were 5 when loaded, the user typed 8 and the other
                // program changed only a flag, the result has 8 and the new flag.
                edited = ArtifactForm::withEditsOnto(*form_, edited, std::move(*theirs));
            } else if (answer == kOverwrite) {
                // Accepts just the contents found by this pass. If the file changes again while
                // the question is open, the next pass reports a new conflict instead of
                // overwriting unseen data.
                edited.expectOnDisk(conflict.found);
            } else {
                if (answer == kReload) {
                    showLoaded(std::move(*theirs));
                }
                return false;
            }
            continue;
        }
        const QMessageBox::StandardButton answer =
            prompts_.ask(artiWindow, fileGoneQuestion(artifactName(), conflict, globals));
        if (answer == kSaveAsNewFile) {
            // Only changes where the form will be written; the file itself is made by the next
            // pass, under a new lock.
            edited.saveToNewFile();
            continue;
        }
        if (answer == kReload) {
            reloadAsListedNow();
        }
        return false;
    }
    // The mark goes before the notification, because its receivers may make the catalogue change.
    // checkOpenArtifactOnDisk() would then take the saved values for unsaved edits and put up the
    // bar.
    artiWindow->setWindowModified(false);
    notificationCenter().postNotificationName(kWindowClosed, this);
    return true;
}

// The common path for showing a form that loaded well. The controls are filled before the form is
// moved into form_, and the watch comes last since it takes its path from form_.
void ArtiController::showLoaded(ArtifactForm form) {
    closePanel(); // its OK belongs to the artifact as it was
    showForm(form);
    form_ = std::move(form);
    hideDiskChangeBar();
    watchLoadedFile();
}

void ArtiController::watchLoadedFile() {
    // The conditional gives a string value, not a reference into form_; the reference keeps that
    // copy alive to the end of the method. An empty path means there is no file to watch.
    const std::string& path = form_ ? form_->loadedFile().path : std::string();
    if (path == watchedFile_) {
        return;
    }
    if (!watchedFile_.empty()) {
        catalogue_.unwatchFile(watchedFile_);
    }
    watchedFile_ = path;
    if (!watchedFile_.empty()) {
        catalogue_.watchFile(watchedFile_); // a write in place tells no folder
    }
}

// Notes what each box shows before the lists change, since an item number means nothing in the new
// list. A picked item is kept as its TagId; text that names no item is kept as typed.
void ArtiController::captureChoices() {
    if (!form_ || artiWindow == nullptr) {
        return;
    }
    for (const ReferenceField& field : kReferenceFields) {
        const auto index = static_cast<std::size_t>(field.reference);
        const QComboBox& box = *referenceBoxes_[index];
        const int item = shownItem(box);
        choices_[index] = item == ReferenceBox::kNoSelection
                              ? BoxChoice{std::nullopt, box.currentText()}
                              : BoxChoice{form_->referenceBox(field.reference).itemTagId(item), {}};
    }
}

void ArtiController::catalogueChanged(const CatalogueChange& change) {
    if (artiWindow == nullptr) {
        return;
    }
    // The boxes' lists change under them; what the user chose, restored below, does not.
    const bool wasLoading = std::exchange(loading_, true);
    for (TagKind kind : kAllTagKinds) {
        ReferenceListModel* items = sharedItems_[kindIndex(kind)].get();
        if (items == nullptr) {
            continue;
        }
        // A rebuilt kind may have other items in other places, so its list is read anew; otherwise
        // just the changed entries are refreshed. A kind with no change keeps its list untouched.
        if (change.rebuilt(kind)) {
            items->reread();
        } else if (!change.changedEntries[kindIndex(kind)].empty()) {
            items->entriesChanged(change.changedEntries[kindIndex(kind)]);
        }
    }
    if (form_) {
        restoreChoices();
    }
    loading_ = wasLoading;
    // Comes last, because the check may replace form_ and the contents of the boxes through
    // showLoaded(), which restoreChoices() would then overwrite with old choices.
    if (form_) {
        checkOpenArtifactOnDisk();
    }
}

void ArtiController::restoreChoices() {
    const bool wasLoading = std::exchange(loading_, true); // the user's choices stay what they were
    for (const ReferenceField& field : kReferenceFields) {
        const auto index = static_cast<std::size_t>(field.reference);
        ReferenceBox& loaded = form_->referenceBox(field.reference);
        // Lets the loaded reference find its place in the new list before a copy is made from it
        // to work out the user's choice.
        loaded.catalogueChanged();
        // The box's one extra item serves the choice on show: the picked TagId when it left the catalogue.
        ReferenceBox shown = loaded;
        const BoxChoice& choice = choices_[index];
        if (choice.picked) {
            // If the user picked tag B and B has just left the catalogue, the copy reports B as
            // unknown. The loaded reference then takes B as its extra item, so the box can still
            // show it and a save can still find it.
            shown.selectTagId(*choice.picked);
            if (shown.unknownTagId() != loaded.unknownTagId()) {
                loaded.setUnknownTagId(*shown.unknownTagId());
            }
        }
        QComboBox& box = *referenceBoxes_[index];
        boxItems_[index]->setUnknownItem(
            loaded.unknownTagId() ? std::optional(latin1(loaded.itemText(loaded.unknownItemIndex())))
                                  : std::nullopt);
        if (choice.picked) {
            box.setCurrentIndex(shown.selectedIndex());
            box.setEditText(box.itemText(shown.selectedIndex()));
        } else {
            // Half-typed text goes back as it was, without selecting an item, so a catalogue
            // change does not disturb the typing.
            box.setEditText(choice.typed);
        }
        box.setMaxVisibleItems(box.count() <= kAllItemsShownUpTo ? box.count() : nibVisibleItems_[index]);
    }
    loading_ = wasLoading;
}

void ArtiController::watchedFileChanged(const QString& path) {
    // A late signal may name a file that is no longer the open one. The path is compared in the
    // file system's encoding, the form in which loadedFile() holds it.
    if (form_ && QFile::encodeName(path).toStdString() == form_->loadedFile().path) {
        checkOpenArtifactOnDisk();
    }
}

// Compares the open artifact with the disk without changing the window. It needs form_ to be set,
// and `now` is filled just when the result is Changed.
ArtiController::DiskState ArtiController::openArtifactOnDisk(std::optional<ArtifactForm>& now) const {
    const LoadedFile& loaded = form_->loadedFile();
    if (!loaded.isLooseFile()) {
        // An archive artifact changes on disk when a loose file takes its place.
        const std::optional<std::size_t> row = tagHeaders_->firstEntryWithTagId(TagKind::Arti, loaded.tagId);
        // As long as the first entry with this TagId is not a loose file, the archive's artifact
        // still counts and nothing has changed.
        if (!row || !tagHeaders_->entry(TagKind::Arti, *row).isLocal()) {
            return DiskState::AsLoaded;
        }
        Result<ArtifactForm> theirs = form_->loadedFrom(tagHeaders_->entry(TagKind::Arti, *row).path());
        if (!theirs) {
            return DiskState::Gone;
        }
        now = std::move(*theirs);
        return DiskState::Changed;
    }
    const Result<LooseFileNow> file = readLooseFileNow(loaded.path);
    // A file that now holds another TagId counts as gone, even though it exists: reloading it
    // would put a different artifact into the window.
    if (!file || file->state != LooseFileNow::State::Readable || !(file->file.tagId == loaded.tagId)) {
        return DiskState::Gone;
    }
    // Contents decide, not times: a file rewritten with the same bytes is still as loaded.
    if (file->file.bytes == loaded.bytes) {
        return DiskState::AsLoaded;
    }
    // This reads the file a second time, so it can fail although the first read worked; the
    // artifact then counts as gone.
    Result<ArtifactForm> theirs = form_->loadedFrom(loaded.path);
    if (!theirs) {
        return DiskState::Gone;
    }
    now = std::move(*theirs);
    return DiskState::Changed;
}

// Decides what a difference on disk does to the window. Without unsaved edits the window simply
// follows the disk and says so; with them it changes nothing and lets the user choose in the bar.
void ArtiController::checkOpenArtifactOnDisk() {
    if (!form_) {
        return;
    }
    std::optional<ArtifactForm> now;
    const DiskState state = openArtifactOnDisk(now);
    if (state == DiskState::AsLoaded) {
        hideDiskChangeBar();
        return;
    }
    if (hasUnsavedEdits()) {
        showDiskChangeBar(state);
        return;
    }
    if (state == DiskState::Changed) {
        showLoaded(std::move(*now));
        noticeInWindow(QStringLiteral(
            "Another program changed this artifact on disk; the window shows it as it is now."));
        return;
    }
    // A copy, because reloadAsListedNow() may replace form_. If the loose file was deleted and the
    // archive lists the artifact, the path differs afterwards and the notice appears; if nothing
    // could be loaded, the path is the same and the bar is shown.
    const std::string gonePath = form_->loadedFile().path;
    reloadAsListedNow();
    if (form_ && form_->loadedFile().path != gonePath) {
        noticeInWindow(
            QStringLiteral("This artifact's file went from the install; the window shows the artifact as "
                           "the install lists it now."));
    } else {
        showDiskChangeBar(state);
    }
}

void ArtiController::showDiskChangeBar(DiskState state) {
    ui_->diskChangeText->setText(
        state == DiskState::Changed
            ? QStringLiteral("This artifact changed on disk.")
            : QStringLiteral("This artifact's file is gone from the install, or holds another "
                             "artifact now."));
    // Only a changed artifact has a second version to list; for one that is gone there is nothing
    // to compare.
    ui_->showDiskChangesButton->setEnabled(state == DiskState::Changed);
    ui_->diskChangeBar->setVisible(true);
}

void ArtiController::hideDiskChangeBar() {
    if (ui_->diskChangeBar != nullptr) {
        ui_->diskChangeBar->setVisible(false);
    }
}

void ArtiController::noticeInWindow(const QString& text) {
    ui_->diskNoticeLabel->setText(text);
    // An empty text hides the label, which is how callers take a notice away.
    ui_->diskNoticeLabel->setVisible(!text.isEmpty());
}

void ArtiController::showDiskChanges() {
    std::optional<ArtifactForm> now;
    // The bar may have been up for a while, so the disk is looked at again. If the artifact is no
    // longer in the Changed state, the check brings bar and window up to date instead.
    if (!form_ || openArtifactOnDisk(now) != DiskState::Changed) {
        checkOpenArtifactOnDisk();
        return;
    }
    // Compares form_ with the disk, not the controls, so values the user has typed are not listed
    // as the other program's changes.
    const QString fields = fieldChangesText(*artiWindow, *form_, *now);
    tell(QMessageBox::Information, QStringLiteral("Changes on Disk"),
         QStringLiteral("Another program changed %1 since you opened it.").arg(artifactName()),
         fields.isEmpty() ? QStringLiteral("It changed bytes that no field of this window shows.") : fields);
}

// Takes the disk's version without a question; edits are dropped by showLoaded(), which clears the
// modified mark. If the file is as loaded after all, just the bar goes and the edits stay.
void ArtiController::reloadFromDisk() {
    std::optional<ArtifactForm> now;
    const DiskState state = form_ ? openArtifactOnDisk(now) : DiskState::AsLoaded;
    if (state == DiskState::Changed) {
        showLoaded(std::move(*now));
    } else if (state == DiskState::Gone) {
        reloadAsListedNow();
    } else {
        hideDiskChangeBar();
    }
    noticeInWindow({});
}

void ArtiController::reloadAsListedNow() {
    if (!form_) {
        return;
    }
    // Brings the catalogue up to date first; otherwise the search below could find the entry of a
    // file that is already gone.
    catalogue_.applyPendingChanges();
    const Tags& fresh = *tagHeaders_;
    // Searches by TagId rather than by path, so that the archive's artifact, or another loose file
    // with the same tag, can take the place of the lost file.
    const std::optional<std::size_t> row =
        fresh.firstEntryWithTagId(TagKind::Arti, form_->loadedFile().tagId);
    if (!row) {
        tell(QMessageBox::Information, QStringLiteral("Not in the Install"),
             QStringLiteral("The install no longer lists %1.").arg(artifactName()),
             QStringLiteral("Your changes are still in the window; Save as New File keeps them."));
        // Neither failure touches form_ or the controls, so the edits can still be saved.
        return;
    }
    const auto index = static_cast<std::int32_t>(*row);
    Result<ArtifactForm> loaded =
        ArtifactForm::load({fresh.entry(TagKind::Arti, *row), index}, tagHeaders_, tagHeaders_->globals());
    if (!loaded) {
        tell(QMessageBox::Critical, QStringLiteral("Cannot Reload"),
             QStringLiteral("%1 cannot be loaded as the install lists it now.").arg(artifactName()),
             messageText(loaded.error().message));
        return;
    }
    showLoaded(std::move(*loaded));
}

void ArtiController::saveChanges() {
    if (saveEdits()) {
        // saveEdits() has cleared the modified mark, so closing asks nothing.
        performClose();
    }
}

void ArtiController::ignoreChanges() {
    // With the mark gone, windowShouldClose() has nothing to settle and the edits are dropped
    // without a question.
    artiWindow->setWindowModified(false);
    performClose();
}

// True means that the caller may close the window or load another artifact. Choosing Save gives
// the result of the save, so a failed save also keeps the window open.
bool ArtiController::settleUnsavedEdits() {
    if (!hasUnsavedEdits()) {
        return true;
    }
    const QMessageBox::StandardButton answer = prompts_.ask(
        artiWindow, {QStringLiteral("Unsaved Changes"),
                     QStringLiteral("Do you want to save the changes to %1?").arg(artifactName()),
                     QStringLiteral("Your changes are lost if you don't save them."),
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save});
    switch (answer) {
    case QMessageBox::Save:
        return saveEdits();
    case QMessageBox::Discard:
        artiWindow->setWindowModified(false);
        return true;
    default:
        return false;
    }
}

bool ArtiController::windowShouldClose() {
    return settleUnsavedEdits();
}

void ArtiController::windowWillClose() {
    closePanel();
    if (!watchedFile_.empty()) {
        // Emptying watchedFile_ keeps the destructor from ending the same watch twice, and lets
        // watchLoadedFile() start it again when this artifact is opened next.
        catalogue_.unwatchFile(std::exchange(watchedFile_, {}));
    }
}

void ArtiController::closePanel() {
    // Cancel rather than OK: the panel's changes belong to the artifact on show and are dropped
    // with it.
    if (effectModifiers_) {
        effectModifiers_->Cancel();
    }
}

void ArtiController::EditBonusEffectModifier() {
    if (!form_) {
        return;
    }
    if (!effectModifiers_) {
        // Made on first use and kept for later ones. The panel gets its data through the
        // notification below, so it has to exist before that is posted.
        effectModifiers_ = std::make_unique<EffectModifiers>(QStringLiteral("EffectModifiers"),
                                                             notificationCenter(), prompts_);
    }
    effectModifiers_->showWindow();
    notificationCenter().postNotificationName(
        kOpenEffectModifiers, this,
        {{kModifierDataKey, QVariant::fromValue(form_->artifact().modifierData())},
         {kArtiWindowKey, QVariant::fromValue(static_cast<QWidget*>(artiWindow))}});
}

void ArtiController::SaveEMData(const Notification& notification) {
    auto block = notification.objectForKey<Bytes>(kModifierDataKey);
    if (!form_) {
        return;
    }
    // The block goes straight into form_, and the copy made by saveEdits() carries it along. No
    // control changes here, so the window has to be marked by hand.
    form_->artifact().setModifierData(std::move(block));
    artiWindow->setWindowModified(true);
}

void ArtiController::EditOverrideAttack() {}

// Finds the open artifact's loose file by path, since a loose file and the archive artifact it
// overrides share a TagId. It returns nothing without a word when no loose artifact is open, and
// with a message when the file is no longer listed.
std::optional<std::int32_t> ArtiController::rowInFreshCatalogue(const Tags& fresh) {
    if (!form_ || !form_->headerArray().entry.isLocal()) {
        return std::nullopt;
    }
    const std::string& path = form_->headerArray().entry.path();
    const std::vector<TagEntry>& artifacts = fresh.entries(TagKind::Arti);
    for (std::size_t row = 0; row < artifacts.size(); ++row) {
        if (artifacts[row].isLocal() && artifacts[row].path() == path) {
            return static_cast<std::int32_t>(row);
        }
    }
    tell(QMessageBox::Information, QStringLiteral("No Loose File"),
         QStringLiteral("The install no longer lists the loose file of %1.").arg(artifactName()),
         QStringLiteral("%1 was removed or replaced since the artifact was opened.")
             .arg(displayedPath(tagHeaders_->globals().relativeToRoot(path))));
    return std::nullopt;
}

void ArtiController::showDifferencesFromArchive() {
    // Rows are positions in the catalogue, so pending changes must go in before the row is looked
    // up.
    catalogue_.applyPendingChanges();
    const std::shared_ptr<const Tags> fresh = tagHeaders_;
    const std::optional<std::int32_t> row = rowInFreshCatalogue(*fresh);
    if (!row) {
        return;
    }
    const QString looseFile = displayedPath(tagHeaders_->globals().relativeToRoot(
        fresh->entry(TagKind::Arti, static_cast<std::size_t>(*row)).path()));
    // Settled before comparing: a loose file that adds an artifact of its own has nothing to be
    // compared with, and that is not an error.
    if (!overridesArchiveArtifact(*fresh, *row)) {
        tell(QMessageBox::Information, QStringLiteral("No Archive Copy"),
             QStringLiteral("%1 has no archive copy.").arg(artifactName()),
             QStringLiteral("No artifact of the archive has its TagId, so the loose file %1 adds an artifact "
                            "rather than overriding one.")
                 .arg(looseFile));
        return;
    }
    const Result<ArchiveComparison> comparison = compareWithArchive(fresh, *row, tagHeaders_->globals());
    if (!comparison) {
        tell(QMessageBox::Critical, QStringLiteral("Cannot Compare"),
             QStringLiteral("%1 cannot be compared with its archive copy.").arg(artifactName()),
             messageText(comparison.error().message));
        return;
    }
    if (differences_ == nullptr) {
        // The window is the dialog's parent and deletes it. One dialog serves all comparisons and
        // is filled anew each time.
        differences_ = new ArchiveDifferencesDialog(artiWindow);
    }
    differences_->showComparison(artifactName(), looseFile, *comparison, [this](const std::string& field) {
        return controlLabel(*artiWindow, field);
    });
    differences_->show();
    differences_->raise();
}

// Gets the install's lock or returns nothing, in which case the user has cancelled or has been
// told why. Callers therefore just stop, without a message of their own.
std::optional<InstallLock> ArtiController::lockInstall() {
    for (;;) {
        Result<InstallLock> lock = InstallLock::acquire(tagHeaders_->globals(), InstallLock::kEditorPatience);
        if (lock) {
            return std::move(*lock);
        }
        // Only a busy install is worth another try; any other error ends the attempt at once.
        if (!InstallLock::isBusy(lock.error())) {
            tell(QMessageBox::Critical, QStringLiteral("Cannot Lock the Install"),
                 QStringLiteral("%1 cannot be written now.").arg(artifactName()),
                 messageText(lock.error().message));
            return std::nullopt;
        }
        const QMessageBox::StandardButton answer = prompts_.ask(
            artiWindow,
            {QStringLiteral("Install Busy"), QStringLiteral("Another program is saving to this install."),
             QStringLiteral("Try again when it is done, or cancel; your changes stay in the window."),
             QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry});
        if (answer != QMessageBox::Retry) {
            return std::nullopt;
        }
    }
}

// Removes the loose file so that the archive's artifact shows through again. The steps are plan,
// ask, then lock and remove, and the last step repeats after each question it raises.
void ArtiController::revertToArchiveCopy() {
    catalogue_.applyPendingChanges();
    const Tags& fresh = *tagHeaders_;
    const std::optional<std::int32_t> row = rowInFreshCatalogue(fresh);
    if (!row) {
        return;
    }
    const Result<RevertPlan> plan = planRevert(fresh, *row);
    if (!plan) {
        tell(QMessageBox::Critical, QStringLiteral("Cannot Revert"),
             QStringLiteral("%1 cannot be reverted.").arg(artifactName()), messageText(plan.error().message));
        return;
    }
    if (plan->outcome == RevertPlan::Outcome::LeavesTheList) {
        tell(QMessageBox::Information, QStringLiteral("No Archive Copy"),
             QStringLiteral("%1 has no archive copy to revert to.").arg(artifactName()),
             QStringLiteral("No artifact of the archive has its TagId; the loose file is the only copy."));
        return;
    }
    RevertPlan planned = *plan;
    // The plan was made from the disk as it is now, but the user decided by what the window shows.
    // Expecting the loaded contents makes a change since then come up as a conflict rather than be
    // removed unseen.
    if (form_->loadedFile().path == planned.looseFile) {
        planned.expected = form_->loadedFile(); // what this window showed is what may be removed
    }
    QString details =
        QString::fromStdString(plan->describe(tagHeaders_->globals(), RevertPlan::Removal::ToTrash));
    if (hasUnsavedEdits()) {
        details += QStringLiteral(" Your unsaved changes in this window are lost as well.");
    }
    const QMessageBox::StandardButton answer = prompts_.ask(
        artiWindow, {QStringLiteral("Revert to Archive Copy"),
                     QStringLiteral("Do you want to revert %1 to its archive copy?").arg(artifactName()),
                     details, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel});
    if (answer != QMessageBox::Yes) {
        return;
    }
    // Starts with the trash; the loop puts removePermanently in its place only after the user has
    // agreed to it.
    FileRemover remove = moveToTrash;
    for (;;) {
        std::optional<InstallLock> lock = lockInstall();
        if (!lock) {
            return;
        }
        // Three results are possible: an error, a conflict with the disk, or an empty optional,
        // which means that the file was removed.
        const Result<std::optional<DiskConflict>> removed = carryOutRevert(planned, *lock, remove);
        lock.reset(); // no question below waits with the install locked
        if (!removed && remove && isNoTrashError(removed.error())) {
            const QMessageBox::StandardButton forGood = prompts_.ask(
                artiWindow,
                {QStringLiteral("No Trash"),
                 QStringLiteral("%1 cannot be moved to the trash.").arg(artifactName()),
                 QStringLiteral("Do you want to remove its loose file for good? This cannot be undone."),
                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel});
            if (forGood != QMessageBox::Yes) {
                return;
            }
            remove = removePermanently;
            // Goes back to the lock, so the file is checked again before it is removed for good.
            continue;
        }
        if (!removed) {
            tell(QMessageBox::Critical, QStringLiteral("Cannot Revert"),
                 QStringLiteral("%1 was not reverted.").arg(artifactName()),
                 messageText(removed.error().message));
            return;
        }
        if (!*removed) {
            break;
        }
        const DiskConflict& conflict = **removed;
        // Only changed contents can be confirmed and removed all the same; with any other
        // conflict, the file the user agreed to remove is no longer there as planned.
        if (conflict.kind != DiskConflict::Kind::Changed) {
            tell(QMessageBox::Warning, QStringLiteral("Not Reverted"),
                 QStringLiteral("%1 was not reverted.").arg(artifactName()),
                 messageText(conflict.describe(tagHeaders_->globals()) + "; nothing was removed."));
            return;
        }
        const QMessageBox::StandardButton again = prompts_.ask(
            artiWindow,
            {QStringLiteral("Changed on Disk"),
             QStringLiteral("%1 was changed by another program since it was opened.").arg(artifactName()),
             QStringLiteral("Do you want to revert it all the same? The other program's changes go to the "
                            "trash with the file."),
             QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel});
        if (again != QMessageBox::Yes) {
            return;
        }
        // Agrees to the contents found just now and to no others; yet another change brings the
        // question back.
        planned.expected = conflict.found;
    }
    catalogue_.noteOwnWrite(TagKind::Arti, planned.looseFile);
    // Cleared before the notification and the close: the edits belonged to the removed file, and a
    // mark left standing would raise the question whether to save them.
    artiWindow->setWindowModified(false);
    notificationCenter().postNotificationName(kWindowClosed, this);
    performClose();
}

} // namespace ae
