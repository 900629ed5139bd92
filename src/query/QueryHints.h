#pragma once

#include "artifact/DefinitionLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

// What a filter text that is no query may have meant: a field's name alone ("cannotBeHolstered") is taken as
// a part of a name, and a hint says how to ask for the field instead.
struct FieldNameHint {
    std::string field;   // the name as the query language spells it: "cannotBeHolstered"
    std::string example; // a query that asks of it: "cannotBeHolstered=on"
    // The name is the modifier block's, which is asked of by the name of each of its modifiers.
    bool modifierBlock = false;
};

// The hint for a text (blanks around it ignored) that is, in any case, the name of a field of the field
// table, short or dotted, or `problem`; none for any other text.
std::optional<FieldNameHint> fieldNameHint(std::string_view text);

// The fields of the field table that a query's terms name, each once, in the order they first come; none
// when the text does not parse. The modifier block is left out.
std::vector<FieldId> fieldsNamedIn(std::string_view query);

} // namespace ae
