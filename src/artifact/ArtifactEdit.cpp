/*
 * Turns pairs of field name and text into changes of the form's controls and the modifier panel.
 * `set` resolves the name, refuses what cannot be edited, then acts by the field's kind. Modifier
 * texts live in the panel alone, so `form_` keeps its first modifier block until formWithPanel()
 * joins the two in a copy. Number and modifier texts are not checked when set, so validate() has
 * to come back empty before formWithPanel() or shownAfterEdits() is called.
 */
#include "ArtifactEdit.h"

#include "artifact/NameMatch.h"
#include "codec/Text.h"

#include <array>

namespace ae {

namespace {

// Gives nullopt for a word in neither list, such as "2", so that the caller can tell a bad value
// from a valid false.
std::optional<bool> parseFlag(std::string_view value) {
    for (const char* yes : {"true", "1", "on", "yes"}) {
        if (sameNameInAnyCase(value, yes)) {
            return true;
        }
    }
    for (const char* no : {"false", "0", "off", "no"}) {
        if (sameNameInAnyCase(value, no)) {
            return false;
        }
    }
    return std::nullopt;
}

ArtifactEdit::EditError badValue(std::string_view field, const std::string& problem) {
    return {ArtifactEdit::Failure::BadValue, std::string(field) + ": " + problem};
}

} // namespace

// `panel_` is built from `form_`, not from the moved-from parameter. This relies on `form_` being
// declared before `panel_` in the class.
ArtifactEdit::ArtifactEdit(ArtifactForm form) : form_(std::move(form)), panel_(form_.modifierBlock()) {}

// False covers unknown names as well as editable ones, so it does not prove that a field can be
// set. Tag header rows without a name are skipped, so an empty name cannot match one.
bool ArtifactEdit::isReadOnlyField(std::string_view name) {
    if (const std::optional<FieldId> named = fieldNamed(name)) {
        return !field(*named).editable;
    }
    for (const FieldRow& row : kTagHeaderFields) {
        if (!row.name.empty() && sameNameInAnyCase(row.name, name)) {
            return true;
        }
    }
    return false;
}

std::string ArtifactEdit::unknownFieldMessage(std::string_view name) {
    std::vector<NameCandidate> editable;
    std::string known;
    for (FieldId id : kFormFields) {
        if (field(id).editable) {
            editable.push_back({{}, std::string(field(id).name)});
            known += (known.empty() ? "" : ", ") + std::string(field(id).name);
        }
    }
    std::string message = "no field is called " + quotedValue(name);
    const NameMatcher names(std::move(editable));
    // Drops the group in front, up to the first dot, because the candidates are bare names:
    // "flags.canBeHeld" is compared as "canBeHeld", and a name without a dot is compared whole.
    const std::string_view shortName =
        name.substr(name.find('.') == std::string_view::npos ? 0 : name.find('.') + 1);
    if (const std::vector<std::size_t> near = names.closest(shortName, 1); !near.empty()) {
        message += " (did you mean " + names.candidates()[near.front()].name + "?)";
    }
    return message + "; the fields are " + known +
           " (a flag, reference or modifier also with its group in front: " +
           "flags.NAME, references.NAME, effectModifiers.NAME)";
}

std::optional<ArtifactEdit::EditError> ArtifactEdit::set(std::string_view name, std::string_view value) {
    const std::optional<FieldId> named = fieldNamed(name);
    if (!named) {
        // No definition field has this name, so here only a named row of the tag header can make
        // the answer "not editable".
        if (isReadOnlyField(name)) {
            return EditError{Failure::NotEditable, std::string(name) + " is not editable"};
        }
        return EditError{Failure::UnknownField, unknownFieldMessage(name)};
    }
    const Field& target = field(*named);
    if (!target.editable) {
        return EditError{Failure::NotEditable, std::string(name) + " is not editable"};
    }
    switch (target.kind) {
    case FieldKind::Flag: {
        const std::optional<bool> on = parseFlag(value);
        // `!on` asks whether the text was understood, `*on` what it said: "off" passes this test
        // and then clears the box.
        if (!on) {
            return badValue(name,
                            "must be true or false (also 1/0, on/off, yes/no), not " + quotedLatin1(value));
        }
        form_.setCheck(*named, *on ? CheckState::On : CheckState::Off);
        return std::nullopt;
    }
    case FieldKind::Reference:
        return setReference(name, *named, value);
    case FieldKind::Number:
        form_.setText(*named, std::string(value));
        return std::nullopt;
    case FieldKind::Modifier:
        panel_.setText(target.index, std::string(value));
        return std::nullopt;
    // The modifier block is a known, editable field, but it takes no single text, so it is refused
    // with a hint to the nine names.
    default:
        return EditError{Failure::UnknownField,
                         std::string(name) +
                             " holds the nine effect modifiers; set each by its own name, as " +
                             "effectModifiers.stone=1.5"};
    }
}

std::optional<ArtifactEdit::EditError> ArtifactEdit::setReference(std::string_view key, FieldId reference,
                                                                  std::string_view value) {
    ReferenceBox& box = form_.referenceBox(reference);
    // "No Tag", a TagId of the catalogue and a TagId that the artifact refers to but the catalogue lacks are
    // found at once, without a look at the names.
    if (const int item = box.findItemByTagText(value); item != ReferenceBox::kNoSelection) {
        box.select(item);
        return std::nullopt;
    }
    const TagKind kind = field(reference).refersTo;
    // Built from the catalogue's entries of the reference's kind, and only once the lookup by
    // TagId has found nothing.
    const NameMatcher matcher = NameMatcher::forKind(*form_.loaded().catalogue(), kind);
    const NameMatch match = matcher.match(value);
    const auto describe = [&](std::size_t item) {
        const NameCandidate& candidate = matcher.candidates()[item];
        return shownLatin1(candidate.tagId) + " " + shownLatin1(candidate.name);
    };
    // Covers both no match and several. Only with several does the message add the advice to use a
    // TagId, as there are then entries to choose from.
    if (!match.isUnique()) {
        const std::string noun(kindNoun(kind));
        return badValue(key, unmatchedReason(matcher, match, value, shownLatin1(value), noun, describe,
                                             {box.itemText(0)}) +
                                 (match.items.empty() ? "" : "; name one by its TagId"));
    }
    // Item 0 of the box is "No Tag", so candidate 0 is item 1 and candidate 4 is item 5. The
    // candidates must stay in the order of the box's items for this to hold.
    box.select(static_cast<int>(match.items.front()) + 1);
    if (match.rule == MatchRule::WholeNameIgnoringCase || match.rule == MatchRule::PartOfName) {
        matchNotes_.push_back(std::string(key) + ": \"" + shownLatin1(value) + "\" matched \"" +
                              describe(match.items.front()) + "\"");
    }
    return std::nullopt;
}

// The panel's errors come first, then the form's. The form's own check of the modifier block sees
// the block it was built with, not the panel's texts.
std::vector<FieldError> ArtifactEdit::validate() const {
    std::vector<FieldError> errors = panel_.validate();
    const std::vector<FieldError> formErrors = form_.validate();
    errors.insert(errors.end(), formErrors.begin(), formErrors.end());
    return errors;
}

// Works on a copy, so the edits can go on afterwards. toBlock() is dereferenced without a test,
// which is why the panel must validate first.
ArtifactForm ArtifactEdit::formWithPanel() const {
    ArtifactForm edited = form_;
    edited.setModifierBlock(*panel_.toBlock());
    return edited;
}

ShownArtifact ArtifactEdit::shownAfterEdits() const {
    return ShownArtifact::of(formWithPanel());
}

} // namespace ae
