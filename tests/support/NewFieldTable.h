#pragma once

#include "artifact/DefinitionLayout.h"

#include <vector>

namespace ae::test {

// A copy of the field table with a flag at the free bit 15 and an editable number at bytes 14-15, made as
// docs/adding-a-field.md says: a line in its list each, and nothing else. The checks of what a new field
// must have run on it to show what each says when it is forgotten.
inline std::vector<Field> tableWithNewFields() {
    std::vector<Field> fields(kFields.begin(), kFields.end());
    const auto next = [&] {
        return static_cast<FieldId>(fields.size());
    };
    Field flag = field_table::flag(FieldId::overridesOwnerAttack, "glowsInDark", "Glows in the dark");
    flag.id = next();
    flag.mask = 0x8000;
    fields.push_back(flag);
    fields.push_back(field_table::number(next(), "chargeRate", "Charge rate", 14, true,
                                         NumberRule::count(kWholeNumberWords)));
    return fields;
}

} // namespace ae::test
