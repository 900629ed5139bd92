/*
 * Reads hex text from its last character backwards, and writes single digits and whole byte blocks
 * from one shared table of lower-case digits.
 */
#include "HexDec.h"

namespace ae {

namespace {

std::uint32_t digitValue(char c) {
    if (c >= '1' && c <= '9') {
        return static_cast<std::uint32_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint32_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint32_t>(c - 'A' + 10);
    }
    return 0;
}

constexpr char kDigits[] = "0123456789abcdef";

} // namespace

std::uint32_t HexDec::hexToDec(std::string_view text) {
    std::uint32_t sum = 0;
    std::uint32_t weight = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        sum += digitValue(*it) * weight; // unsigned arithmetic wraps modulo 2^32, as intended
        // "1f" gives 15 * 1 + 1 * 16 = 31. After eight characters the weight has wrapped to 0,
        // since 16^8 is 2^32, so anything further left adds nothing.
        weight *= 16;
    }
    return sum;
}

std::string HexDec::decToHex(std::int32_t value) {
    if (value < 0 || value > 15) {
        return {};
    }
    return std::string(1, kDigits[value]);
}

std::string hexText(ByteView bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

} // namespace ae
