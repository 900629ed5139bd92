#pragma once

#include "codec/Bytes.h"

#include <string>
#include <string_view>

namespace ae {

// One effect modifier is two bytes: a whole part and a fraction counted in 255ths (255 is one whole), so its
// value runs from 0 to 256. These convert it to and from the decimal text that the panel shows, with "." as
// the point whatever the locale.

// The value of the first two bytes of `modifier`, computed in single precision (fraction / 255, then plus the
// whole part) and written with seven significant digits, trailing zeros and a bare point dropped.
std::string EM_dataToString(ByteView modifier);

// The two bytes of a text. A text that EM_dataToString gives for some pair reads back as that pair (a pair
// with fraction 255 shows as, and reads back as, the next whole number; "256" is FF FF), so that a value
// typed back as shown keeps its bytes. Any other text: the whole part is the integer before the first "."
// (low 8 bits kept), the fraction the number read from that "." on, times 255 in single precision,
// truncated (low 8 bits kept), so "1.5" is 01 7F. A text without a point is a whole number with fraction 0.
// Never fails: unreadable text counts as 0.
Bytes EM_stringToData(std::string_view text);

} // namespace ae
