/*
 * Converts text between ISO 8859-1 and UTF-8 and prepares it for messages. The functions that
 * decode UTF-8 ask validSequenceLength how far to step, so they agree on what is valid. The
 * quoting functions build on appendShown, which escapes and cuts in one walk and reports whether
 * it stopped early; filledQuotingValues applies that quoting to the arguments of a template.
 * Nothing here keeps state between calls.
 */
#include "Text.h"

#include "codec/Translatable.h"

#include <algorithm>
#include <cstdint>

namespace ae {

namespace {

// Writes at most three bytes, so the code point must not exceed U+FFFF; the callers pass an ISO
// 8859-1 character or U+FFFD. U+00E9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// The length of the valid UTF-8 sequence that starts at `pos`, or 0 when none does.
std::size_t validSequenceLength(std::string_view bytes, std::size_t pos) {
    const auto byteAt = [&](std::size_t i) {
        return static_cast<std::uint8_t>(bytes[i]);
    };
    // `pos` must lie inside the text: the lead byte is read before any length check.
    const std::uint8_t lead = byteAt(pos);
    std::size_t length = 0;
    std::uint8_t low = 0x80; // the allowed range of the second byte rules out overlong forms and surrogates
    std::uint8_t high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        // ED A0 would begin a surrogate, so after ED the second byte ends at 9F. In the same way
        // E0 80 and F0 80 are overlong, and F4 90 would pass U+10FFFF.
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // This must come before the continuation bytes are read; a sequence cut off by the end of the
    // text counts as invalid.
    if (pos + length > bytes.size()) {
        return 0;
    }
    if (byteAt(pos + 1) < low || byteAt(pos + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byteAt(pos + i) < 0x80 || byteAt(pos + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string_view untilFirstNul(std::string_view text) {
    // Without a NUL, find gives npos and substr then returns the whole text. The result is a view
    // into the caller's characters.
    return text.substr(0, text.find('\0'));
}

std::string latin1ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        appendUtf8(out, static_cast<std::uint8_t>(c));
    }
    return out;
}

std::optional<std::string> utf8ToLatin1(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = validSequenceLength(text, pos);
        const auto lead = static_cast<std::uint8_t>(text[pos]);
        // Leads C2 and C3 cover exactly U+0080 to U+00FF: C3 A9 gives (3 << 6) | 0x29 = E9. An
        // invalid sequence has length 0 and so ends in the last branch, like a character that is
        // too large.
        if (length == 1) {
            out.push_back(text[pos]);
        } else if (length == 2 && lead <= 0xC3) {
            const auto next = static_cast<std::uint8_t>(text[pos + 1]);
            out.push_back(static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F)));
        } else {
            return std::nullopt;
        }
        pos += length;
    }
    return out;
}

std::string utf8WithReplacement(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t length = validSequenceLength(bytes, pos);
        if (length == 0) {
            appendUtf8(out, U'\uFFFD');
            // Stepping one byte only lets a valid character right after a broken sequence survive:
            // E2 82 41 gives two U+FFFD and then "A".
            ++pos;
        } else {
            out.append(bytes.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

std::string escapeControls(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Bytes from 0x80 up pass unchanged, which keeps multi-byte UTF-8 characters whole.
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out.push_back(kDigits[byte >> 4]);
            out.push_back(kDigits[byte & 0x0F]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string shownLatin1(std::string_view latin1) {
    return escapeControls(latin1ToUtf8(latin1));
}

namespace {

constexpr std::size_t kQuotedCharacters = 40;

void appendEscaped(std::string& out, std::uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 0x0F]);
}

// `text` shown as shownUtf8 shows it, up to its first `characters` characters (a byte shown as \xNN is one);
// whether anything was left out.
bool appendShown(std::string& out, std::string_view text, std::size_t characters) {
    std::size_t pos = 0;
    // `shown` counts characters while `pos` counts bytes, so a cut never falls inside a multi-byte
    // character. A text has no more characters than bytes, which is why shownUtf8 can pass the
    // byte size to mean no limit.
    for (std::size_t shown = 0; pos < text.size() && shown < characters; ++shown) {
        const auto byte = static_cast<std::uint8_t>(text[pos]);
        const std::size_t length = validSequenceLength(text, pos);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            appendEscaped(out, byte);
            ++pos;
        } else {
            out.append(text.substr(pos, length));
            pos += length;
        }
    }
    return pos < text.size();
}

} // namespace

std::string shownUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    (void)appendShown(out, text, text.size());
    return out;
}

std::string quotedBeginning(std::string_view utf8) {
    std::string out = "\"";
    const bool cut = appendShown(out, utf8, kQuotedCharacters);
    return out + (cut ? "\xE2\x80\xA6\"" : "\"");
}

std::string quotedValue(std::string_view utf8) {
    std::string out = "\"";
    if (!appendShown(out, utf8, kQuotedCharacters)) {
        return out + "\"";
    }
    return out + "\xE2\x80\xA6\" (a text of " + withThousands(utf8.size()) + " bytes)";
}

std::string quotedLatin1(std::string_view latin1) {
    // One byte is one character here, so a text this short is never cut by quotedValue.
    if (latin1.size() <= kQuotedCharacters) {
        return quotedValue(latin1ToUtf8(latin1));
    }
    // Only the part that is shown is converted; the size is that of the value in UTF-8, as it is shown and
    // as it was typed.
    const auto above127 = static_cast<std::size_t>(std::count_if(
        latin1.begin(), latin1.end(), [](char c) { return static_cast<std::uint8_t>(c) >= 0x80; }));
    // One character more than is shown, so that appendShown finds something left over and the
    // ellipsis is added. The size adds one for each byte from 0x80 up, because such a character
    // takes two bytes in UTF-8.
    return quotedBeginning(latin1ToUtf8(latin1.substr(0, kQuotedCharacters + 1))) + " (a text of " +
           withThousands(latin1.size() + above127) + " bytes)";
}

std::string filledQuotingValues(const TextTemplate& text) {
    if (text.text == nullptr) {
        return {};
    }
    // An argument with a template of its own is filled again from that template rather than taken
    // from its finished English, so values quoted deep inside an inner error are shortened too.
    const auto english = [](const TemplateArgument& argument) {
        return argument.nested() != nullptr ? filledQuotingValues(*argument.nested()) : argument.english();
    };
    std::string filled;
    for (const char* at = text.text; *at != '\0'; ++at) {
        // Returns the argument count, which is never a valid index, when no "%1" to "%9" starts
        // here. The second character is read only after a '%', so the look-ahead stops at the
        // terminating NUL.
        const auto index = [&](const char* percent) {
            return percent[0] == '%' && percent[1] >= '1' && percent[1] <= '9'
                       ? static_cast<std::size_t>(percent[1] - '1')
                       : text.arguments.size();
        };
        if (at[0] == '"' && index(at + 1) < text.arguments.size() && at[3] == '"') {
            filled += quotedValue(english(text.arguments[index(at + 1)]));
            // With the loop's own step this passes all four characters of "%1" and its quotes;
            // quotedValue has supplied the quotes.
            at += 3;
        } else if (index(at) < text.arguments.size()) {
            filled += english(text.arguments[index(at)]);
            ++at;
        } else {
            filled += *at;
        }
    }
    return filled;
}

std::string withThousands(std::uint64_t count) {
    const std::string digits = std::to_string(count);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: 20971520 gets
        // one with six left and one with three left.
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[i]);
    }
    return out;
}

namespace {

char lowerAscii(char c) {
    // Independent of the locale; bytes outside A to Z, including those of multi-byte characters,
    // stay as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool sameNameInAnyCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::string inSmallLetters(std::string_view text) {
    std::string small(text);
    for (char& c : small) {
        c = lowerAscii(c);
    }
    return small;
}

} // namespace ae
