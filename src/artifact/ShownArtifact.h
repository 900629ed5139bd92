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
    // By a number's index; initialCharges_To is the last charge, as the window shows it.
    std::array<std::int64_t, kNumberFields.size()> numbers{};
    std::array<std::string, kModifierCount> effectModifiers; // by a modifier's index

    // The values of a form as its controls hold them; the numbers must be whole numbers.
    static ShownArtifact of(const ArtifactForm& form);

    std::int64_t number(FieldId id) const { return numbers[field(id).index]; }

    // One field's name and its value as a person reads it ("on", "caaf Amber Fen", "7", "1.5"), every field
    // in the order of the JSON form.
    struct FieldText {
        std::string field;
        std::string value;
        FieldId id;
    };
    std::vector<FieldText> fieldTexts() const;
};

// A field whose value differs between two artifacts.
struct FieldDifference {
    std::string field;
    std::string before;
    std::string after;
    FieldId id;
};

std::vector<FieldDifference> differences(const ShownArtifact& before, const ShownArtifact& after);

} // namespace ae
