/*
 * Checks typed numbers as text before anything converts them, so that neither length nor size can
 * overflow. The parse functions trim the blanks, test the digits and compare them with a bound
 * through `compareDigits`. The refusal functions apply the same rules and, where a text fails,
 * pick the message for the first rule it breaks, which makes the order of their tests matter. A
 * refusal quotes the text as it was given, not the trimmed form.
 */
#include "FieldText.h"

#include "codec/Text.h"
#include "codec/Translatable.h"

#include <algorithm>

namespace ae {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct DecimalParts {
    std::string_view whole;
    std::string_view fraction;
};

// Splits at the first point only. In "1.2.3" the second point lands in the fraction and fails the
// digit test. "5." and ".5" pass with one side empty, while "." and the empty text are refused
// because both sides are.
std::optional<DecimalParts> splitDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    DecimalParts parts{text.substr(0, point),
                       point == std::string_view::npos ? std::string_view{} : text.substr(point + 1)};
    const auto allDigits = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(), isDigit);
    };
    if (!allDigits(parts.whole) || !allDigits(parts.fraction) ||
        (parts.whole.empty() && parts.fraction.empty())) {
        return std::nullopt;
    }
    return parts;
}

// A run of zeros gives an empty view, the form in which `compareDigits` also writes the number 0.
std::string_view withoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

// Compares a run of decimal digits with a number, without overflowing however long the run is.
int compareDigits(std::string_view digits, std::uint32_t value) {
    // Without leading zeros the longer run is the larger number, and runs of equal length compare
    // as text just as they do as numbers. "0070000" against 65535 becomes "70000" against "65535",
    // both five long, and gives 1. An empty run counts as 0, which the missing whole part of ".5"
    // relies on.
    const std::string_view significant = withoutLeadingZeros(digits);
    const std::string other = value == 0 ? std::string{} : std::to_string(value);
    if (significant.size() != other.size()) {
        return significant.size() < other.size() ? -1 : 1;
    }
    return significant.compare(other) < 0 ? -1 : (significant == other ? 0 : 1);
}

// Unlike the test inside `splitDecimal`, this refuses an empty text, so a field left blank is not
// taken for 0.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

constexpr std::uint32_t kLargest16 = 65535;

} // namespace

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::uint32_t> parseWholeNumber(std::string_view text, std::uint32_t max) {
    const std::string_view digits = trimBlanks(text);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit) ||
        compareDigits(digits, max) > 0) {
        return std::nullopt;
    }
    // The digits are known to be at most `max` by now, so this sum cannot leave 32 bits.
    std::uint32_t value = 0;
    for (char c : withoutLeadingZeros(digits)) {
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

std::optional<std::string_view> parseModifierText(std::string_view text) {
    const std::string_view trimmed = trimBlanks(text);
    const std::optional<DecimalParts> parts = splitDecimal(trimmed);
    if (!parts) {
        return std::nullopt;
    }
    // 256 is allowed only with a fraction of zeros: "256.00" passes, "256.01" and "257" do not.
    const int wholeVersus256 = compareDigits(parts->whole, 256);
    const bool fractionIsZero = parts->fraction.find_first_not_of('0') == std::string_view::npos;
    if (wholeVersus256 > 0 || (wholeVersus256 == 0 && !fractionIsZero)) {
        return std::nullopt;
    }
    // The result is a view into the caller's text and is valid only as long as that text is.
    return trimmed;
}

// The fraction is not looked at, so the text must have passed `parseModifierText` first: "256.5"
// would also give true here.
bool isExactly256(std::string_view validModifierText) {
    const std::optional<DecimalParts> parts = splitDecimal(validModifierText);
    return parts && compareDigits(parts->whole, 256) == 0;
}

std::optional<std::string> withPointForComma(std::string_view text) {
    std::string pointed(trimBlanks(text));
    const std::size_t comma = pointed.find(',');
    if (comma == std::string::npos || pointed.find(',', comma + 1) != std::string::npos) {
        return std::nullopt;
    }
    pointed[comma] = '.';
    // The full check runs on the changed text, so "1.5,2" fails as "1.5.2" and "300,5" fails as
    // too large.
    if (!parseModifierText(pointed)) {
        return std::nullopt;
    }
    return pointed;
}

std::optional<FieldError> countRefusal(std::string field, std::string_view text, const CountWords& words) {
    const std::string_view digits = trimBlanks(text);
    if (!allDigits(digits)) {
        return FieldError::of(std::move(field), words.notWhole, {shownLatin1(text)});
    }
    // Only digits may reach this comparison, which goes by length first: "-5" would pass as a
    // small number.
    if (compareDigits(digits, kLargest16) > 0) {
        return FieldError::of(std::move(field), words.tooHigh, {shownLatin1(text)});
    }
    return std::nullopt;
}

std::optional<FieldError> rangeEndRefusal(std::string field, std::string_view text, std::uint32_t first) {
    // Both ends belong to the range, hence the 1 taken off: from 10 the highest is 65544, and 10
    // to 65544 are 65535 charges.
    const std::uint32_t highest = first + kLargest16 - 1;
    const std::string_view digits = trimBlanks(text);
    if (!allDigits(digits)) {
        return FieldError::of(
            std::move(field),
            AE_TRANSLATE_NOOP("ae::FieldError",
                              "must be the last charge, a whole number from %1 to %2, not \"%3\""),
            {std::to_string(first), std::to_string(highest), shownLatin1(text)});
    }
    if (compareDigits(digits, first) < 0) {
        return FieldError::of(
            std::move(field),
            AE_TRANSLATE_NOOP("ae::FieldError", "must be at least %1, the first charge, not \"%2\""),
            {std::to_string(first), shownLatin1(text)});
    }
    if (compareDigits(digits, highest) > 0) {
        return FieldError::of(std::move(field),
                              AE_TRANSLATE_NOOP("ae::FieldError",
                                                "must be at most %1, for a range from %2 holds at most 65535 "
                                                "charges, not \"%3\""),
                              {std::to_string(highest), std::to_string(first), shownLatin1(text)});
    }
    return std::nullopt;
}

std::optional<FieldError> modifierRefusal(std::string field, std::string_view text) {
    if (parseModifierText(text)) {
        return std::nullopt;
    }
    // The comma is tried before the size, since a comma fails `splitDecimal` and would get only
    // the general message. The hint appears only when the corrected text would be accepted: "1,5"
    // is told "1.5", while "300,5" falls through to the last message.
    if (const std::optional<std::string> pointed = withPointForComma(text)) {
        return FieldError::of(
            std::move(field),
            AE_TRANSLATE_NOOP("ae::FieldError", "must be written with a point: %1, not \"%2\""),
            {*pointed, shownLatin1(text)});
    }
    // Digits with at most one point, only too large.
    if (splitDecimal(trimBlanks(text))) {
        return FieldError::of(std::move(field),
                              AE_TRANSLATE_NOOP("ae::FieldError", "must be at most 256, not \"%1\""),
                              {shownLatin1(text)});
    }
    return FieldError::of(
        std::move(field),
        AE_TRANSLATE_NOOP(
            "ae::FieldError",
            "must be a number from 0 to 256, written with digits and at most one point, not \"%1\""),
        {shownLatin1(text)});
}

} // namespace ae
