/*
 * Holds the table of an artifact definition's fields to fixed offsets, widths and masks, then
 * checks the record decoded by Arti against a separate decoding. First the rows must cover the
 * loose file without gap or overlap, which the later lookup by byte relies on. Names, undecoded
 * runs and references are compared with literals. Last, random definitions go both through Arti
 * and through decodeByHand, which uses no table, so a wrong offset in the table can't hide itself.
 */
#include "artifact/DefinitionLayout.h"

#include "artifact/Arti.h"

#include <gtest/gtest.h>

#include <random>

namespace ae {
namespace {

TEST(DefinitionLayout, EachByteOfALooseFileBelongsToExactlyOneRow) {
    // Counts the rows that claim each byte: 0 would be a gap and 2 an overlap, and both fail the
    // check for 1 below.
    std::array<int, kLooseArtifactFileSize> owners{};
    for (const LooseFileField& field : kLooseFileFields) {
        for (std::size_t byte = field.fileOffset; byte < field.fileEnd(); ++byte) {
            // Stops the test before a row that runs past the end of the file could write outside
            // owners.
            ASSERT_LT(byte, owners.size()) << field.row->name;
            ++owners[byte];
        }
    }
    for (std::size_t byte = 0; byte < owners.size(); ++byte) {
        EXPECT_EQ(owners[byte], 1) << "byte " << byte;
        const std::optional<LooseFileField> field = looseFileFieldAt(byte);
        ASSERT_TRUE(field) << byte;
        EXPECT_LE(field->fileOffset, byte);
        EXPECT_GT(field->fileEnd(), byte);
    }
    EXPECT_FALSE(looseFileFieldAt(kLooseArtifactFileSize));
}

TEST(DefinitionLayout, FieldsLieWhereTheSavedFileHasThem) {
    // File offsets of a loose artifact: the 64-byte header, then the definition.
    struct Case {
        std::string_view name;
        std::size_t offset;
        std::size_t width;
        std::uint16_t flagMask;
    };
    // A single flag has the offset and width of the whole flag word and differs by its mask alone;
    // mask 0 means that the range is the whole field. Modifiers take two bytes each from 116 on,
    // so stone, at 128, is number 6 counted from 0.
    const Case cases[] = {
        {"name", 4, 32, 0},
        {"tagId", 40, 4, 0},
        {"position", 44, 4, 0},
        {"length", 48, 4, 0},
        {"flags", 66, 2, 0},
        {"overridesOwnerAttack", 66, 2, 0x0001},
        {"vanishesAfterLastCharge", 66, 2, 0x0002},
        {"vanishesAfterTimePeriod", 66, 2, 0x0080},
        {"restrictedByMonsterCollection", 66, 2, 0x0100},
        {"monsterAttacksDontUseCharges", 66, 2, 0x4000},
        {"flags.cannotBeHolstered", 66, 2, 0x0020},
        {"monsterRestrictionTag", 68, 4, 0},
        {"specializationRestriction", 72, 2, 0},
        {"initialCharges", 74, 2, 0},
        {"initialCharges_To", 76, 2, 0},
        {"collection", 80, 4, 0},
        {"references.collection", 80, 4, 0},
        {"inventory", 84, 2, 0},
        {"projectile", 92, 4, 0},
        {"vanishesAfterTimePeriod_Seconds", 114, 2, 0},
        {"effectModifiers", 116, 18, 0},
        {"slashingDamage", 116, 2, 0},
        {"stone", 128, 2, 0},
        {"effectModifiers.stone", 128, 2, 0},
        {"Stone", 128, 2, 0}, // in any case, as every name of a field
        {"EFFECTMODIFIERS.stone", 128, 2, 0},
        {"confusion", 132, 2, 0},
        {"specialAbility", 212, 4, 0},
        {"monsterOverrideTag", 216, 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(looseFileRangeOf(c.name), (FileRange{c.offset, c.width, c.flagMask})) << c.name;
    }
    // A prefix must be the group that the field belongs to, so "references.stone" finds nothing
    // although stone exists, and a leading dot isn't taken for a bare name.
    for (std::string_view unknown : {"", "bogus", "flags.collection", "references.stone", ".initialCharges",
                                     "effectModifiers.flags", "effectModifiers.effectModifiers"}) {
        EXPECT_FALSE(looseFileRangeOf(unknown)) << unknown;
    }
}

TEST(DefinitionLayout, TheUndecodedBytesAreTheOnesThatNoFieldShows) {
    // Runs of the loose file that nothing decodes: three in the header, seven in the definition (118 bytes).
    const std::pair<std::size_t, std::size_t> undecoded[] = {
        {0, 4}, {36, 40}, {52, 64}, {64, 66}, {78, 80}, {86, 92}, {96, 114}, {134, 212}, {220, 232}};
    std::size_t definitionBytes = 0;
    for (std::size_t byte = 0; byte < kLooseArtifactFileSize; ++byte) {
        const bool expected =
            std::any_of(std::begin(undecoded), std::end(undecoded),
                        [byte](const auto& run) { return byte >= run.first && byte < run.second; });
        // The lookup is dereferenced unchecked, which relies on what the first test establishes: a
        // row for each byte below the file size.
        const LooseFileField field = *looseFileFieldAt(byte);
        EXPECT_EQ(field.row->kind == FieldKind::Undecoded, expected) << "byte " << byte;
        EXPECT_EQ(field.block == FileBlock::TagHeader, byte < 64) << "byte " << byte;
        // Only undecoded bytes from 64 on are counted: 2 + 2 + 6 + 18 + 78 + 12 = 118.
        definitionBytes += expected && byte >= 64 ? 1 : 0;
    }
    EXPECT_EQ(definitionBytes, 118u);
    // The last decoded field, monsterOverrideTag, ends at file offset 220, which is 156 bytes into
    // the definition.
    EXPECT_EQ(kDecodedDefinitionSize, 156u);
}

TEST(DefinitionLayout, ReferencesNameTheirKindsAndOnlyTheWindowsFieldsAreEditable) {
    EXPECT_EQ(field(FieldId::collection).refersTo, TagKind::Coll);
    EXPECT_EQ(field(FieldId::monsterRestrictionTag).refersTo, TagKind::Mons);
    EXPECT_EQ(field(FieldId::monsterOverrideTag).refersTo, TagKind::Mons);
    EXPECT_EQ(field(FieldId::projectile).refersTo, TagKind::Proj);
    EXPECT_EQ(field(FieldId::specialAbility).refersTo, TagKind::Stli);
    std::vector<std::string_view> readOnly;
    for (const Field& named : kFields) {
        if (!named.editable) {
            readOnly.push_back(named.name);
        }
    }
    EXPECT_EQ(readOnly, (std::vector<std::string_view>{"specializationRestriction", "inventory"}));
    EXPECT_EQ(dottedKey(*fieldNamed("flags.cannotBeHolstered")), "flags.cannotBeHolstered");
    EXPECT_EQ(dottedKey(*fieldNamed("projectile")), "references.projectile");
    EXPECT_EQ(dottedKey(*fieldNamed("initialCharges")), "initialCharges");
    EXPECT_EQ(field(*fieldNamed("effectModifiers.confusion")).index, 8u);
}

// The decoding of a definition, written out here byte by byte, for comparing with the record's.
struct ExpectedRecord {
    std::uint16_t flagWord;
    // The order must match kReferenceFields, since the test compares the two by index.
    std::array<std::array<std::uint8_t, 4>, 5>
        references;                      // collection, restriction, override, projectile, ability
    std::array<std::int32_t, 5> numbers; // initialCharges, count, seconds, specialization, inventory
    Bytes modifiers;
};

// Offsets count from the start of the definition: collection is at 16 here and at 80 in the loose
// file. No length is checked, so the definition needs at least 156 bytes.
ExpectedRecord decodeByHand(const Bytes& definition) {
    const auto id = [&](std::size_t offset) {
        return std::array<std::uint8_t, 4>{definition[offset], definition[offset + 1], definition[offset + 2],
                                           definition[offset + 3]};
    };
    // Big-endian and unsigned: the bytes widen to int before the sum, so FF FF gives 65535 and not
    // -1.
    const auto number = [&](std::size_t offset) {
        return definition[offset] * 256 + definition[offset + 1];
    };
    return {static_cast<std::uint16_t>(number(2)),
            {id(16), id(4), id(152), id(28), id(148)},
            {number(10), number(12), number(50), number(8), number(20)},
            Bytes(definition.begin() + 52, definition.begin() + 70)};
}

// Only four bytes of 00 or four of FF mean no tag. Any other id comes back as its four raw bytes,
// even with NULs among them, as for 00 00 00 01.
std::string noTagRule(const std::array<std::uint8_t, 4>& id) {
    const bool none =
        id == std::array<std::uint8_t, 4>{} || id == std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF};
    return none ? "No Tag" : std::string(id.begin(), id.end());
}

TEST(DefinitionLayout, DecodingThroughTheTableMatchesAByteByByteDecoding) {
    // The fixed seed brings a failing round back on the next run with the same standard library;
    // the distribution may give other numbers in another library.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    TagEntry entry;
    entry.tagId = TagId::fromText("fuzz");
    for (int round = 0; round < 2000; ++round) {
        Bytes definition(kDefinitionSize);
        for (std::uint8_t& b : definition) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        // Now and then a reference of no tag, as FF FF FF FF or 00 00 00 00.
        const std::size_t referenceOffsets[] = {4, 16, 28, 148, 152};
        const std::size_t at = referenceOffsets[round % 5];
        // Each round overwrites one reference. Since 3 and 5 share no factor, fifteen rounds give
        // each reference both fillings: round 0 puts zeros at offset 4, and round 5 puts FF there.
        std::fill_n(definition.begin() + static_cast<std::ptrdiff_t>(at), 4, round % 3 == 0 ? 0x00 : 0xFF);

        const ExpectedRecord expected = decodeByHand(definition);
        const Result<Arti> record = Arti::initWithData(definition, entry);
        ASSERT_TRUE(record);
        for (unsigned bit = 0; bit < 15; ++bit) {
            ASSERT_EQ(record->flag(flagField(bit)), ((expected.flagWord >> bit) & 1U) != 0)
                << round << " bit " << bit;
        }
        for (std::size_t i = 0; i < 5; ++i) {
            ASSERT_EQ(record->reference(kReferenceFields[i]), noTagRule(expected.references[i]))
                << round << " reference " << i;
        }
        EXPECT_EQ(static_cast<std::int32_t>(record->initialCharges()), expected.numbers[0]);
        EXPECT_EQ(record->initialCharges_To(), expected.numbers[1]);
        EXPECT_EQ(record->vanishesAfterTimePeriod_Seconds(), expected.numbers[2]);
        EXPECT_EQ(record->specializationRestriction(), expected.numbers[3]);
        EXPECT_EQ(record->inventory(), expected.numbers[4]);
        EXPECT_EQ(record->modifierData(), expected.modifiers);
    }
}

} // namespace
} // namespace ae
