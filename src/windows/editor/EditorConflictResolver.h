#pragma once

#include "artifact/SaveProtocol.h"
#include "windows/common/UserPrompts.h"

#include <QString>

class QWidget;

namespace ae {

// The editor window's answers to another program's change met by a save: the user is asked. A changed file:
// Apply My Changes (the user's edits merged onto it, field by field), Overwrite, Reload or Cancel. A file
// that went or holds another artifact: Save as New File, Reload or Cancel. A changed file that cannot be read
// is told of, and the save gives up.
class EditorConflictResolver final : public ConflictResolver {
public:
    // `window` is the editor window (its controls name the fields in the questions); `artifact` names the
    // artifact: "Ember Lantern (aaaa)".
    EditorConflictResolver(QWidget& window, const UserPrompts& prompts, const Globals& globals,
                           QString artifact)
        : window_(window), prompts_(prompts), globals_(globals), artifact_(std::move(artifact)) {}

    bool asksAPerson() const override { return true; }
    ConflictAnswer answer(const DiskConflict& conflict, const PendingSave& pending,
                          const ArtifactForm* theirs) override;
    Result<std::optional<PendingSave>> applyMyChanges(const DiskConflict& conflict,
                                                      const PendingSave& pending,
                                                      const ArtifactForm* theirs) override;

private:
    QWidget& window_;
    const UserPrompts& prompts_;
    Globals globals_;
    QString artifact_;
};

} // namespace ae
