#include "artifact/EffectModifierValue.h"

#include <gtest/gtest.h>

#include <clocale>

namespace ae {
namespace {

struct WorkedValue {
    std::uint8_t whole;
    std::uint8_t fraction;
    const char* text;
    Bytes readBack; // what reading the text back gives
};

// Each pair, its text, and what reading the text back gives: the pair itself, or for a fraction of 255 the
// next whole number, which shows the same.
const WorkedValue kWorkedValues[] = {
    {0x00, 0x00, "0", {0x00, 0x00}},
    {0x01, 0x00, "1", {0x01, 0x00}},
    {0x00, 0x01, "0.003921569", {0x00, 0x01}},
    {0x00, 0x02, "0.007843138", {0x00, 0x02}}, // double precision would write 0.007843137
    {0x00, 0x05, "0.01960784", {0x00, 0x05}},  // the product 4.999999 alone would truncate to 4
    {0x00, 0x07, "0.02745098", {0x00, 0x07}},
    {0x00, 0x80, "0.5019608", {0x00, 0x80}},
    {0x01, 0x33, "1.2", {0x01, 0x33}},
    {0x01, 0x80, "1.501961", {0x01, 0x80}},
    {0x01, 0x8A, "1.541177", {0x01, 0x8A}}, // rounding the exact sum once would write 1.541176
    {0x0A, 0x01, "10.00392", {0x0A, 0x01}},
    {0x02, 0x7F, "2.498039", {0x02, 0x7F}}, // what 2.5 is stored as
    {0x02, 0xFF, "3", {0x03, 0x00}},
    {0xFF, 0xFE, "255.9961", {0xFF, 0xFE}},
    {0xFF, 0xFF, "256", {0xFF, 0xFF}},
};

TEST(EffectModifierValue, WorkedValuesToTextAndBack) {
    for (const WorkedValue& v : kWorkedValues) {
        EXPECT_EQ(EM_dataToString(Bytes{v.whole, v.fraction}), v.text);
        EXPECT_EQ(EM_stringToData(v.text), v.readBack) << v.text;
    }
}

TEST(EffectModifierValue, TypedTexts) {
    struct Typed {
        const char* text;
        std::uint8_t whole;
        std::uint8_t fraction;
    };
    const Typed cases[] = {
        {"1.5", 0x01, 0x7F},
        {"1.0", 0x01, 0x00},
        {".5", 0x00, 0x7F},
        {"-1.5", 0xFF, 0x7F},
        {"300.25", 0x2C, 0x3F},
        {"12.34", 0x0C, 0x56},
        {"0.999", 0x00, 0xFE},
        {"1.99999999", 0x01, 0xFF},
        {"abc.def", 0x00, 0x00},
        {"7", 0x07, 0x00},
        {"  12", 0x0C, 0x00},
        {"300", 0x2C, 0x00},
        {"", 0x00, 0x00},
        {".", 0x00, 0x00},
        {"5.", 0x05, 0x00},
        {"2.5xyz", 0x02, 0x7F},
        {"99999999999.5", 0xFF, 0x7F},
        {".5e1", 0x00, 0xFB},
        {".1e40", 0x00, 0xFF},
        {".1e-60", 0x00, 0x00},
    };
    for (const Typed& c : cases) {
        EXPECT_EQ(EM_stringToData(c.text), (Bytes{c.whole, c.fraction})) << '"' << c.text << '"';
    }
}

TEST(EffectModifierValue, EveryPairReadsBackFromItsText) {
    for (unsigned whole = 0; whole < 256; ++whole) {
        for (unsigned fraction = 0; fraction < 256; ++fraction) {
            const Bytes pair{static_cast<std::uint8_t>(whole), static_cast<std::uint8_t>(fraction)};
            const std::string text = EM_dataToString(pair);
            const Bytes back = EM_stringToData(text);
            if (fraction < 255 || whole == 255) {
                ASSERT_EQ(back, pair) << text;
            } else {
                ASSERT_EQ(back, (Bytes{static_cast<std::uint8_t>(whole + 1), 0x00})) << text;
            }
            ASSERT_EQ(EM_dataToString(back), text);
        }
    }
}

// Texts near a shown one but not it are read by truncation, as any typed text is.
TEST(EffectModifierValue, OnlyTheExactShownTextIsTakenAsShown) {
    const struct {
        const char* text;
        Bytes pair;
    } cases[] = {
        {"0.0196078", {0x00, 0x04}},   // one digit short of 0.01960784
        {"0.019607840", {0x00, 0x04}}, // a trailing zero
        {" 0.01960784", {0x00, 0x04}}, // a leading blank
        {"+0.01960784", {0x00, 0x04}}, {"2.4980390", {0x02, 0x7E}},
        {"256.0", {0x00, 0x00}}, // the conversion wraps; the panel and set read it as 256
        {"1.5", {0x01, 0x7F}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EM_stringToData(c.text), c.pair) << c.text;
    }
}

TEST(EffectModifierValue, ThePointIsAlwaysAFullStop) {
    const char* const locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"};
    for (const char* name : locales) {
        if (std::setlocale(LC_ALL, name) == nullptr) {
            continue;
        }
        EXPECT_EQ(EM_dataToString(Bytes{0x01, 0x80}), "1.501961") << name;
        EXPECT_EQ(EM_stringToData("1.5"), (Bytes{0x01, 0x7F})) << name;
    }
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace ae
