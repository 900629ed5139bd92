#include "ArtifactEdit.h"

#include "codec/Text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ae {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

std::optional<bool> parseFlag(std::string_view value) {
    const std::string lower = lowerCase(value);
    for (const char* yes : {"true", "1", "on", "yes"}) {
        if (lower == yes) {
            return true;
        }
    }
    for (const char* no : {"false", "0", "off", "no"}) {
        if (lower == no) {
            return false;
        }
    }
    return std::nullopt;
}

// A text of the form or the catalogue (ISO 8859-1) as a message shows it: UTF-8, with control characters
// written as \xNN so that a terminal shows them instead of obeying them.
std::string shownText(std::string_view latin1) {
    return escapeControls(latin1ToUtf8(latin1));
}

ArtifactEdit::EditError badValue(std::string_view field, const std::string& problem) {
    return {ArtifactEdit::Failure::BadValue, std::string(field) + ": " + problem};
}

} // namespace

ArtifactEdit::ArtifactEdit(ArtifactForm form)
    : form_(std::move(form)), panel_(form_.artifact().modifierData()) {}

bool ArtifactEdit::isReadOnlyField(std::string_view field) {
    static constexpr std::array<std::string_view, 4> kReadOnly = {"name", "tagId",
                                                                  "specializationRestriction", "inventory"};
    return std::find(kReadOnly.begin(), kReadOnly.end(), field) != kReadOnly.end();
}

std::optional<ArtifactEdit::EditError> ArtifactEdit::set(std::string_view field, std::string_view value) {
    if (const auto flag = std::find(kFlagNames.begin(), kFlagNames.end(), field); flag != kFlagNames.end()) {
        const std::optional<bool> on = parseFlag(value);
        if (!on) {
            return badValue(field, "must be true or false (also 1/0, on/off, yes/no), not \"" +
                                       shownText(value) + "\"");
        }
        form_.setCheck(static_cast<std::size_t>(flag - kFlagNames.begin()),
                       *on ? CheckState::On : CheckState::Off);
        return std::nullopt;
    }
    for (const ReferenceField& reference : kReferenceFields) {
        if (reference.name == field) {
            return setReference(reference, value);
        }
    }
    for (const NumberField& number : kNumberFields) {
        if (number.name == field && ArtifactForm::isShownNumber(number.number)) {
            form_.setText(number.number, std::string(value));
            return std::nullopt;
        }
    }
    if (const std::optional<std::size_t> index = ModifierPanelForm::fieldIndex(field)) {
        panel_.setText(*index, std::string(value));
        return std::nullopt;
    }
    if (isReadOnlyField(field)) {
        return EditError{Failure::NotEditable, std::string(field) + " is not editable"};
    }
    return EditError{Failure::UnknownField, "no field is called \"" + escapeControls(field) + "\""};
}

std::optional<ArtifactEdit::EditError> ArtifactEdit::setReference(const ReferenceField& field,
                                                                  std::string_view value) {
    ReferenceBox& box = form_.referenceBox(field.reference);
    if (const int item = box.findItemByTagText(value); item != ReferenceBox::kNoSelection) {
        box.select(item);
        return std::nullopt;
    }
    const std::vector<int> named = box.findItemsByName(value);
    if (named.size() == 1) {
        box.select(named.front());
        return std::nullopt;
    }
    const std::string kind(kindNoun(field.kind));
    if (named.empty()) {
        return badValue(field.name, "no " + kind + " has the TagId or name \"" + shownText(value) + "\"");
    }
    std::string listed;
    for (int item : named) {
        listed += (listed.empty() ? "" : ", ") + shownText(Tags::NoTagCheck(box.itemTagId(item).bytes));
    }
    return badValue(field.name, std::to_string(named.size()) + " " + kind + "s are called \"" +
                                    shownText(value) + "\"; name one by its TagId (" + listed + ")");
}

std::vector<FieldError> ArtifactEdit::validate() const {
    std::vector<FieldError> errors = panel_.validate();
    const std::vector<FieldError> formErrors = form_.validate();
    errors.insert(errors.end(), formErrors.begin(), formErrors.end());
    return errors;
}

ShownArtifact ArtifactEdit::shownAfterEdits() const {
    ArtifactForm edited = form_;
    edited.artifact().setModifierData(*panel_.toBlock());
    return ShownArtifact::of(edited);
}

Result<std::string> ArtifactEdit::save(const Globals& globals) {
    if (const std::vector<FieldError> errors = validate(); !errors.empty()) {
        return combinedError(errors);
    }
    form_.artifact().setModifierData(*panel_.toBlock());
    return form_.saveChanges(globals);
}

Result<SaveOutcome> ArtifactEdit::saveChecked(const Globals& globals, const InstallLock& lock) {
    if (const std::vector<FieldError> errors = validate(); !errors.empty()) {
        return combinedError(errors);
    }
    form_.artifact().setModifierData(*panel_.toBlock());
    return form_.saveChecked(globals, lock);
}

} // namespace ae
