#pragma once

#include "artifact/DefinitionLayout.h"
#include "catalogue/TagId.h"
#include "catalogue/Tags.h"
#include "query/DefinitionTable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ae {

// The value of one field of a row of the definitions table, as `show` gives it for the artifact loaded from
// the same bytes: the list window's field columns and `list --columns` read these, so that showing a field
// of every artifact reads no file. Only for a row that was read, and for a field of the table that holds one
// value (not the modifier block).

// A flag as on or off, a number as `show` prints it (the last charge of the initial range for
// initialCharges_To), an effect modifier as its word (whole part and 255ths, which orders as the shown
// values do): what a column sorts by.
std::int64_t fieldNumber(const DefinitionTable& table, std::size_t row, FieldId id);

// A reference's TagId as `show --json` writes it: its four characters, or "No Tag" (ISO 8859-1).
std::string referenceTagText(const DefinitionTable& table, std::size_t row, FieldId id);

// The value as `show` prints it, in ISO 8859-1: "on", "7", "1.498039", "caac  Cedar Keep" (the TagId, then
// the name of the first tag with it, or "No Tag", or "gone  gone (not in the catalogue)").
std::string shownFieldText(const Tags& tags, const DefinitionTable& table, std::size_t row, FieldId id);

// The field of a name as `set` takes it (short or dotted, in any case) that holds one value, as the fields of
// kFormFields do; none for any other name, the modifier block's included.
std::optional<FieldId> valueFieldNamed(std::string_view name);

// Why a name given for a column names no such field, as one line: "no field is called "stne" (did you mean
// stone?)", or what to name instead of the modifier block.
std::string unknownValueFieldMessage(std::string_view name);

} // namespace ae
