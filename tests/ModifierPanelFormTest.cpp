/*
 * Checks the form that shows an 18-byte block of modifiers as nine editable texts and turns the
 * texts back into bytes. Each value takes two bytes, the whole part and then a fraction in 255ths,
 * so value i sits at bytes 2i and 2i + 1. The tests go from block to texts, back again without an
 * edit, and then through typed texts that are converted or refused.
 */
#include "artifact/ModifierPanelForm.h"

#include <gtest/gtest.h>

namespace ae {
namespace {

Bytes blockOf(std::uint8_t whole, std::uint8_t fraction) {
    Bytes block(18, 0);
    for (std::size_t i = 0; i < 9; ++i) {
        block[2 * i] = whole;
        block[2 * i + 1] = fraction;
    }
    return block;
}

TEST(ModifierPanelForm, ShowsTheNineValuesInBlockOrder) {
    // The fraction bytes stay zero, so the shown texts are plain integers, 0 to 8.
    Bytes block(18);
    for (std::size_t i = 0; i < 9; ++i) {
        block[2 * i] = static_cast<std::uint8_t>(i);
    }
    const ModifierPanelForm panel(block);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(panel.text(i), std::to_string(i));
    }
    // The panel's places are the modifiers' in the field table.
    EXPECT_EQ(field(kModifierFields[0]).name, "slashingDamage");
    EXPECT_EQ(field(kModifierFields[6]).name, "stone");
    EXPECT_EQ(field(kModifierFields[8]).name, "confusion");
}

// The shown value alone cannot always give the bytes back: 02 FF is 2 + 255/255 = 3, the same
// value as 03 00. A place left unedited must still return its own pair.
TEST(ModifierPanelForm, OkWithoutAnEditGivesBackTheSameBlock) {
    // 00 05 shows 0.01960784, which read back by itself would give 00 04.
    for (const Bytes& block : {blockOf(0, 5), blockOf(10, 1), blockOf(2, 255), blockOf(255, 255)}) {
        const ModifierPanelForm panel(block);
        const Result<Bytes> back = panel.toBlock();
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, block);
    }
    ModifierPanelForm padded(blockOf(0, 5));
    padded.setText(0, "  " + padded.text(0) + " ");
    EXPECT_EQ(padded.toBlock()->at(1), 5); // blanks around the shown text are still the shown text
}

TEST(ModifierPanelForm, TypedTextsConvertOrAreRefused) {
    struct Case {
        const char* text;
        // The two bytes are compared only when the text is accepted; in refused rows they are
        // filler.
        std::uint8_t whole;
        std::uint8_t fraction;
        const char* refusal; // empty: accepted
    };
    constexpr const char* kNotANumber =
        "must be a number from 0 to 256, written with digits and at most one point";
    // Fractions are cut down, not rounded: .5 * 255 = 127.5 gives 0x7F and .25 * 255 = 63.75 gives
    // 0x3F. The top value, 256, is 255 + 255/255, hence FF FF. Cutting alone does not explain
    // 0.01960784, which falls just short of 5/255 and must still give 05.
    const Case cases[] = {
        {"1.5", 0x01, 0x7F, ""},
        {" 1.5 ", 0x01, 0x7F, ""},
        {".5", 0x00, 0x7F, ""},
        {"5.", 0x05, 0x00, ""},
        {"0", 0x00, 0x00, ""},
        {"007.25", 0x07, 0x3F, ""},
        {"256", 0xFF, 0xFF, ""},
        {"256.000", 0xFF, 0xFF, ""},
        {"255.9999", 0xFF, 0xFE, ""},
        {"0.01960784", 0x00, 0x05, ""}, // the text of 00 05 reads back as 00 05
        {"256.01", 0, 0, "must be at most 256, not \"256.01\""},
        {"257", 0, 0, "must be at most 256, not \"257\""},
        {"99999999999999999999", 0, 0, "must be at most 256, not \"99999999999999999999\""},
        // A decimal comma, as many languages write one, is named as such.
        {"1,5", 0, 0, "must be written with a point: 1.5, not \"1,5\""},
        {" ,25 ", 0, 0, "must be written with a point: .25, not \" ,25 \""},
        {"300,5", 0, 0, kNotANumber},
        {"1,5,0", 0, 0, kNotANumber},
        {"1.5,0", 0, 0, kNotANumber},
        {"-1", 0, 0, kNotANumber},
        {"+1", 0, 0, kNotANumber},
        {"1e2", 0, 0, kNotANumber},
        {"1.2.3", 0, 0, kNotANumber},
        {".", 0, 0, kNotANumber},
        {"", 0, 0, kNotANumber},
        {"abc", 0, 0, kNotANumber},
    };
    for (const Case& c : cases) {
        // A new panel for each text keeps edits from carrying over. No accepted row expects 03 03,
        // so a conversion that left the old bytes in place would fail.
        ModifierPanelForm panel(blockOf(3, 3));
        // Place 6 is "stone", which ties this edit to bytes 12 and 13 and to the name that opens
        // the refusal.
        panel.setText(6, c.text);
        const Result<Bytes> block = panel.toBlock();
        const std::string refusal = c.refusal;
        ASSERT_EQ(block.ok(), refusal.empty()) << '"' << c.text << '"';
        if (block) {
            EXPECT_EQ(block->size(), 18u);
            EXPECT_EQ((*block)[12], c.whole) << c.text;
            EXPECT_EQ((*block)[13], c.fraction) << c.text;
            EXPECT_EQ((*block)[0], 3); // the others unchanged
        } else {
            // Searching backwards from position 0 tests for a prefix, so the message may go on
            // after the expected text.
            EXPECT_EQ(block.error().message.rfind("stone: " + refusal, 0), 0u) << block.error().message;
        }
    }
}

} // namespace
} // namespace ae
