/*
 * Takes a snapshot of a form's control values, turns it into readable texts and compares two
 * snapshots. Writing and reading both go through field(id).index, and fieldTexts walks kFormFields
 * in its fixed order, which lets differences pair two lists by position.
 */
#include "ShownArtifact.h"

#include "artifact/FieldText.h"
#include "artifact/ModifierPanelForm.h"

namespace ae {

namespace {

// A text that gives no number becomes 0 here, which nothing later can tell from an entered 0;
// hence the whole numbers that of() requires. The signed 64-bit result holds 4294967295 without
// turning negative.
std::int64_t wholeNumber(const std::string& text) {
    return parseWholeNumber(text, 0xFFFFFFFFu).value_or(0);
}

} // namespace

ShownArtifact ShownArtifact::of(const ArtifactForm& form) {
    ShownArtifact shown;
    for (FieldId flag : kFlagFields) {
        // Any check state other than On counts as off.
        shown.flags[field(flag).index] = form.check(flag) == CheckState::On;
    }
    for (FieldId reference : kReferenceFields) {
        const ReferenceBox& box = form.referenceBox(reference);
        shown.references[field(reference).index] = box.selectedTagText();
        shown.referenceItems[field(reference).index] = box.selectedItemText();
    }
    for (FieldId number : kNumberFields) {
        shown.numbers[field(number).index] = wholeNumber(form.text(number));
    }
    const ModifierPanelForm panel(form.modifierBlock());
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        shown.effectModifiers[i] = panel.text(i);
    }
    return shown;
}

std::vector<ShownArtifact::FieldText> ShownArtifact::fieldTexts() const {
    std::vector<FieldText> fields;
    for (FieldId id : kFormFields) {
        const Field& named = field(id);
        std::string value;
        switch (named.kind) {
        case FieldKind::Flag:
            value = flags[named.index] ? "on" : "off";
            break;
        case FieldKind::Reference:
            // "No Tag" stands alone; otherwise the item text follows the TagId. Two references
            // with the same TagId but different item texts therefore count as different.
            value = references[named.index] == "No Tag"
                        ? references[named.index]
                        : references[named.index] + "  " + referenceItems[named.index];
            break;
        case FieldKind::Number:
            value = std::to_string(numbers[named.index]);
            break;
        // Every kind not named above is read as a modifier, so a new kind in kFormFields needs its
        // own case.
        default:
            value = effectModifiers[named.index];
            break;
        }
        fields.push_back({std::string(named.name), std::move(value), id});
    }
    return fields;
}

std::vector<FieldDifference> differences(const ShownArtifact& before, const ShownArtifact& after) {
    const std::vector<ShownArtifact::FieldText> first = before.fieldTexts();
    const std::vector<ShownArtifact::FieldText> second = after.fieldTexts();
    std::vector<FieldDifference> differing;
    // Both lists have one element per kFormFields entry, so the length of the first bounds both.
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i].value != second[i].value) {
            differing.push_back({first[i].field, first[i].value, second[i].value, first[i].id});
        }
    }
    return differing;
}

} // namespace ae
