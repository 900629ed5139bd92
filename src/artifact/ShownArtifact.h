#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/DefinitionLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ae {

// The values of an artifact's fields as the editor window shows them: what `show` prints, what export writes,
// and what import and the comparison with the archive copy compare. Texts are ISO 8859-1.
struct ShownArtifact {
    std::array<bool, kFlagCount> flags{};                            // by bit
    std::array<std::string, kReferenceFields.size()> references;     // TagId texts or "No Tag"
    std::array<std::string, kReferenceFields.size()> referenceItems; // the box's item text
    // By Number; initialCharges_To is the last charge, as the window shows it.
    std::array<std::int64_t, kNumberFields.size()> numbers{};
    std::array<std::string, kModifierCount> effectModifiers;

    // The values of a form as its controls hold them; the numbers must be whole numbers.
    static ShownArtifact of(const ArtifactForm& form);

    std::int64_t number(Number field) const { return numbers[static_cast<std::size_t>(field)]; }

    // One field's name and its value as a person reads it ("on", "caaf Amber Fen", "7", "1.5"), every field
    // in the order of the JSON form.
    struct FieldText {
        std::string field;
        std::string value;
        NamedField named;
    };
    std::vector<FieldText> fieldTexts() const;
};

// A field whose value differs between two artifacts.
struct FieldDifference {
    std::string field;
    std::string before;
    std::string after;
    NamedField named;
};

std::vector<FieldDifference> differences(const ShownArtifact& before, const ShownArtifact& after);

} // namespace ae
