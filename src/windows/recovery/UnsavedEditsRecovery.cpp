/*
 * Keeps one recorder on the editor being followed and offers the copies that other runs left for
 * the opened install. Opening an install leads through listCopies to the dialog, whose signals
 * come back to restore or discard with a row number. That number indexes offered_, which
 * listCopies refills together with the dialog's rows, so the two must be renewed together. The end
 * of a session takes a separate path: the recorder writes its copy, a line is logged and the quit
 * function runs.
 */
#include "windows/recovery/UnsavedEditsRecovery.h"

#include "artifact/LoadedArtifact.h"
#include "codec/Text.h"
#include "install/Log.h"
#include "platform/Process.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/ScreenFit.h"
#include "windows/common/UserPrompts.h"
#include "windows/editor/ArtiController.h"
#include "windows/list/AppController.h"
#include "windows/recovery/RestoreEditsDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMainWindow>
#include <QStandardPaths>

#include <chrono>

namespace ae {

namespace {

QString fieldLabel(FieldId id) {
    // The label goes through a std::string for its terminating zero; that temporary lives until
    // translate() has returned.
    return QCoreApplication::translate("ae::Field", std::string(field(id).label).c_str());
}

// "Cannot be holstered, Projectile; typed into the effect modifiers panel: Fire".
QString changedFields(const RecoveryCopy& copy) {
    QStringList edited;
    for (const RecoveredEdit& edit : copy.edits) {
        edited << fieldLabel(edit.field);
    }
    QStringList typed;
    for (const RecoveredPanelText& text : copy.panelTexts) {
        typed << fieldLabel(text.modifier);
    }
    QString fields = edited.join(QStringLiteral(", "));
    if (!typed.isEmpty()) {
        const QString panel = UnsavedEditsRecovery::tr("typed into the effect modifiers panel: %1")
                                  .arg(typed.join(QStringLiteral(", ")));
        // The separator is put in when both parts exist; a copy with panel texts alone gives the
        // panel part by itself.
        fields = fields.isEmpty() ? panel : fields + QStringLiteral("; ") + panel;
    }
    return fields;
}

// Process 4120 starting at millisecond 1700000000000 gets "4120-1700000000000". The time is there
// because a system may give a later run the same process id.
std::string sessionName() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return std::to_string(processId()) + "-" + std::to_string(now.count());
}

} // namespace

UnsavedEditsRecovery::UnsavedEditsRecovery(AppController& app, std::string folder, std::function<void()> quit)
    : app_(app), folder_(std::move(folder)), quit_(std::move(quit)), session_(sessionName()) {
    connect(&app_, &AppController::editorMade, this, &UnsavedEditsRecovery::follow);
    connect(&app_, &AppController::installOpened, this, &UnsavedEditsRecovery::offerCopies);
    // An editor made before the connections above sends no further editorMade, so it is followed
    // here; null is allowed and leaves no recorder.
    follow(app_.editor());
}

UnsavedEditsRecovery::~UnsavedEditsRecovery() {
    // The list window, as parent, may have deleted the dialog already; the QPointer is null then,
    // and deleting null does nothing.
    delete dialog_.data();
}

std::string UnsavedEditsRecovery::defaultFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QFile::encodeName(data + QStringLiteral("/recovery")).toStdString();
}

void UnsavedEditsRecovery::follow(ArtiController* editor) {
    // The old recorder goes before a new one is made for the same folder and session, so two never
    // record side by side.
    recorder_.reset();
    if (editor == nullptr) {
        return;
    }
    recorder_ = std::make_unique<RecoveryRecorder>(*editor, folder_, session_);
    // The editor goes with another install, or at the program's end; its recorder goes first.
    connect(editor, &QObject::destroyed, this, [this, recorder = recorder_.get()] {
        // The captured pointer is compared and never followed. If an older editor is destroyed
        // after a newer one was followed, recorder_ holds a different recorder and stays.
        if (recorder_.get() == recorder) {
            recorder_.reset();
        }
    });
}

