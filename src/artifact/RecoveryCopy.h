#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/DefinitionLayout.h"
#include "catalogue/TagId.h"
#include "catalogue/Tags.h"
#include "codec/Bytes.h"
#include "codec/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ae {

// One field as the user left it: a flag's state, a reference's choice, a number's text (ISO 8859-1), or a
// modifier's two stored bytes.
using RecoveredValue = std::variant<CheckState, ReferenceChoice, std::string, Bytes>;

struct RecoveredEdit {
    FieldId field;
    RecoveredValue value;

    friend bool operator==(const RecoveredEdit&, const RecoveredEdit&) = default;
};

// A text typed into the effect modifiers panel that its OK has not taken.
struct RecoveredPanelText {
    FieldId modifier;
    std::string text; // ISO 8859-1, as typed

    friend bool operator==(const RecoveredPanelText&, const RecoveredPanelText&) = default;
};

// The unsaved edits of the artifact open in the editor, kept outside the install so that they outlive the
// program when it ends before they are saved (a logout, a signal, a crash of the desktop). It says which
// artifact of which install they belong to and what had been loaded, so that a later run can find the
// artifact again, tell whether its file changed since, and make the same edits on it as it is then. It holds
// the fields that differ from what was loaded, not the whole artifact: edits made onto a file that changed
// since change only what the user changed.
struct RecoveryCopy {
    std::string installRoot; // installKey() of the install's root folder
    std::int32_t row = 0;    // the artifact's catalogue row
    TagId tagId;
    std::string name;                 // ISO 8859-1, as the artifact was loaded
    std::string loadedFrom;           // the loose file it was read from; empty for an archive artifact
    Bytes loadedBytes;                // the header and the definition as read
    std::int64_t savedAt = 0;         // when the copy was written: seconds since the Unix epoch
    std::vector<RecoveredEdit> edits; // in the order of the field table, each modifier apart
    std::vector<RecoveredPanelText> panelTexts; // in block order

    friend bool operator==(const RecoveryCopy&, const RecoveryCopy&) = default;

    // The copy of `edited`, an edit of `loaded` (the editor's document), and of the panel's untaken texts,
    // for the install whose root is `installRoot`.
    static RecoveryCopy of(const std::string& installRoot, const ArtifactForm& loaded,
                           const ArtifactForm& edited, std::vector<RecoveredPanelText> panelTexts,
                           std::int64_t savedAt);

    // The same install whatever path leads to it: the root's absolute path with its links resolved, as far as
    // the folders exist.
    static std::string installKey(const std::string& root);

    bool holdsNothing() const { return edits.empty() && panelTexts.empty(); }

    // The artifact's catalogue row in `catalogue` now: its own row while that still holds its TagId (the
    // file may have been saved, renamed or reverted since), else the first row with its TagId; none when the
    // install has no artifact with it any more.
    std::optional<std::int32_t> rowIn(const Tags& catalogue) const;

    // Whether the artifact at `bytes` (its header and definition as they are now) still is what was loaded.
    bool asLoaded(ByteView bytes) const;

    // The modifier block `now` with each modifier that the copy changed set to the copy's value: the others
    // keep what `now` holds.
    Bytes modifierBlockOnto(Bytes now) const;

    // The name of the copy's file as the program run `session` writes it: the same for every copy of this
    // artifact in that run, another for another artifact, install or run.
    std::string fileName(std::string_view session) const;

    std::string toJson() const;
    // A copy as toJson() wrote it; the Error says what is wrong with the text.
    static Result<RecoveryCopy> fromJson(std::string_view text);
};

} // namespace ae
