#include "ArtifactEdit.h"

#include "artifact/NameMatch.h"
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

ArtifactEdit::EditError badValue(std::string_view field, const std::string& problem) {
    return {ArtifactEdit::Failure::BadValue, std::string(field) + ": " + problem};
}

} // namespace

ArtifactEdit::ArtifactEdit(ArtifactForm form)
    : form_(std::move(form)), panel_(form_.artifact().modifierData()) {}

bool ArtifactEdit::isReadOnlyField(std::string_view field) {
    if (const std::optional<NamedField> named = fieldNamed(field)) {
        return !named->editable;
    }
    return rowNamed(kTagHeaderFields, field) != nullptr;
}

std::string ArtifactEdit::unknownFieldMessage(std::string_view field) {
    std::vector<NameCandidate> editable;
    std::string known;
    for (const NamedField& named : allNamedFields()) {
        if (named.editable) {
            editable.push_back({{}, std::string(named.name)});
            known += (known.empty() ? "" : ", ") + std::string(named.name);
        }
    }
    std::string message = "no field is called \"" + escapeControls(field) + "\"";
    const NameMatcher names(std::move(editable));
    const std::string_view name =
        field.substr(field.find('.') == std::string_view::npos ? 0 : field.find('.') + 1);
    if (const std::vector<std::size_t> near = names.closest(name, 1); !near.empty()) {
        message += " (did you mean " + names.candidates()[near.front()].name + "?)";
    }
    return message + "; the fields are " + known +
           " (a flag, reference or modifier also with its group in front: " +
           "flags.NAME, references.NAME, effectModifiers.NAME)";
}

std::optional<ArtifactEdit::EditError> ArtifactEdit::set(std::string_view field, std::string_view value) {
    const std::optional<NamedField> named = fieldNamed(field);
    if (!named) {
        if (isReadOnlyField(field)) {
            return EditError{Failure::NotEditable, std::string(field) + " is not editable"};
        }
        return EditError{Failure::UnknownField, unknownFieldMessage(field)};
    }
    if (!named->editable) {
        return EditError{Failure::NotEditable, std::string(field) + " is not editable"};
    }
    switch (named->kind) {
    case FieldKind::FlagWord: {
        const std::optional<bool> on = parseFlag(value);
        if (!on) {
            return badValue(field, "must be true or false (also 1/0, on/off, yes/no), not \"" +
                                       shownLatin1(value) + "\"");
        }
        form_.setCheck(named->index, *on ? CheckState::On : CheckState::Off);
        return std::nullopt;
    }
    case FieldKind::Reference:
        return setReference(field, referenceField(named->reference()), value);
    case FieldKind::Number:
        form_.setText(named->number(), std::string(value));
        return std::nullopt;
    default:
        panel_.setText(named->index, std::string(value));
        return std::nullopt;
    }
}

std::optional<ArtifactEdit::EditError>
ArtifactEdit::setReference(std::string_view key, const ReferenceField& field, std::string_view value) {
    ReferenceBox& box = form_.referenceBox(field.reference);
    // "No Tag", a TagId of the catalogue and a TagId that the artifact refers to but the catalogue lacks are
    // found at once, without a look at the names.
    if (const int item = box.findItemByTagText(value); item != ReferenceBox::kNoSelection) {
        box.select(item);
        return std::nullopt;
    }
    const NameMatcher matcher = NameMatcher::forKind(*form_.catalogue(), field.kind);
    const NameMatch match = matcher.match(value);
    const auto describe = [&](std::size_t item) {
        const NameCandidate& candidate = matcher.candidates()[item];
        return shownLatin1(candidate.tagId) + " " + shownLatin1(candidate.name);
    };
    if (!match.isUnique()) {
        const std::string kind(kindNoun(field.kind));
        return badValue(key, unmatchedReason(matcher, match, value, shownLatin1(value), kind, describe) +
                                 (match.items.empty() ? "" : "; name one by its TagId"));
    }
    box.select(static_cast<int>(match.items.front()) + 1);
    if (match.rule == MatchRule::WholeNameIgnoringCase || match.rule == MatchRule::PartOfName) {
        matchNotes_.push_back(std::string(key) + ": \"" + shownLatin1(value) + "\" matched \"" +
                              describe(match.items.front()) + "\"");
    }
    return std::nullopt;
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