void UnsavedEditsRecovery::offerCopies() {
    // Skipped files are logged here and not in showCopiesLeft, so a restore or a discard does not
    // repeat the same lines.
    const std::vector<RestoreEditsDialog::Row> rows = listCopies(true);
    if (rows.empty()) {
        if (dialog_) {
            dialog_->close();
        }
        return;
    }
    if (!dialog_) {
        dialog_ = new RestoreEditsDialog(app_.window());
        connect(dialog_, &RestoreEditsDialog::restoreRequested, this, &UnsavedEditsRecovery::restore);
        connect(dialog_, &RestoreEditsDialog::discardRequested, this, &UnsavedEditsRecovery::discard);
        // Filled before it is sized, so the size hint is taken with the rows in place. expandedTo
        // takes the larger of each side: a hint of 600 by 340 gives 760 by 340.
        dialog_->showRows(rows);
        dialog_->resize(dialog_->sizeHint().expandedTo(QSize(760, 300)));
        ScreenFit::fitEachShowing(*dialog_); // over the list, and whole on a small screen or at a large scale
    } else {
        dialog_->showRows(rows);
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

// Reads the folder again instead of dropping one row, so a copy whose removal failed is listed
// once more. It runs from restore and discard, which the dialog's own signals start, and so makes
// no dialog itself.
void UnsavedEditsRecovery::showCopiesLeft() {
    const std::vector<RestoreEditsDialog::Row> rows = listCopies(false);
    if (rows.empty()) {
        dialog_->close();
    } else {
        dialog_->showRows(rows);
    }
}

std::vector<RestoreEditsDialog::Row> UnsavedEditsRecovery::listCopies(bool logSkipped) {
    const Tags& tags = app_.tagHeaders();
    const RecoveryFolder::Listing listing = folder_.copiesOf(RecoveryCopy::installKey(tags.globals().ROOT()));
    if (logSkipped) {
        for (const std::string& skipped : listing.skipped) {
            Log::write("Passed over a file among the copies of unsaved edits: " + skipped);
        }
    }
    // The leading dash makes the whole session name count: for session "20-5" the ending is
    // "-20-5.json", which a file ending in "-120-5.json" does not have.
    const std::string ownRun = "-" + session_ + ".json";
    offered_.clear();
    std::vector<RestoreEditsDialog::Row> rows;
    for (const RecoveryFolder::Stored& stored : listing.copies) {
        if (stored.fileName.ends_with(ownRun)) {
            continue; // what this run keeps of its own window
        }
        const RecoveryCopy& copy = stored.copy;
        RestoreEditsDialog::Row row;
        row.artifact = QStringLiteral("%1 (%2)").arg(fromLatin1(copy.name), fromLatin1(copy.tagId.chars()));
        row.when = QLocale().toString(QDateTime::fromSecsSinceEpoch(copy.savedAt), QLocale::ShortFormat);
        row.fields = changedFields(copy);
        if (const std::optional<std::int32_t> now = copy.rowIn(tags)) {
            const Result<std::shared_ptr<const LoadedArtifact>> loaded = LoadedArtifact::load(
                {tags.artiDataAtIndex(*now), *now}, app_.liveCatalogue().tags(), tags.globals());
            if (!loaded) {
                // The row stays restorable: the artifact may be readable by the time Restore is
                // pressed, and restore() keeps the copy if it does not open.
                row.note = tr("Cannot be read now: %1").arg(errorText(loaded.error()));
            } else {
                // Head and main data are joined in this order into one run of bytes, which
                // asLoaded takes as a whole.
                Bytes bytes = (*loaded)->ArtiHeadData();
                bytes.insert(bytes.end(), (*loaded)->ArtiMainData().begin(), (*loaded)->ArtiMainData().end());
                if (!copy.asLoaded(bytes)) {
                    row.note = tr("Changed on disk since: the edits are made on it as it is now.");
                }
            }
        } else {
            row.note = tr("No longer in the install: it can only be discarded.");
            row.restorable = false;
        }
        rows.push_back(std::move(row));
        // Pushed in step with rows, so dialog row r is offered_[r]; a copy passed over above goes
        // into neither.
        offered_.push_back(stored);
    }
    return rows;
}

void UnsavedEditsRecovery::restore(int row) {
    if (row < 0 || row >= static_cast<int>(offered_.size())) {
        return;
    }
    // Taken by value, because a reference into offered_ would dangle as soon as listCopies cleared
    // it.
    const RecoveryFolder::Stored stored = offered_[static_cast<std::size_t>(row)];
    // Looked up anew, since the install may have changed after the rows were listed.
    const std::optional<std::int32_t> now = stored.copy.rowIn(app_.tagHeaders());
    if (!now) {
        showCopiesLeft(); // gone meanwhile: the row says so now
        return;
    }
    // The artifact opens as any open does: the editor's own unsaved edits are asked about first.
    app_.openArtifactAtRow(static_cast<std::size_t>(*now));
    ArtiController* editor = app_.editor();
    const ArtifactDocument* document = editor != nullptr ? editor->document() : nullptr;
    // Whether the artifact opened is judged from the editor's state. Row and TagId must both
    // match, so the edits cannot land on another artifact; the null test comes first because the
    // later ones use the editor and its document.
    if (document == nullptr || editor->hasUnsavedEdits() ||
        document->loaded().loaded().headerArray().row != *now ||
        !(document->loaded().loaded().headerArray().entry.tagId == stored.copy.tagId)) {
        return; // not opened (the user kept other edits, or it cannot be read): the copy stays
    }
    makeEdits(*editor, stored.copy);
    // The edits are this run's now: its own copy of them goes in place of the earlier one.
    if (recorder_) {
        recorder_->recordNow();
    }
    // The earlier copy goes if the edits left nothing unsaved and nothing untaken in the panel, or
    // if the recorder now names a copy file of its own. Otherwise it stays in the folder and is
    // listed again.
    const bool keptAgain = !editor->hasUnsavedEdits() && !editor->panelHoldsUntakenValues();
    if (keptAgain || (recorder_ && !recorder_->copyFile().empty())) {
        if (Status removed = folder_.remove(stored.fileName); !removed) {
            Log::write("Could not remove a copy of unsaved edits: " + removed.error().message);
        }
    }
    showCopiesLeft(); // behind the editor window, which shows the restored edits
}

void UnsavedEditsRecovery::discard(int row) {
    if (row < 0 || row >= static_cast<int>(offered_.size())) {
        return;
    }
    if (Status removed = folder_.remove(offered_[static_cast<std::size_t>(row)].fileName); !removed) {
        Log::write("Could not remove a copy of unsaved edits: " + removed.error().message);
    }
    showCopiesLeft();
}

void UnsavedEditsRecovery::makeEdits(ArtiController& editor, const RecoveryCopy& copy) {
    ArtifactDocument& document = *editor.document();
    bool modifiers = false;
    for (const RecoveredEdit& edit : copy.edits) {
        if (const auto* state = std::get_if<CheckState>(&edit.value)) {
            document.setCheck(edit.field, *state);
        } else if (const auto* choice = std::get_if<ReferenceChoice>(&edit.value)) {
            document.setReference(edit.field, *choice);
        } else if (const auto* text = std::get_if<std::string>(&edit.value)) {
            document.setText(edit.field, *text);
        } else {
            // Any other kind of value belongs to the modifier block. Three such edits still lead
            // to one setModifierBlock call after the loop, built on the block the document holds
            // by then.
            modifiers = true;
        }
        document.endTyping(); // each field one step
    }
    if (modifiers) {
        document.setModifierBlock(copy.modifierBlockOnto(document.edited().modifierBlock()));
    }
    if (!copy.panelTexts.empty()) {
        // The panel comes last, after the block is set, so the half-typed texts are put back over
        // the restored values.
        editor.EditBonusEffectModifier();
        if (EffectModifiers* panel = editor.effectModifiers()) {
            panel->retype(copy.panelTexts);
        }
    }
}

void UnsavedEditsRecovery::endSession(const QString& cause) {
    // A second cause, or a call made while the program is quitting, stops here, so quit_ is called
    // once.
    if (std::exchange(ending_, true)) {
        return;
    }
    // With no editor followed, the empty Kept leads to a line such as "SIGTERM: no unsaved edits
    // to keep; quitting".
    const RecoveryRecorder::Kept kept = recorder_ ? recorder_->keepForSessionEnd() : RecoveryRecorder::Kept{};
    std::string line = cause.toStdString() + ": ";
    if (kept.failure) {
        line += "could not keep the unsaved edits of " + kept.artifact + ": " + kept.failure->message;
    } else if (kept.artifact.empty()) {
        line += "no unsaved edits to keep";
    } else {
        line += "kept the unsaved edits of " + kept.artifact + " in " + kept.path;
    }
    Log::write(line + "; quitting");
    // Reached after a failed write too: the failure is logged and does not hold up the end of the
    // session.
    quit_();
}

} // namespace ae
