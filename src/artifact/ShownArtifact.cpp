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
    shown.initialCharges = shownNumber(form.text(Number::InitialCharges));
    shown.initialCharges_To = shownNumber(form.text(Number::InitialChargesTo));
    shown.vanishesAfterTimePeriod_Seconds = shownNumber(form.text(Number::VanishSeconds));
    shown.specializationRestriction = form.artifact().specializationRestriction();
    shown.inventory = form.artifact().inventory();
    const ModifierPanelForm panel(form.artifact().modifierData());
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        shown.effectModifiers[i] = panel.text(i);
    }
    return shown;
}

std::vector<ShownArtifact::FieldText> ShownArtifact::fieldTexts() const {
    std::vector<FieldText> fields;
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        fields.push_back({std::string(kFlagNames[bit]), flags[bit] ? "on" : "off"});
    }
    for (std::size_t i = 0; i < kReferenceFields.size(); ++i) {
        const bool noTag = references[i] == "No Tag";
        fields.push_back({std::string(kReferenceFields[i].name),
                          noTag ? references[i] : references[i] + "  " + referenceItems[i]});
    }
    fields.push_back({"initialCharges", std::to_string(initialCharges)});
    fields.push_back({"initialCharges_To", std::to_string(initialCharges_To)});
    fields.push_back({"vanishesAfterTimePeriod_Seconds", std::to_string(vanishesAfterTimePeriod_Seconds)});
    fields.push_back({"specializationRestriction", std::to_string(specializationRestriction)});
    fields.push_back({"inventory", std::to_string(inventory)});
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        fields.push_back({std::string(kModifierNames[i]), effectModifiers[i]});
    }
    return fields;
}

std::vector<FieldDifference> differences(const ShownArtifact& before, const ShownArtifact& after) {
    const std::vector<ShownArtifact::FieldText> first = before.fieldTexts();
    const std::vector<ShownArtifact::FieldText> second = after.fieldTexts();
    std::vector<FieldDifference> differing;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i].value != second[i].value) {
            differing.push_back({first[i].field, first[i].value, second[i].value});
        }
    }
    return differing;
}

} // namespace ae
