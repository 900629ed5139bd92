/*
 * Pins the conversions behind hex numbers, display text and quoted values by comparing them with
 * literal results. The hex tests also check the two directions against each other and the byte
 * text against snprintf, so a mistake shared by both directions would still show. The text tests
 * write non-ASCII characters as \x escapes, which keeps the expected bytes independent of the
 * encoding of the source. Each test builds its own inputs, so they can run in any order.
 */
#include "codec/HexDec.h"
#include "codec/Text.h"
#include "codec/Translatable.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace ae {
namespace {

TEST(HexDec, HexToDecFollowsTheDigitRules) {
    struct Case {
        const char* text;
        std::uint32_t value;
    };
    // A character that is no hex digit counts as zero but still takes a place, so "1x2" is 1 * 256
    // + 0 * 16 + 2 = 258. With more than eight digits the high ones fall off the 32 bits:
    // "100000000" leaves 0, while nine f's still leave eight. Empty text gives 0.
    const Case cases[] = {
        {"ffffffff", 4294967295u},
        {"FFFFFFFF", 4294967295u},
        {"000030d0", 12496},
        {"00a8", 168},
        {"8000", 32768},
        {"", 0},
        {"100000000", 0},
        {"fffffffff", 4294967295u},
        {"1x2", 0x102},
        {"aBcD", 0xABCD},
        {"0", 0},
        {"g", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexDec::hexToDec(c.text), c.value) << c.text;
    }
}

TEST(HexDec, DecToHexGivesOneLowerCaseDigitAndRoundTrips) {
    EXPECT_EQ(HexDec::decToHex(7), "7");
    EXPECT_EQ(HexDec::decToHex(10), "a");
    EXPECT_EQ(HexDec::decToHex(15), "f");
    // Outside 0 to 15 the result is empty text, which would add no digit to a joined number.
    EXPECT_EQ(HexDec::decToHex(-1), "");
    EXPECT_EQ(HexDec::decToHex(16), "");
    for (std::int32_t value = 0; value < 16; ++value) {
        EXPECT_EQ(HexDec::hexToDec(HexDec::decToHex(value)), static_cast<std::uint32_t>(value));
    }
    const std::string joined =
        HexDec::decToHex(1) + HexDec::decToHex(2) + HexDec::decToHex(3) + HexDec::decToHex(4);
    // The digit joined first is the most significant: "1234" reads as 4660.
    EXPECT_EQ(HexDec::hexToDec(joined), 1u * 4096 + 2 * 256 + 3 * 16 + 4);
}

TEST(HexDec, HexTextIsTwoLowerCaseDigitsPerByteInOrder) {
    EXPECT_EQ(hexText(Bytes{0x0A, 0xFF, 0x00}), "0aff00");
    EXPECT_EQ(hexText(Bytes{0xA5}), "a5");
    EXPECT_EQ(hexText(Bytes{}), "");
    for (unsigned byte = 0; byte < 256; ++byte) {
        char expected[3];
        std::snprintf(expected, sizeof expected, "%02x", byte);
        EXPECT_EQ(hexText(Bytes{static_cast<std::uint8_t>(byte)}), expected);
        EXPECT_EQ(HexDec::hexToDec(expected), byte);
    }
}

TEST(Text, ConversionsForDisplay) {
    // The explicit length of 9 keeps the NUL and what follows it in the string; built from the
    // literal alone, it would already end at "Lamp" and the cut would go untested.
    EXPECT_EQ(untilFirstNul(std::string("Lamp\0junk", 9)), "Lamp");
    EXPECT_EQ(untilFirstNul("no nul"), "no nul");
    EXPECT_EQ(latin1ToUtf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(latin1ToUtf8("\xFF"), "\xC3\xBF");
    EXPECT_EQ(escapeControls(std::string("a\tb\x7F\0", 5)), "a\\x09b\\x7F\\x00");
    EXPECT_EQ(escapeControls("caf\xC3\xA9"), "caf\xC3\xA9");
}

TEST(Text, InvalidUtf8BytesBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(utf8WithReplacement("plain"), "plain");
    EXPECT_EQ(utf8WithReplacement("caf\xC3\xA9"), "caf\xC3\xA9");
    // One replacement stands for each invalid byte, not for each broken sequence: the lone E9
    // gives one, and the three bytes left of a four-byte character below give three.
    EXPECT_EQ(utf8WithReplacement("caf\xE9"), "caf" + replacement);
    EXPECT_EQ(utf8WithReplacement("\xC0\xAF"), replacement + replacement); // an overlong "/"
    EXPECT_EQ(utf8WithReplacement("\xED\xA0\x80"), replacement + replacement + replacement); // a surrogate
    EXPECT_EQ(utf8WithReplacement("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(utf8WithReplacement("\xF0\x9F\x98"), replacement + replacement + replacement); // cut short
}

TEST(Text, ValuesAreQuotedByTheirFirstFortyCharactersAndTheirSize) {
    const std::string cut = "\xE2\x80\xA6";
    const std::string forty(40, 'x');
    std::string accents; // forty characters of two bytes each
    for (int i = 0; i < 40; ++i) {
        accents += "\xC3\xA9";
    }
    // The limit counts characters while the stated size counts bytes: accents has 80 bytes but
    // forty characters and stays whole; one more character makes 81 bytes and brings the cut.
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"\""},
        {forty, "\"" + forty + "\""},
        {forty + "y", "\"" + forty + cut + "\" (a text of 41 bytes)"},
        {accents, "\"" + accents + "\""},
        {accents + "!", "\"" + accents + cut + "\" (a text of 81 bytes)"},
        // A byte that is no UTF-8, and a control byte, show as \xNN and count as one character.
        {"caf\xE9\x1B", "\"caf\\xE9\\x1B\""},
        {std::string(41, '\xFF'), "\"" +
                                      [] {
                                          std::string shown;
                                          for (int i = 0; i < 40; ++i) {
                                              shown += "\\xFF";
                                          }
                                          return shown;
                                      }() +
                                      cut + "\" (a text of 41 bytes)"},
    };
    for (const auto& [value, quoted] : cases) {
        EXPECT_EQ(quotedValue(value), quoted) << value;
    }
    // The size is that of the UTF-8 text, not of the Latin-1 input: 41 bytes of E9 become 82.
    EXPECT_EQ(quotedLatin1(std::string(41, '\xE9')), "\"" + accents + cut + "\" (a text of 82 bytes)");
    EXPECT_EQ(quotedBeginning(forty + "y"), "\"" + forty + cut + "\"");
    EXPECT_EQ(shownUtf8("caf\xC3\xA9 caf\xE9\x7F"), "caf\xC3\xA9 caf\\xE9\\x7F");
    EXPECT_EQ(withThousands(0), "0");
    EXPECT_EQ(withThousands(999), "999");
    EXPECT_EQ(withThousands(1000), "1,000");
    EXPECT_EQ(withThousands(20971520), "20,971,520");
    // A template's quoted arguments are quoted so; the others, and nested templates' own, as they are.
    const TextTemplate inner{"the name \"%1\"", {forty + "y"}};
    EXPECT_EQ(filledQuotingValues(TextTemplate{"%1 is not \"%2\" but %3", {forty + "z", forty + "y", inner}}),
              forty + "z is not \"" + forty + cut + "\" (a text of 41 bytes) but the name \"" + forty + cut +
                  "\" (a text of 41 bytes)");
}

} // namespace
} // namespace ae
