#pragma once

#include "artifact/DefinitionLayout.h"
#include "artifact/FieldError.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ae {

// What a number's row says about its value (its NumberRule): the value that its control shows for the
// stored words, why a typed text is refused, and the word that a save stores for a text that is not. A
// rule may read its partner's word or text: the last charge's reads the first charge's. `wordOf(FieldId)`
// gives a number's stored word, `textOf(FieldId)` its typed text.

// The last charge of the initial range c ... c + n - 1 that the window shows for the stored first charge and
// count; a count of 0 shows like a count of 1.
constexpr std::int64_t shownLastCharge(std::uint16_t first, std::uint16_t count) {
    return count == 0 ? first : std::int64_t{first} + count - 1;
}

// The value that the control of `number` shows.
template <class WordOf>
std::int64_t shownNumber(FieldId number, const WordOf& wordOf) {
    const NumberRule& rule = field(number).number;
    if (rule.codec == NumberRule::Codec::LastOfRange) {
        return shownLastCharge(static_cast<std::uint16_t>(wordOf(rule.rangeStart)),
                               static_cast<std::uint16_t>(wordOf(number)));
    }
    return static_cast<std::uint16_t>(wordOf(number));
}

// The start of a range as its text gives it; none for a text that is no value of its field.
std::optional<std::uint32_t> rangeStartValue(std::string_view startText);

// Why the text of `number` is refused; none when its field takes it. A range's end is checked against a
// start that is valid and not 0, and not at all otherwise (with no charges there is no range).
std::optional<FieldError> numberRefusal(FieldId number, std::string_view text, std::string_view startText);

template <class TextOf>
std::optional<FieldError> numberRefusal(FieldId number, const TextOf& textOf) {
    const NumberRule& rule = field(number).number;
    return numberRefusal(number, textOf(number),
                         rule.codec == NumberRule::Codec::LastOfRange
                             ? std::string_view(textOf(rule.rangeStart))
                             : std::string_view());
}

// The word that a save stores for the text of `number`; needs texts that numberRefusal takes.
std::uint16_t storedNumber(FieldId number, std::string_view text, std::string_view startText);

template <class TextOf>
std::uint16_t storedNumber(FieldId number, const TextOf& textOf) {
    const NumberRule& rule = field(number).number;
    return storedNumber(number, textOf(number),
                        rule.codec == NumberRule::Codec::LastOfRange
                            ? std::string_view(textOf(rule.rangeStart))
                            : std::string_view());
}

} // namespace ae
