/*
 * Decodes artifact definitions into Arti records and compares what the getters return with the
 * bytes that went in. Most tests start from demo::artifactDefinition, overwrite bytes at known
 * offsets and go through decode, which expects success; the length test calls initWithData itself
 * because one of its inputs must fail. The digit tests at the end are static and need no record.
 */
#include "artifact/Arti.h"

#include "demo/DemoInstall.h"

#include <gtest/gtest.h>

namespace ae {
namespace {

// The characters are copied to the front of the fixed 32-byte name block with no length check, so
// a name may have at most 32 of them.
TagEntry entryNamed(const std::string& name, const std::string& id) {
    TagEntry entry;
    std::copy(name.begin(), name.end(), entry.name.begin());
    entry.tagId = TagId::fromText(id);
    return entry;
}

// For definitions that are meant to decode; if one does not, the error's message goes to the test
// output.
Arti decode(const Bytes& definition, const TagEntry& entry = entryNamed("Lamp", "lamp")) {
    Result<Arti> record = Arti::initWithData(definition, entry);
    EXPECT_TRUE(record) << (record ? "" : record.error().message);
    return std::move(*record);
}

// The flag word is bytes 2 and 3, high byte first, so 0x0080 is stored as 00 80.
Bytes withFlagWord(std::uint16_t word) {
    Bytes definition = demo::artifactDefinition({});
    writeBig16(definition, 2, word);
    return definition;
}

TEST(Arti, EachFlagIsItsBitOfTheFlagWord) {
    // 0x8000 sets only bit 15, which is no flag, so all fifteen flags must read off; 0x7FFF is the
    // reverse. 0x2A5C mixes them: bits 13, 11, 9, 6, 4, 3 and 2 are on.
    const std::uint16_t words[] = {0x0000, 0x8000, 0x7FFF, 0xFFFF, 0x0001, 0x0080, 0x0100, 0x4000, 0x2A5C};
    for (std::uint16_t word : words) {
        const Arti record = decode(withFlagWord(word));
        for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
            EXPECT_EQ(record.flag(flagField(bit)), ((static_cast<unsigned>(word) >> bit) & 1U) != 0)
                << std::hex << word << " bit " << std::dec << bit;
        }
    }
    // The named getters read the bits the table gives them.
    const Arti one = decode(withFlagWord(0x0001));
    // The loop above finds flags through flagField, so it would not notice a named getter tied to
    // the wrong bit. Words with a single bit set do.
    EXPECT_TRUE(one.overridesOwnerAttack());
    EXPECT_FALSE(one.vanishesAfterLastCharge());
    EXPECT_TRUE(decode(withFlagWord(0x0080)).vanishesAfterTimePeriod());
    EXPECT_TRUE(decode(withFlagWord(0x0100)).restrictedByMonsterCollection());
    EXPECT_TRUE(decode(withFlagWord(0x4000)).monsterAttacksDontUseCharges());
    EXPECT_TRUE(decode(withFlagWord(0x0800)).displayChargesAsPercentage());
    EXPECT_TRUE(decode(withFlagWord(0x2000)).altersMonsterYaw());
    EXPECT_TRUE(decode(withFlagWord(0x1000)).slowsMonsterSpeed());
}

TEST(Arti, NumbersAreUnsignedBigEndianSixteenBitValues) {
    struct Case {
        std::uint8_t high;
        std::uint8_t low;
        std::int32_t value;
    };
    // 80 01 would be negative if read as signed, and 12 34 would give 0x3412 if the bytes were
    // swapped.
    const Case cases[] = {
        {0xFF, 0xFF, 65535}, {0x00, 0x00, 0}, {0x00, 0x03, 3}, {0x80, 0x01, 32769}, {0x12, 0x34, 0x1234}};
    for (const Case& c : cases) {
        Bytes definition = demo::artifactDefinition({});
        for (std::size_t offset : {8u, 10u, 12u, 20u, 50u}) {
            definition[offset] = c.high;
            definition[offset + 1] = c.low;
        }
        const Arti record = decode(definition);
        EXPECT_EQ(record.specializationRestriction(), c.value);
        EXPECT_EQ(record.initialCharges(), static_cast<std::uint32_t>(c.value));
        EXPECT_EQ(record.initialCharges_To(), c.value); // the stored count, whatever initialCharges holds
        EXPECT_EQ(record.inventory(), c.value);
        EXPECT_EQ(record.vanishesAfterTimePeriod_Seconds(), c.value);
    }
}

TEST(Arti, ReferencesNameAndTagIdFollowTheNoTagRule) {
    demo::ArtifactValues values;
    values.collection = TagId::fromText("coll");
    // Four zero bytes mean no tag just as TagId::noTag() does, but a single nonzero byte is enough
    // for a real TagId, as the 00 00 00 01 below shows.
    values.monsterRestrictionTag = TagId{{0, 0, 0, 0}};
    values.monsterOverrideTag = TagId{{0, 0, 0, 1}};
    values.projectile = TagId::noTag();
    values.specialAbility = TagId::fromText("stl\xE9");
    const Arti record = decode(demo::artifactDefinition(values), entryNamed("Glass Compass", "aaab"));
    EXPECT_EQ(record.collection(), "coll");
    EXPECT_EQ(record.monsterRestrictionTag(), "No Tag");
    // The length is given because a string built from the literal alone would end at its first NUL
    // and be empty.
    EXPECT_EQ(record.monsterOverrideTag(), std::string("\0\0\0\1", 4));
    EXPECT_EQ(record.projectile(), "No Tag");
    EXPECT_EQ(record.specialAbility(), "stl\xE9");
    EXPECT_EQ(record.stringName().size(), 32u); // the whole name block, NULs included
    EXPECT_EQ(record.stringName().substr(0, 13), "Glass Compass");
    EXPECT_EQ(record.tagName(), "aaab");

    TagEntry noName = entryNamed("", "aaab");
    // A name block that begins with a NUL counts as no name, even with a character further on.
    noName.name[6] = 'x';
    EXPECT_EQ(decode(demo::artifactDefinition(values), noName).stringName(), "No Tag");
}

TEST(Arti, ModifierBlockIsACopyAndUndecodedBytesChangeNothing) {
    demo::ArtifactValues values;
    for (std::size_t i = 0; i < values.modifiers.size(); ++i) {
        // Eighteen different values, 0x30 to 0x41, so that a block read from a shifted offset
        // would not compare equal.
        values.modifiers[i] = static_cast<std::uint8_t>(0x30 + i);
    }
    Bytes definition = demo::artifactDefinition(values);
    Arti record = decode(definition);
    EXPECT_EQ(record.modifierData(), Bytes(definition.begin() + 52, definition.begin() + 70));
    definition[52] = 0xEE;
    EXPECT_EQ(record.modifierData()[0], 0x30); // a copy, not a view of the definition

    // Other filler in the 118 undecoded bytes and bytes past 167 leave every field as it was.
    values.fillerSeed = 99;
    Bytes other = demo::artifactDefinition(values);
    other.resize(300, 0xAB);
    const Arti again = decode(other);
    const Arti first = decode(demo::artifactDefinition(values));
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        EXPECT_EQ(again.flag(flagField(bit)), first.flag(flagField(bit)));
    }
    EXPECT_EQ(again.modifierData(), record.modifierData());
    EXPECT_EQ(again.collection(), first.collection());
    EXPECT_EQ(again.vanishesAfterTimePeriod_Seconds(), first.vanishesAfterTimePeriod_Seconds());
}

