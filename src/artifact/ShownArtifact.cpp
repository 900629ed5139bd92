#include "ShownArtifact.h"

#include "artifact/FieldText.h"
#include "artifact/ModifierPanelForm.h"

namespace ae {

namespace {

std::int64_t shownNumber(const std::string& text) {
    return parseWholeNumber(text, 0xFFFFFFFFu).value_or(0);
}

} // namespace

ShownArtifact ShownArtifact::of(const ArtifactForm& form) {
    ShownArtifact shown;
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        shown.flags[bit] = form.check(bit) == CheckState::On;
    }
    for (std::size_t i = 0; i < kReferenceFields.size(); ++i) {
        const ReferenceBox& box = form.referenceBox(kReferenceFields[i].reference);
        shown.references[i] = box.selectedTagText();
        shown.referenceItems[i] = box.selectedItemText();
    }
    for (const NumberField& number : kNumberFields) {
        // The window's fields for the numbers that it edits; the others as the record holds them.
        shown.numbers[static_cast<std::size_t>(number.number)] = ArtifactForm::isShownNumber(number.number)
                                                                     ? shownNumber(form.text(number.number))
                                                                     : form.artifact().number(number.number);
    }
    const ModifierPanelForm panel(form.artifact().modifierData());
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        shown.effectModifiers[i] = panel.text(i);
    }
    return shown;
}

std::vector<ShownArtifact::FieldText> ShownArtifact::fieldTexts() const {
    std::vector<FieldText> fields;
    for (const NamedField& named : allNamedFields()) {
        std::string value;
        switch (named.kind) {
        case FieldKind::FlagWord:
            value = flags[named.index] ? "on" : "off";
            break;
        case FieldKind::Reference:
            value = references[named.index] == "No Tag"
                        ? references[named.index]
                        : references[named.index] + "  " + referenceItems[named.index];
            break;
        case FieldKind::Number:
            value = std::to_string(numbers[named.index]);
            break;
        default:
            value = effectModifiers[named.index];
            break;
        }
        fields.push_back({std::string(named.name), std::move(value), named});
    }
    return fields;
}

std::vector<FieldDifference> differences(const ShownArtifact& before, const ShownArtifact& after) {
    const std::vector<ShownArtifact::FieldText> first = before.fieldTexts();
    const std::vector<ShownArtifact::FieldText> second = after.fieldTexts();
    std::vector<FieldDifference> differing;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i].value != second[i].value) {
            differing.push_back({first[i].field, first[i].value, second[i].value, first[i].named});
        }
    }
    return differing;
}

} // namespace ae
