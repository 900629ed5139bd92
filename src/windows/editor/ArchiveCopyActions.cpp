/*
 * Compares an open loose artifact with the archive copy that it overrides, and reverts to that
 * copy by removing the loose file. Both actions start at rowOfLooseFile, which brings the
 * catalogue up to date and looks the row up again by path. The revert then makes a plan, asks the
 * user, and carries the plan out under the install lock, in a loop that goes round again when the
 * user accepts a conflict or a removal without trash. The editor is reached through the callbacks
 * in Window, so the document is asked for anew at each use.
 */
#include "windows/editor/ArchiveCopyActions.h"

#include "artifact/ArchiveCopy.h"
#include "windows/common/ControlNames.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/InstallLockPrompt.h"
#include "windows/common/SystemTrash.h"
#include "windows/dialogs/ArchiveDifferencesDialog.h"
#include "windows/editor/DiskChangeText.h"

#include <QAction>

namespace ae {

ArchiveCopyActions::ArchiveCopyActions(Window window) : window_(std::move(window)) {}

QWidget* ArchiveCopyActions::differencesWindow() const {
    return differences_;
}

// A hidden window is not used as the parent, so the message then stands on its own.
void ArchiveCopyActions::tell(QMessageBox::Icon icon, const QString& title, const QString& text,
                              const QString& details) {
    window_.prompts.tell(window_.widget->isVisible() ? window_.widget : nullptr,
                         {icon, title, text, details});
}

std::optional<std::int32_t> ArchiveCopyActions::rowOfLooseFile() {
    window_.catalogue.applyPendingChanges();
    // Asked for after the pending changes are applied, since a change in the catalogue can lead
    // the window to load its artifact anew, and a pointer taken earlier would be left dangling.
    const ArtifactDocument* document = window_.document();
    if (document == nullptr || !document->loaded().loaded().headerArray().entry.isLocal()) {
        // No message here: showAvailability disables both actions in these cases.
        return std::nullopt;
    }
    const std::string& path = document->loaded().loaded().headerArray().entry.path();
    const std::vector<TagEntry>& artifacts = window_.catalogue.tags()->entries(TagKind::Arti);
    // Searches by path because the row that the document was loaded with may have shifted: if an
    // entry before it went, row 12 is now row 11.
    for (std::size_t row = 0; row < artifacts.size(); ++row) {
        if (artifacts[row].isLocal() && artifacts[row].path() == path) {
            return static_cast<std::int32_t>(row);
        }
    }
    tell(QMessageBox::Information, tr("No Loose File"),
         tr("The install no longer lists the loose file of %1.").arg(window_.artifactName()),
         tr("%1 was removed or replaced since the artifact was opened.")
             .arg(displayedPath(window_.catalogue.globals().relativeToRoot(path))));
    return std::nullopt;
}

void ArchiveCopyActions::showAvailability(QAction& showDifferences, QAction& revert) {
    // Kept at the first call, before any tooltip is replaced. Read later, they could be the "Not
    // available" texts, and those would then be put back as the actions' own.
    if (!enabledTips_) {
        enabledTips_.emplace(showDifferences.toolTip(), revert.toolTip());
    }
    const ArtifactDocument* document = window_.document();
    QString why;
    if (document != nullptr) {
        const HeaderArray& shown = document->loaded().loaded().headerArray();
        if (!shown.entry.isLocal()) {
            why = tr("Not available: this is the archive's own artifact; a loose file that overrides it is "
                     "made by its first save.");
        } else if (!overridesArchiveArtifact(*window_.catalogue.tags(), shown.row)) {
            why = tr("Not available: a loose file adds this artifact, and no archive has a copy of it to "
                     "compare with or revert to.");
        }
    }
    // With no document, why stays empty: the actions are disabled but keep their own tooltips.
    const bool available = document != nullptr && why.isEmpty();
    for (auto [action, tip] :
         {std::pair{&showDifferences, enabledTips_->first}, {&revert, enabledTips_->second}}) {
        action->setEnabled(available);
        action->setToolTip(available || why.isEmpty() ? tip : why);
    }
}

void ArchiveCopyActions::showDifferencesFromArchive() {
    const std::optional<std::int32_t> row = rowOfLooseFile();
    if (!row) {
        return;
    }
    // Holding the shared pointer keeps this state of the catalogue, in which row counts, alive
    // until the comparison is done.
    const std::shared_ptr<const Tags> catalogue = window_.catalogue.tags();
    const Globals& globals = catalogue->globals();
    const QString looseFile = displayedPath(
        globals.relativeToRoot(catalogue->entry(TagKind::Arti, static_cast<std::size_t>(*row)).path()));
    const QString name = window_.artifactName();
    // Checked again although the action was enabled, because the catalogue may have changed since
    // showAvailability ran.
    if (!overridesArchiveArtifact(*catalogue, *row)) {
        tell(QMessageBox::Information, tr("No Archive Copy"), tr("%1 has no archive copy.").arg(name),
             tr("No artifact of the archive has its TagId, so the loose file %1 adds an artifact "
                "rather than overriding one.")
                 .arg(looseFile));
        return;
    }
    const Result<ArchiveComparison> comparison = compareWithArchive(catalogue, *row, globals);
    if (!comparison) {
        tell(QMessageBox::Critical, tr("Cannot Compare"),
             tr("%1 cannot be compared with its archive copy.").arg(name), errorText(comparison.error()));
        return;
    }
    // A QPointer turns null when its dialog is deleted, so this makes a new one then; otherwise
    // the same dialog is filled again.
    if (!differences_) {
        differences_ = new ArchiveDifferencesDialog(window_.widget);
    }
    QWidget* window = window_.widget;
    differences_->showComparison(name, looseFile, *comparison,
                                 [window](const std::string& field) { return controlLabel(*window, field); });
    differences_->show();
    // Brings forward a dialog that was already open behind the editor.
    differences_->raise();
}

void ArchiveCopyActions::revertToArchiveCopy() {
    const std::optional<std::int32_t> row = rowOfLooseFile();
    if (!row) {
        return;
    }
    const Tags& catalogue = *window_.catalogue.tags();
    const Globals& globals = catalogue.globals();
    const QString name = window_.artifactName();
    const Result<RevertPlan> plan = planRevert(catalogue, *row);
    if (!plan) {
        tell(QMessageBox::Critical, tr("Cannot Revert"), tr("%1 cannot be reverted.").arg(name),
             errorText(plan.error()));
        return;
    }
    if (plan->outcome == RevertPlan::Outcome::LeavesTheList) {
        tell(QMessageBox::Information, tr("No Archive Copy"),
             tr("%1 has no archive copy to revert to.").arg(name),
             tr("No artifact of the archive has its TagId; the loose file is the only copy."));
        return;
    }
    // A copy, because the expected state of the file is replaced below and again after each
    // accepted conflict.
    RevertPlan planned = *plan;
    const ArtifactDocument* document = window_.document();
    // If the plan names another file than the one the document was loaded from, the state that the
    // plan read stays the expected one.
    if (document->loaded().loaded().file().path == planned.looseFile) {
        // What this window showed is what may be removed, with the rest of the file as the plan read it.
        planned.expected = document->loaded().loaded().file();
        planned.expected.wholeFile = plan->expected.wholeFile;
    }
    // What the revert does, in the window's language (the tool's words are the plan's own).
    const QString looseFile = displayedPath(globals.relativeToRoot(plan->looseFile));
    QString details =
        plan->outcome == RevertPlan::Outcome::EarlierLooseFileReturns
            ? tr("Moves %1 to the trash; the loose file %2, which has the same TagId, takes its place.")
                  .arg(looseFile, displayedPath(globals.relativeToRoot(plan->earlierLooseFile)))
            : tr("Moves %1 to the trash; the archive copy of the artifact shows again.").arg(looseFile);
    // The question must name this loss, since the editor closes after a revert without offering to
    // save.
    if (document->isModified()) {
        details += tr(" Your unsaved changes in this window are lost as well.");
    }
    // Cancel is the default, so Enter pressed without reading removes nothing.
    const QMessageBox::StandardButton answer = window_.prompts.ask(
        window_.widget,
        {tr("Revert to Archive Copy"), tr("Do you want to revert %1 to its archive copy?").arg(name), details,
         QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel});
    if (answer != QMessageBox::Yes) {
        return;
    }
    // Moves the loose file to the system's trash, so that the revert can be taken back there; says so when
    // the system has no trash.
    bool noTrash = false;
    // Holds noTrash by reference, so it must not outlive this call. A remover can report only
    // success or an error; the flag tells a missing trash from other failures.
    FileRemover remove = [&noTrash](const std::string& path) -> Status {
        const Result<TrashMove> moved = moveToSystemTrash(path);
        if (!moved) {
            return moved.error();
        }
        if (*moved == TrashMove::NoTrash) {
            noTrash = true;
            return Error{"Could not move " + path + " to the trash: no trash to move it to"};
        }
        return {};
    };
    // Each pass takes the lock again and checks the file again, as the questions are asked
    // unlocked and the disk may change meanwhile. A pass ends in a return, in the break once the
    // file is gone, or in another round with a new remover or a new expected state.
    for (;;) {
        std::optional<InstallLock> lock = lockInstallAsking(window_.widget, window_.prompts, globals, name);
        if (!lock) {
            return;
        }
        const Result<std::optional<DiskConflict>> removed = carryOutRevert(planned, *lock, remove);
        lock.reset(); // no question below waits with the install locked
        // The exchange clears the flag as it is read, so a failure of the permanent removal in the
        // next pass is reported as an error and not taken for a missing trash.
        if (!removed && std::exchange(noTrash, false)) {
            const QMessageBox::StandardButton forGood = window_.prompts.ask(
                window_.widget,
                {tr("No Trash"), tr("%1 cannot be moved to the trash.").arg(name),
                 tr("The system has no trash to move it to. Do you want to remove its loose file for good? "
                    "This cannot be undone."),
                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel});
            if (forGood != QMessageBox::Yes) {
                return;
            }
            remove = removePermanently;
            continue;
        }
        if (!removed) {
            tell(QMessageBox::Critical, tr("Cannot Revert"), tr("%1 was not reverted.").arg(name),
                 errorText(removed.error()));
            return;
        }
        // Success without a conflict: the loose file has been removed.
        if (!*removed) {
            break;
        }
        const DiskConflict& conflict = **removed;
        // Only a changed file can be reverted after a question; any other conflict ends here.
        if (conflict.kind != DiskConflict::Kind::Changed) {
            tell(QMessageBox::Warning, tr("Not Reverted"), tr("%1 was not reverted.").arg(name),
                 tr("%1; nothing was removed.").arg(diskConflictText(conflict, globals)));
            return;
        }
        const QMessageBox::StandardButton again = window_.prompts.ask(
            window_.widget,
            {tr("Changed on Disk"), tr("%1 was changed by another program since it was opened.").arg(name),
             tr("Do you want to revert it all the same? The other program's changes go to the "
                "trash with the file."),
             QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel});
        if (again != QMessageBox::Yes) {
            return;
        }
        // What the disk holds now is what the user agreed to remove. If the file changes yet again
        // before the next pass, that is a new conflict and a new question.
        planned.expected = conflict.found;
    }
    // Told to the catalogue before the window is asked to close, so that the removal is known as
    // this program's own.
    window_.catalogue.noteOwnWrite(TagKind::Arti, planned.looseFile);
    // Has to stay last: it closes the editor window that this object works for.
    window_.reverted();
}

} // namespace ae
