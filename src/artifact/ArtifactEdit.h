#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/ArtifactSave.h"
#include "artifact/FieldError.h"
#include "artifact/ModifierPanelForm.h"
#include "artifact/ShownArtifact.h"
#include "codec/Result.h"
#include "install/Globals.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

// Edits of one artifact by field name, made on the controls of its form and its modifier panel just as a user
// would make them in the window, then checked as the window's Save checks them; the command saves
// formWithPanel() through saveResolvingConflicts, as the window does. The command line edits through this
// class.
class ArtifactEdit {
public:
    enum class Failure { UnknownField, NotEditable, BadValue };
    struct EditError {
        Failure failure;
        std::string message;
    };

    explicit ArtifactEdit(ArtifactForm form);

    const ArtifactForm& form() const { return form_; }
    const ModifierPanelForm& panel() const { return panel_; }

    // Sets a field, by the name the JSON form gives it ("cannotBeHolstered") or by its dotted key
    // ("flags.cannotBeHolstered"), in any case, from a text (ISO 8859-1). Flags take true/false, 1/0, on/off
    // or yes/no in any case. A reference takes "No Tag", or what picks one entry of its kind by the
    // name-matching rule (a TagId, a whole name, or a part of one); a TagId the catalogue lacks only when it
    // is the reference's present value. The numbers and the nine modifiers take their texts as typed; they
    // are checked when saving.
    std::optional<EditError> set(std::string_view field, std::string_view value);

    // For each reference value that picked its entry by another case or by a part of its name:
    // "projectile: \"quick\" matched \"paaf Quick Dart\"".
    const std::vector<std::string>& matchNotes() const { return matchNotes_; }

    // Everything that saving would refuse: the panel's texts and the form's controls.
    std::vector<FieldError> validate() const;

    // The fields as the window would show them after a save of these edits; needs edits that validate.
    ShownArtifact shownAfterEdits() const;

    // The edited fields with the panel's block, as a save writes them; needs edits that validate().
    ArtifactForm formWithPanel() const;

    // The names `set` refuses as not editable: the numbers that the window does not show, and the tag
    // header's fields.
    static bool isReadOnlyField(std::string_view field);

private:
    std::optional<EditError> setReference(std::string_view key, FieldId reference, std::string_view value);
    // What `set` says of a name that no field has: the closest field, and the names it takes.
    static std::string unknownFieldMessage(std::string_view field);

    ArtifactForm form_;
    ModifierPanelForm panel_;
    std::vector<std::string> matchNotes_;
};

} // namespace ae
