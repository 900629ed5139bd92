#pragma once

#include "artifact/DefinitionLayout.h"
#include "artifact/FieldError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ae {

// The rules for what a user may type into a number field.

// The text without blanks (spaces and tabs, line ends) at either end.
std::string_view trimBlanks(std::string_view text);

// A whole number: decimal digits only (leading zeros allowed, no sign), blanks around it allowed, at most
// `max`.
std::optional<std::uint32_t> parseWholeNumber(std::string_view text, std::uint32_t max);

// An effect modifier as typed: digits with at most one point (".5" and "5." allowed), no sign, no exponent,
// and a value from 0 to 256; blanks around it allowed. Gives the text without its blanks.
std::optional<std::string_view> parseModifierText(std::string_view text);

// Whether a valid modifier text stands for exactly 256.
bool isExactly256(std::string_view validModifierText);

// The text with its one decimal comma written as a point, where that makes a modifier text: "1,5" gives
// "1.5"; none for any other text.
std::optional<std::string> withPointForComma(std::string_view text);

// Why a text is refused for a field, in the words that the form, the window's marks and the tool all give;
// none when the field takes it. Each says what the bounds are ("must be at most 65535 charges, not
// \"70000\"") and quotes the text as typed. Numbers are written as they are typed, without separators.

// A count of `words`' unit (charges, seconds) from 0 to 65535, in the field `field`.
std::optional<FieldError> countRefusal(std::string field, std::string_view text, const CountWords& words);
// The last value of a range whose first value is `first` (1 to 65535), in the field `field`: from `first` to
// first + 65534, for a range holds at most 65535 charges.
std::optional<FieldError> rangeEndRefusal(std::string field, std::string_view text, std::uint32_t first);
// One of the nine effect modifiers, named `field`: a number from 0 to 256 (parseModifierText).
std::optional<FieldError> modifierRefusal(std::string field, std::string_view text);

} // namespace ae
