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
        shown.referenceItems[i] = box.itemText(box.selectedIndex());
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

std::vector<std::string> ShownArtifact::differingFields(const ShownArtifact& other) const {
    std::vector<std::string> fields;
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        if (flags[bit] != other.flags[bit]) {
            fields.emplace_back(kFlagNames[bit]);
        }
    }
    for (std::size_t i = 0; i < kReferenceFields.size(); ++i) {
        if (references[i] != other.references[i]) {
            fields.emplace_back(kReferenceFields[i].name);
        }
    }
    const std::pair<const char*, std::int64_t ShownArtifact::*> numbers[] = {
        {"initialCharges", &ShownArtifact::initialCharges},
        {"initialCharges_To", &ShownArtifact::initialCharges_To},
        {"vanishesAfterTimePeriod_Seconds", &ShownArtifact::vanishesAfterTimePeriod_Seconds},
        {"specializationRestriction", &ShownArtifact::specializationRestriction},
        {"inventory", &ShownArtifact::inventory},
    };
    for (const auto& [name, member] : numbers) {
        if (this->*member != other.*member) {
            fields.emplace_back(name);
        }
    }
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        if (effectModifiers[i] != other.effectModifiers[i]) {
            fields.emplace_back(kModifierNames[i]);
        }
    }
    return fields;
}

} // namespace ae
