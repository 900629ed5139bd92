#include "EffectModifierValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace ae {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The integer at the start of `text`: blanks skipped, an optional sign, the digits as far as they go; no
// digits give 0, and a value beyond 32 bits gives the nearest limit.
std::int32_t leadingInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::int64_t magnitude = 0;
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        magnitude = std::min(magnitude * 10 + (text[pos] - '0'), kLimit);
        ++pos;
    }
    const std::int64_t value = negative ? -magnitude : std::min(magnitude, kLimit - 1);
    return static_cast<std::int32_t>(value);
}

// The single-precision number that `text` (which begins with ".") starts with, or 0 when none can be read.
float leadingFraction(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The digits after the point are below 1, so only an exponent can leave the range: a negative one
        // underflows to 0, a positive one overflows.
        const std::string_view digits = text.substr(0, static_cast<std::size_t>(end - text.data()));
        const std::size_t exponent = digits.find_first_of("eE");
        const bool negativeExponent =
            exponent != std::string_view::npos && exponent + 1 < digits.size() && digits[exponent + 1] == '-';
        return negativeExponent ? 0.0f : std::numeric_limits<float>::infinity();
    }
    return error == std::errc{} ? value : 0.0f;
}

// Truncation toward zero, with values beyond 32 bits clamped to the nearest limit.
std::int32_t truncateToInt32(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::uint8_t lowByte(std::int32_t value) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFU);
}

} // namespace

std::string EM_dataToString(ByteView modifier) {
    const float whole = static_cast<float>(modifier[0]);
    const float fraction = static_cast<float>(modifier[1]);
    // Two single-precision steps, each rounded: the digits shown depend on it.
    const float quotient = fraction / 255.0f;
    const float value = quotient + whole;
    char text[32];
    // Seven significant digits; for 0 <= value <= 256 the general form never uses an exponent, and it drops
    // trailing zeros and a bare point.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return std::string(text, result.ptr);
}

Bytes EM_stringToData(std::string_view text) {
    if (text == "256") {
        // The text of FF FF, the largest value; read as a whole number it would wrap to 0.
        return Bytes{0xFF, 0xFF};
    }
    const std::size_t point = text.find('.');
    const std::int32_t whole = leadingInteger(text.substr(0, point));
    std::int32_t step = 0;
    if (point != std::string_view::npos) {
        const float product = leadingFraction(text.substr(point)) * 255.0f;
        step = truncateToInt32(product);
    }
    const Bytes truncated{lowByte(whole), lowByte(step)};
    // A shown text is rounded to seven digits, so truncating its product can land one step below the pair it
    // was made from (0.01960784 is 4.999999 steps). Each pair with a fraction below 255 has a text of its
    // own, so when the step above shows exactly as this text, the text came from that pair.
    if (point != std::string_view::npos && step >= 0 && step < 254) {
        const Bytes above{truncated[0], static_cast<std::uint8_t>(step + 1)};
        if (EM_dataToString(above) == text) {
            return above;
        }
    }
    return truncated;
}

} // namespace ae
