/*
 * Converts between the typed text of a number field and the 16-bit word that a file stores for it,
 * by the codec in the field's row. numberRefusal comes first: storedNumber dereferences its parse
 * results unchecked, so it needs texts that were taken.
 */
#include "NumberRules.h"

#include "artifact/FieldText.h"

namespace ae {

namespace {

constexpr std::uint32_t kLargest16 = 65535;

} // namespace

std::optional<std::uint32_t> rangeStartValue(std::string_view startText) {
    return parseWholeNumber(startText, kLargest16);
}

std::optional<FieldError> numberRefusal(FieldId number, std::string_view text, std::string_view startText) {
    const Field& row = field(number);
    switch (row.number.codec) {
    case NumberRule::Codec::Count:
        return countRefusal(std::string(row.name), text, row.number.words);
    case NumberRule::Codec::LastOfRange:
        if (const std::optional<std::uint32_t> first = rangeStartValue(startText); first && *first != 0) {
            return rangeEndRefusal(std::string(row.name), text, *first);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::uint16_t storedNumber(FieldId number, std::string_view text, std::string_view startText) {
    switch (field(number).number.codec) {
    case NumberRule::Codec::Count:
        break;
    case NumberRule::Codec::LastOfRange: {
        // The file stores how many values the range holds; the field shows its last one. A start of 0 is no
        // range.
        const std::uint32_t first = *rangeStartValue(startText);
        if (first == 0) {
            return 0;
        }
        // The limit keeps the count within 16 bits: from a start of 10, the largest last value is
        // 65544, which is 65535 values. A range 10 to 14 is stored as 5.
        const std::uint32_t last = *parseWholeNumber(text, first + kLargest16 - 1);
        return static_cast<std::uint16_t>((last - first + 1) & 0xFFFFU);
    }
    }
    return static_cast<std::uint16_t>(*parseWholeNumber(text, kLargest16));
}

} // namespace ae
