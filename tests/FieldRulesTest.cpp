#include "artifact/ArtifactEdit.h"
#include "demo/DemoNames.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ae {
namespace {

constexpr std::uint16_t kLoadedFlagWord = 0x8A63; // bit 15, which no flag names, on

// The demo install with archive artifact 0 holding a value of its own in every field.
demo::InstallModel modelWithSampleArtifact() {
    demo::ArtifactValues values;
    values.flagWord = kLoadedFlagWord;
    values.collection = demo::demoTagId(TagKind::Coll, 5);
    values.monsterRestrictionTag = demo::demoTagId(TagKind::Mons, 7);
    values.monsterOverrideTag = TagId::noTag();
    values.projectile = demo::demoTagId(TagKind::Proj, 596);
    values.specialAbility = demo::demoTagId(TagKind::Stli, 2);
    values.initialCharges = 5;
    values.initialChargeCount = 3;
    values.vanishSeconds = 90;
    values.specializationRestriction = 0x1234;
    values.inventory = 0x4321;
    values.fillerSeed = 7;
    demo::InstallModel model = demo::demoModel();
    model.tags(TagKind::Arti)[0].data = demo::artifactDefinition(values);
    std::erase_if(model.looseFiles, [](const demo::LooseFile& file) {
        return file.relativePath.starts_with("local/artifacts/");
    });
    return model;
}

// A text typed into a field, with its range's start typed first where the field's row names one, and the
// bytes that a save then stores in the field's own bytes; none for a text that the field refuses.
struct Typed {
    std::string text;
    std::optional<Bytes> stored;
    std::string rangeStart = {};
};

Bytes word(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF)};
}

Bytes tagBytes(const TagId& id) {
    return Bytes(id.bytes.begin(), id.bytes.end());
}

std::vector<Typed> typedCases(const Field& row) {
    switch (row.kind) {
    case FieldKind::Flag:
        return {{"on", word(kLoadedFlagWord | row.mask)},
                {"off", word(static_cast<std::uint16_t>(kLoadedFlagWord & ~row.mask))},
                {"maybe", std::nullopt}};
    case FieldKind::Reference:
        return {{"No Tag", tagBytes(TagId::noTag())},
                {demo::demoTagId(row.refersTo, 3).chars(), tagBytes(demo::demoTagId(row.refersTo, 3))},
                {"no tag of the kind has this name", std::nullopt}};
    case FieldKind::Number:
        if (row.number.codec == NumberRule::Codec::LastOfRange) {
            // The stored count of the range from its start to the typed last value.
            return {{"7", word(3), "5"},      {"5", word(1), "5"},          {"65539", word(65535), "5"},
                    {"4", std::nullopt, "5"}, {"65540", std::nullopt, "5"}, {"not looked at", word(0), "0"}};
        }
        return {{"0", word(0)},          {" 65535 ", word(65535)}, {"0042", word(42)},
                {"65536", std::nullopt}, {"-1", std::nullopt},     {"", std::nullopt}};
    case FieldKind::Modifier:
        return {{"2", word(0x0200)}, {"256", word(0xFFFF)}, {"257", std::nullopt}};
    default:
        return {};
    }
}

Bytes bytesAt(const Bytes& file, const FileRange& range) {
    const auto begin = file.begin() + static_cast<std::ptrdiff_t>(range.fileOffset);
    return Bytes(begin, begin + static_cast<std::ptrdiff_t>(range.width));
}

// Whether two files differ only inside `ranges`.
bool sameOutside(const Bytes& a, const Bytes& b, const std::vector<FileRange>& ranges) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool inside = std::any_of(ranges.begin(), ranges.end(), [i](const FileRange& range) {
            return i >= range.fileOffset && i < range.fileOffset + range.width;
        });
        if (!inside && a[i] != b[i]) {
            return false;
        }
    }
    return a.size() == b.size();
}

