#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/DefinitionLayout.h"
#include "codec/Bytes.h"
#include "codec/Result.h"

#include <string>
#include <vector>

namespace ae {

// One row of the layout tables in the loose file that a save writes, beside the bytes that were loaded there.
struct SavedField {
    LooseFileField field;
    Bytes loaded;
    Bytes saved;
    // Empty when the save writes the bytes that were loaded; otherwise why it writes others, a text marked
    // with AE_TRANSLATE_NOOP("ae::SavedField", ...) that a window translates as it stands.
    std::string change;

    bool changes() const { return !change.empty(); }
};

// The 232 bytes that a save of `form` writes (its assembleFile), row by row of the tag header's and the
// definition's tables, each with why it differs from what was loaded: for a form as loaded, the bytes that
// a save without an edit changes (a no-tag reference of 00 00 00 00 written as FF FF FF FF, the charge
// count's rules). Fails as assembleFile does.
Result<std::vector<SavedField>> savedFields(const ArtifactForm& form);

// What a save of `edited` (an edit of `loaded`) would write now, as a view of the bytes shows it while the
// user edits: a field whose value a save would refuse shows its bytes as `loaded` holds them, and is marked.
struct SavePreview {
    Bytes bytes;               // the 232 bytes
    std::vector<bool> refused; // by byte: of a field whose value a save would refuse
};
SavePreview previewSave(const ArtifactForm& edited, const ArtifactForm& loaded);

} // namespace ae
