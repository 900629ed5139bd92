#include "windows/editor/EditorConflictResolver.h"

#include "artifact/ArtifactMerge.h"
#include "windows/editor/DiskChangeText.h"

#include <QCoreApplication>

namespace ae {

namespace {

// The texts of this file, for the translators under one context.
struct EditorConflictText {
    Q_DECLARE_TR_FUNCTIONS(EditorConflictText)
};

} // namespace

ConflictAnswer EditorConflictResolver::answer(const DiskConflict& conflict, const PendingSave& pending,
                                              const ArtifactForm* theirs) {
    if (conflict.kind == DiskConflict::Kind::Changed) {
        if (theirs == nullptr) {
            const Result<ArtifactForm> unreadable = formLoadedFrom(pending.edited.loaded(), conflict.path);
            prompts_.tell(
                &window_,
                {QMessageBox::Critical, EditorConflictText::tr("Save Failed"),
                 EditorConflictText::tr("%1 was not saved: its file changed and cannot be read now.")
                     .arg(artifact_),
                 unreadable ? diskConflictText(conflict, globals_) : errorText(unreadable.error())});
            return ConflictAnswer::GiveUp;
        }
        switch (prompts_.ask(
            &window_, changedOnDiskQuestion(window_, artifact_, pending.base, pending.edited, *theirs))) {
        case kApplyMyChanges:
            return ConflictAnswer::ApplyMyChanges;
        case kOverwrite:
            return ConflictAnswer::Overwrite;
        case kReload:
            return ConflictAnswer::Reload;
        default:
            return ConflictAnswer::GiveUp;
        }
    }
    switch (prompts_.ask(&window_, fileGoneQuestion(artifact_, conflict, globals_))) {
    case kSaveAsNewFile:
        return ConflictAnswer::SaveAsNewFile;
    case kReload:
        return ConflictAnswer::Reload;
    default:
        return ConflictAnswer::GiveUp;
    }
}

Result<std::optional<PendingSave>> EditorConflictResolver::applyMyChanges(const DiskConflict&,
                                                                          const PendingSave& pending,
                                                                          const ArtifactForm* theirs) {
    // The user's edits of what the question before showed, made on what this one showed: that becomes what
    // the edits are edits of, so that a later change met by the same save is merged with the user's alone.
    ArtifactForm merged = withEditsOnto(pending.base, pending.edited, *theirs);
    SaveExpectation expected = SaveExpectation::asLoaded(merged); // their file, as it was just shown
    return std::optional<PendingSave>(PendingSave{std::move(merged), *theirs, std::move(expected)});
}

} // namespace ae
