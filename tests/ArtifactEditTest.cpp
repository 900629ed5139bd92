/*
 * Sets artifact fields by name from text and checks what reaches the form beneath, or how the
 * value is refused. ArtifactEdit::set returns nothing when it accepts a value and a refusal with a
 * kind and a message otherwise, so ASSERT_FALSE on it means success. Numbers are accepted as text
 * at first; validate judges their ranges, and formWithPanel then gives the form to save.
 */
#include "artifact/ArtifactEdit.h"

#include "demo/DemoNames.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

namespace ae {
namespace {

using Failure = ArtifactEdit::Failure;

TEST(ArtifactEdit, FlagsTakeTheUsualWordsForOnAndOff) {
    const test::FormFixture fixture;
    ArtifactEdit edit(fixture.load(0));
    const FieldId holstered = FieldId::cannotBeHolstered;
    for (const char* on : {"true", "TRUE", "1", "on", "Yes"}) {
        // Sets the opposite state first, so that the state checked below can only come from the
        // word under test.
        edit.set("cannotBeHolstered", "false");
        ASSERT_FALSE(edit.set("cannotBeHolstered", on)) << on;
        EXPECT_EQ(edit.form().check(holstered), CheckState::On) << on;
    }
    for (const char* off : {"false", "0", "off", "NO"}) {
        edit.set("cannotBeHolstered", "true");
        ASSERT_FALSE(edit.set("cannotBeHolstered", off)) << off;
        EXPECT_EQ(edit.form().check(holstered), CheckState::Off) << off;
    }
    const auto refused = edit.set("cannotBeHolstered", "maybe");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->failure, Failure::BadValue);
    EXPECT_NE(refused->message.find("cannotBeHolstered"), std::string::npos);
}

TEST(ArtifactEdit, ReferencesByNoTagTagIdOrName) {
    demo::InstallModel model = demo::demoModel();
    model.tags(TagKind::Mons)[9].name = model.tags(TagKind::Mons)[4].name; // two monsters with one name
    model.tags(TagKind::Proj)[0].name = "Pointe caf\xE9";
    demo::ArtifactValues values;
    values.specialAbility = TagId::fromText("gone");
    // No string list has the TagId "gone", so the form has to add an item for it when it loads.
    model.tags(TagKind::Arti)[0].data = demo::artifactDefinition(values);
    const test::FormFixture fixture(model);
    ArtifactEdit edit(fixture.load(0));
    const auto selected = [&](FieldId reference) {
        return edit.form().referenceBox(reference).selectedIndex();
    };

    EXPECT_FALSE(edit.set("collection", demo::demoTagId(TagKind::Coll, 12).chars()));
    // Item 0 is "No Tag", so catalogue entry 12 is item 13.
    EXPECT_EQ(selected(FieldId::collection), 13);
    EXPECT_FALSE(edit.set("collection", "No Tag"));
    EXPECT_EQ(selected(FieldId::collection), 0);
    EXPECT_FALSE(edit.set("monsterOverrideTag", "Lamplit Moth"));
    EXPECT_EQ(selected(FieldId::monsterOverrideTag), 149);
    EXPECT_FALSE(edit.set("projectile", "Pointe caf\xE9"));
    EXPECT_EQ(selected(FieldId::projectile), 1);

    // Entries 4 and 9 share this name, so it does not settle on one monster. The message must give
    // both TagIds, by which the user can choose.
    const auto ambiguous = edit.set("monsterRestrictionTag", model.tags(TagKind::Mons)[4].name);
    ASSERT_TRUE(ambiguous);
    EXPECT_EQ(ambiguous->failure, Failure::BadValue);
    EXPECT_NE(ambiguous->message.find(demo::demoTagId(TagKind::Mons, 4).chars()), std::string::npos);
    EXPECT_NE(ambiguous->message.find(demo::demoTagId(TagKind::Mons, 9).chars()), std::string::npos);

    const auto unknown = edit.set("collection", "zzzz");
    ASSERT_TRUE(unknown);
    EXPECT_NE(unknown->message.find("no collection has"), std::string::npos);
    // The present value may stay, though the catalogue lacks it.
    EXPECT_FALSE(edit.set("specialAbility", "No Tag"));
    EXPECT_FALSE(edit.set("specialAbility", "gone"));
    // "No Tag" and the 310 string lists take items 0 to 310, and the added item comes after them.
    // It is still there after another choice was made.
    EXPECT_EQ(selected(FieldId::specialAbility), 311);
}

TEST(ArtifactEdit, UnknownAndReadOnlyFields) {
    const test::FormFixture fixture;
    ArtifactEdit edit(fixture.load(0));
    // These names are known but cannot be set, which is a different failure from the unknown names
    // below.
    for (const char* field : {"name", "tagId", "specializationRestriction", "inventory"}) {
        const auto refused = edit.set(field, "1");
        ASSERT_TRUE(refused) << field;
        EXPECT_EQ(refused->failure, Failure::NotEditable);
    }
    // A near miss is not matched to a field: "Stones" is unknown although "stone" can be set.
    for (const char* field : {"bogus", "Stones", "inventorySequence", "row", "", "effectModifiers"}) {
        const auto refused = edit.set(field, "1");
        ASSERT_TRUE(refused) << field;
        EXPECT_EQ(refused->failure, Failure::UnknownField);
    }
}

TEST(ArtifactEdit, SaveChecksThePanelAndTheFormTogether) {
    const test::FormFixture fixture;
    ArtifactEdit edit(fixture.load(1));
    // Both bad numbers are taken without complaint here and come out together in validate, so the
    // user sees every problem in one message.
    ASSERT_FALSE(edit.set("stone", "300"));
    ASSERT_FALSE(edit.set("initialCharges", "-4"));
    const test::TreeSnapshot before = test::snapshotTree(fixture.install() / "");
    const std::string refused = combinedError(edit.validate()).message;
    EXPECT_NE(refused.find("stone: "), std::string::npos);
    EXPECT_NE(refused.find("initialCharges: "), std::string::npos);
    EXPECT_EQ(test::snapshotTree(fixture.install() / ""), before);

    ASSERT_FALSE(edit.set("stone", "256"));
    ASSERT_FALSE(edit.set("initialCharges", "4"));
    ASSERT_FALSE(edit.set("initialCharges_To", "6"));
    ASSERT_TRUE(edit.validate().empty());
    const Result<std::string> saved = test::saveAsLoaded(edit.formWithPanel(), fixture.globals());
    ASSERT_TRUE(saved) << saved.error().message;
    const Bytes file = test::readFile(*saved);
    // The modifier block starts at byte 52 of the definition, which follows the 64-byte header. A
    // stone value of 256 is stored in its bytes 12 and 13 as FF FF, not as 01 00.
    EXPECT_EQ(file[64 + 52 + 12], 0xFF);
    EXPECT_EQ(file[64 + 52 + 13], 0xFF);
    // The file holds a count, not the last charge: 4 to 6 is 6 - 4 + 1 = 3 charges.
    EXPECT_EQ(readBig16(file, 64 + 12), 3);
}

} // namespace
} // namespace ae
