#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/DiskConflict.h"
#include "windows/common/UserPrompts.h"

#include <QString>

class QWidget;

namespace ae {

// The answers to a save that found its artifact's file changed by another program.
inline constexpr QMessageBox::StandardButton kApplyMyChanges = QMessageBox::Apply;
inline constexpr QMessageBox::StandardButton kOverwrite = QMessageBox::SaveAll;
inline constexpr QMessageBox::StandardButton kReload = QMessageBox::Reset;
inline constexpr QMessageBox::StandardButton kSaveAsNewFile = QMessageBox::Save;

// The fields in which `after` differs from `before`, one a line, named as `window` names their controls:
// "Vanish time in seconds: 0 → 99".
QString fieldChangesText(const QWidget& window, const ArtifactForm& before, const ArtifactForm& after);

// The question of a save whose file another program changed: `base` is the artifact as the user last saw it
// on the disk (as loaded, or as an earlier question of the same save showed it), `mine` the window's edits of
// it, `theirs` the file as it is now. Apply My Changes, Overwrite, Reload or Cancel.
Question changedOnDiskQuestion(const QWidget& window, const QString& artifact, const ArtifactForm& base,
                               const ArtifactForm& mine, const ArtifactForm& theirs);

// What a save or a revert found in place of the loaded file, in one sentence: the window's words for
// DiskConflict::describe, the path relative to the InstallRoot.
QString diskConflictText(const DiskConflict& conflict, const Globals& globals);

// The question of a save whose file is gone or holds another artifact now: Save as New File, Reload (the
// artifact as the install lists it now) or Cancel.
Question fileGoneQuestion(const QString& artifact, const DiskConflict& conflict, const Globals& globals);

} // namespace ae