// Every named field of the table, by the rules of its row: loaded from the bytes and shown, then read from
// each typed text of its kind, checked, and stored in its own bytes (and a range's count, by its start),
// and nowhere else.
TEST(FieldRules, EveryFieldLoadsShowsReadsChecksAndStoresByItsRow) {
    const test::FormFixture fixture(modelWithSampleArtifact());
    const ArtifactForm loaded = fixture.load(0);
    const Bytes& definition = loaded.loaded().ArtiMainData();
    const Result<Bytes> unedited = ArtifactEdit(loaded).formWithPanel().assembleFile();
    ASSERT_TRUE(unedited) << unedited.error().message;
    const ShownArtifact shown = ShownArtifact::of(loaded);

    for (FieldId id : kFormFields) {
        const Field& row = field(id);
        SCOPED_TRACE(std::string(row.name));
        // Loaded and shown as the bytes hold it.
        switch (row.kind) {
        case FieldKind::Flag:
            EXPECT_EQ(shown.flags[row.index], (kLoadedFlagWord & row.mask) != 0);
            break;
        case FieldKind::Reference:
            EXPECT_EQ(shown.references[row.index],
                      Tags::NoTagCheck(ByteView(definition).subspan(row.offset, 4)));
            break;
        case FieldKind::Number:
            // A range's end shows its last value: the start 5 and the count 3 make 7.
            EXPECT_EQ(shown.number(id), row.number.codec == NumberRule::Codec::LastOfRange
                                            ? 7
                                            : std::int64_t{readBig16(definition, row.offset)});
            EXPECT_EQ(loaded.text(id), std::to_string(shown.number(id)));
            break;
        default:
            break;
        }
        if (!row.editable) {
            ArtifactEdit edit(loaded);
            const std::optional<ArtifactEdit::EditError> refused = edit.set(row.name, "1");
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->failure, ArtifactEdit::Failure::NotEditable);
            continue;
        }
        const std::vector<Typed> cases = typedCases(row);
        ASSERT_FALSE(cases.empty());
        for (const Typed& typed : cases) {
            SCOPED_TRACE("\"" + typed.text + "\"");
            ArtifactEdit edit(loaded);
            std::vector<FileRange> changing = {looseFileRangeOf(id)};
            if (!typed.rangeStart.empty()) {
                ASSERT_FALSE(edit.set(field(row.number.rangeStart).name, typed.rangeStart));
                changing.push_back(looseFileRangeOf(row.number.rangeStart));
            }
            const std::optional<ArtifactEdit::EditError> setRefused = edit.set(row.name, typed.text);
            if (row.alsoStores) {
                // A range's start with the range of one value from it.
                ASSERT_FALSE(edit.set(field(*row.alsoStores).name, typed.text));
                changing.push_back(looseFileRangeOf(*row.alsoStores));
            }
            std::vector<FieldError> refusals = edit.validate();
            if (!typed.stored) {
                // Refused when typed (a flag, a reference) or when checked before a save, by its own name.
                EXPECT_TRUE(setRefused ||
                            std::any_of(refusals.begin(), refusals.end(),
                                        [&](const FieldError& e) { return e.field == row.name; }));
                continue;
            }
            ASSERT_FALSE(setRefused) << setRefused->message;
            ASSERT_TRUE(refusals.empty()) << combinedError(refusals).message;
            const Result<Bytes> saved = edit.formWithPanel().assembleFile();
            ASSERT_TRUE(saved) << saved.error().message;
            EXPECT_EQ(bytesAt(*saved, looseFileRangeOf(id)), *typed.stored);
            EXPECT_TRUE(sameOutside(*saved, *unedited, changing));
            // A count that a save stores is what `show` then prints.
            if (row.kind == FieldKind::Number && row.number.codec == NumberRule::Codec::Count) {
                EXPECT_EQ(edit.shownAfterEdits().number(id), readBig16(*typed.stored, 0));
            }
        }
    }
}

} // namespace
} // namespace ae
