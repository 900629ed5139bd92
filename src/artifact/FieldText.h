#pragma once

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

} // namespace ae
