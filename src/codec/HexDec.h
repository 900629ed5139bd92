#pragma once

#include "Bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ae {

// Conversions between hex digits and numbers. Stateless; called on the class.
class HexDec {
public:
    HexDec() = delete;

    // The value of a text of hex digits, either case. A character that is not a hex digit counts as a 0 digit
    // in its place, and only the last eight characters can contribute (the result is taken modulo 2^32).
    static std::uint32_t hexToDec(std::string_view text);

    // The lower-case hex digit of a value from 0 to 15; an empty text for any other value.
    static std::string decToHex(std::int32_t value);
};

// Two lower-case hex digits per byte, in byte order, nothing between them: 0A FF 00 gives "0aff00".
std::string hexText(ByteView bytes);

} // namespace ae
