#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/DefinitionLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ae {

// The values of an artifact's fields as the editor window shows them: what `show` prints, what export writes,
// and what import and diff compare. Texts are ISO 8859-1.
struct ShownArtifact {
    std::array<bool, kFlagCount> flags{};                            // by bit
    std::array<std::string, kReferenceFields.size()> references;     // TagId texts or "No Tag"
    std::array<std::string, kReferenceFields.size()> referenceItems; // the box's item text
    std::int64_t initialCharges = 0;
    std::int64_t initialCharges_To = 0; // the last charge, as the window shows it
    std::int64_t vanishesAfterTimePeriod_Seconds = 0;
    std::int64_t specializationRestriction = 0;
    std::int64_t inventory = 0;
    std::array<std::string, kModifierCount> effectModifiers;

    // The values of a form as its controls hold them; the numbers must be whole numbers.
    static ShownArtifact of(const ArtifactForm& form);

    // The names of the fields whose values differ, in the order of the JSON form.
    std::vector<std::string> differingFields(const ShownArtifact& other) const;
};

} // namespace ae
