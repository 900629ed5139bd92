#include "FieldText.h"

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

std::string_view withoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

// Compares a run of decimal digits with a number, without overflowing however long the run is.
int compareDigits(std::string_view digits, std::uint32_t value) {
    const std::string_view significant = withoutLeadingZeros(digits);
    const std::string other = value == 0 ? std::string{} : std::to_string(value);
    if (significant.size() != other.size()) {
        return significant.size() < other.size() ? -1 : 1;
    }
    return significant.compare(other) < 0 ? -1 : (significant == other ? 0 : 1);
}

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
    const int wholeVersus256 = compareDigits(parts->whole, 256);
    const bool fractionIsZero = parts->fraction.find_first_not_of('0') == std::string_view::npos;
    if (wholeVersus256 > 0 || (wholeVersus256 == 0 && !fractionIsZero)) {
        return std::nullopt;
    }
    return trimmed;
}

bool isExactly256(std::string_view validModifierText) {
    const std::optional<DecimalParts> parts = splitDecimal(validModifierText);
    return parts && compareDigits(parts->whole, 256) == 0;
}

} // namespace ae