TEST(Arti, ShortDefinitionGivesNoRecord) {
    const Bytes definition = demo::artifactDefinition({});
    // The last decoded field is the reference in bytes 152 to 155, so 156 bytes are enough for a
    // record, although a whole definition has 168.
    EXPECT_FALSE(Arti::initWithData(ByteView(definition).first(155), entryNamed("Lamp", "lamp")));
    EXPECT_TRUE(Arti::initWithData(ByteView(definition).first(156), entryNamed("Lamp", "lamp")));
}

TEST(Arti, DigitSetTests) {
    EXPECT_TRUE(Arti::checkASCII_2("b"));
    EXPECT_FALSE(Arti::checkASCII_2("B"));
    EXPECT_TRUE(Arti::checkASCII_8("8"));
    EXPECT_FALSE(Arti::checkASCII_8("7"));
    EXPECT_FALSE(Arti::checkASCII_1("0"));
    const char digits[] = "0123456789abcdef";
    // Each function tells whether its bit is set in the value of a hex digit: b is 11, or 8 + 2 +
    // 1, so the tests for 1, 2 and 8 hold and the one for 4 does not. Capital letters are not
    // digits here, which is why "B" fails above.
    for (unsigned value = 0; value < 16; ++value) {
        const std::string digit(1, digits[value]);
        EXPECT_EQ(Arti::checkASCII_1(digit), (value & 1U) != 0) << digit;
        EXPECT_EQ(Arti::checkASCII_2(digit), (value & 2U) != 0) << digit;
        EXPECT_EQ(Arti::checkASCII_4(digit), (value & 4U) != 0) << digit;
        EXPECT_EQ(Arti::checkASCII_8(digit), (value & 8U) != 0) << digit;
    }
}

} // namespace
} // namespace ae
