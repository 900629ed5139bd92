/*
 * Follows an artifact from its bytes to the form's controls and back to the bytes of a saved file.
 * Loading reads a 64-byte header and a 168-byte definition, from an archive or a loose file, and
 * fills the reference boxes, check boxes and texts; assembleFile joins what the controls hold with
 * the loaded bytes that no control covers. Offsets into an assembled file are therefore 64 higher
 * than offsets into the definition. Tests that need known values put sampleValues into archive
 * artifact 0 and load row 0, while the others use the demo install with its loose artifacts.
 */
#include "artifact/ArtifactForm.h"

#include "artifact/SafeFileName.h"
#include "demo/DemoNames.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::FormFixture;

// The demo install with archive artifact 0 ("Ember Lantern", aaaa) holding `values`, and no loose artifacts.
demo::InstallModel modelWithFirstArtifact(const demo::ArtifactValues& values) {
    demo::InstallModel model = demo::demoModel();
    model.tags(TagKind::Arti)[0].data = demo::artifactDefinition(values);
    // Only the artifacts go. Loose files of other kinds stay, and the tests below count on them: a
    // renamed collection and an added monster show up in the reference boxes.
    std::erase_if(model.looseFiles, [](const demo::LooseFile& file) {
        return file.relativePath.starts_with("local/artifacts/");
    });
    return model;
}

demo::ArtifactValues sampleValues() {
    demo::ArtifactValues values;
    // Bits 15, 11, 9, 6, 5, 1 and 0. Bit 15 has no check box, so the form shows the flags of
    // 0x0A63 and has to carry the top bit through to the saved file.
    values.flagWord = 0x8A63;
    values.collection = demo::demoTagId(TagKind::Coll, 5);
    values.monsterRestrictionTag = demo::demoTagId(TagKind::Mons, 7);
    // Four zero bytes here and noTag() below: both ways to store no reference have to select item
    // 0.
    values.monsterOverrideTag = TagId{{0, 0, 0, 0}};
    values.projectile = demo::demoTagId(TagKind::Proj, 596);
    values.specialAbility = TagId::noTag();
    values.initialCharges = 5;
    // A count, so the charges are 5, 6 and 7 and the form shows 7 as the last one.
    values.initialChargeCount = 3;
    values.vanishSeconds = 90;
    // The user cannot edit this value or the inventory, so a save must take both from the bytes
    // read.
    values.specializationRestriction = 0x1234;
    values.inventory = 0x4321;
    values.fillerSeed = 7;
    return values;
}

// The name has to be one that fieldNamed knows, because the result is dereferenced unchecked.
FieldId flagNamed(std::string_view flagName) {
    return *fieldNamed(flagName);
}

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST(ArtifactForm, LoadsAnArchiveArtifactAsTheWindowShowsIt) {
    const demo::InstallModel model = modelWithFirstArtifact(sampleValues());
    const FormFixture fixture(model);
    const ArtifactForm form = fixture.load(0);

    EXPECT_EQ(form.loaded().ArtiHeadData(), demo::archiveHeaderBlock(model, TagKind::Arti, 0));
    EXPECT_EQ(form.loaded().ArtiMainData(), model.tags(TagKind::Arti)[0].data);
    EXPECT_EQ(form.loaded().sourcePath(), fixture.globals().SMALL_INSTALL_PATH());
    EXPECT_EQ(form.loaded().windowTitle(), "Ember Lantern (aaaa)");

    // "No Tag" is item 0, so catalogue entry n is item n + 1 in each reference box: collection 5
    // is item 6 here, and projectile 596 is item 597 below.
    EXPECT_EQ(form.referenceBox(FieldId::collection).selectedIndex(), 6);
    EXPECT_EQ(form.referenceBox(FieldId::collection).itemText(6), demo::demoTagName(TagKind::Coll, 5));
    EXPECT_EQ(form.referenceBox(FieldId::collection).itemText(1), "Amber Keep Restored"); // the loose copy
    EXPECT_EQ(form.referenceBox(FieldId::monsterRestrictionTag).selectedIndex(), 8);
    EXPECT_EQ(form.referenceBox(FieldId::monsterOverrideTag).selectedIndex(), 0);
    EXPECT_EQ(form.referenceBox(FieldId::projectile).selectedIndex(), 597);
    EXPECT_EQ(form.referenceBox(FieldId::specialAbility).selectedIndex(), 0);
    // "No Tag" and 424 collections. The loose collection replaces an archive entry in place and
    // adds no item, whereas the loose monster has a TagId of its own and comes last.
    EXPECT_EQ(form.referenceBox(FieldId::collection).itemCount(), 425);
    EXPECT_EQ(form.referenceBox(FieldId::monsterOverrideTag).itemCount(), 150); // 148 + the loose monster
    EXPECT_EQ(form.referenceBox(FieldId::monsterOverrideTag).itemText(149), "Lamplit Moth");
    EXPECT_EQ(form.referenceBox(FieldId::projectile).itemCount(), 598);
    EXPECT_EQ(form.referenceBox(FieldId::specialAbility).itemCount(), 311);
    EXPECT_EQ(form.inventorySequence().itemCount(), 1);
    EXPECT_EQ(form.inventorySequence().itemText(0), "No Tag");

    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        // 0x0A63 is the stored word 0x8A63 without bit 15.
        EXPECT_EQ(form.check(flagField(bit)), ((0x0A63 >> bit) & 1) != 0 ? CheckState::On : CheckState::Off)
            << bit;
    }
    EXPECT_EQ(form.text(FieldId::initialCharges), "5");
    EXPECT_EQ(form.text(FieldId::initialCharges_To), "7");
    EXPECT_EQ(form.text(FieldId::vanishesAfterTimePeriod_Seconds), "90");
}

TEST(ArtifactForm, TheLastChargeFieldShowsTheEndOfTheRange) {
    struct Case {
        std::uint16_t first;
        std::uint16_t count;
        const char* shown;
    };
    // The last charge is first + count - 1, so 5 and 3 give 7. A count of 0 shows the first charge
    // itself, not 4. The largest case gives 65535 + 65535 - 1 = 131069, which does not fit in 16
    // bits, so the sum must be made in a wider type.
    const Case cases[] = {{5, 3, "7"}, {5, 1, "5"}, {5, 0, "5"},
                          {0, 0, "0"}, {0, 4, "3"}, {65535, 65535, "131069"}};
    for (const Case& c : cases) {
        demo::ArtifactValues values = sampleValues();
        values.initialCharges = c.first;
        values.initialChargeCount = c.count;
        const FormFixture fixture(modelWithFirstArtifact(values));
        const ArtifactForm form = fixture.load(0);
        EXPECT_EQ(form.text(FieldId::initialCharges), std::to_string(c.first));
        EXPECT_EQ(form.text(FieldId::initialCharges_To), c.shown);
    }
}

TEST(ArtifactForm, LoadsALooseArtifactFromItsOwnFile) {
    const FormFixture fixture;
    const fs::path file = fixture.install() / "local/artifacts/Mossbound Tome (revised)";
    Bytes contents = test::readFile(file);
    contents.insert(contents.end(), {1, 2, 3, 4}); // bytes past the 232 are not read
    test::writeFile(file, contents);
    HeaderArray headerArray = fixture.headerArray(3);
    headerArray.row = 17; // a loose artifact is read from its file, whatever its row
    // Calls load directly because the header array was changed by hand.
    const Result<ArtifactForm> form = ArtifactForm::load(headerArray, fixture.catalogue(), fixture.globals());
    ASSERT_TRUE(form) << form.error().message;
    EXPECT_EQ(form->loaded().ArtiHeadData(), Bytes(contents.begin(), contents.begin() + 64));
    EXPECT_EQ(form->loaded().ArtiMainData(), Bytes(contents.begin() + 64, contents.begin() + 232));
    EXPECT_EQ(form->loaded().windowTitle(), "Mossbound Tome (revised) (aaad)");
    EXPECT_EQ(form->text(FieldId::initialCharges_To), "9");
}

TEST(ArtifactForm, AReferenceTheCatalogueLacksKeepsAnItemOfItsOwn) {
    demo::ArtifactValues values = sampleValues();
    values.projectile = TagId::fromText("zzzz");
    values.collection = demo::demoTagId(TagKind::Coll, 3);
    demo::InstallModel model = modelWithFirstArtifact(values);
    // With two entries under one TagId, the stored reference alone cannot tell which was meant;
    // the box settles on entry 3, the earlier one.
    model.tags(TagKind::Coll)[7].id = demo::demoTagId(TagKind::Coll, 3); // a second entry with that TagId
    const FormFixture fixture(model);
    ArtifactForm form = fixture.load(0);

    ReferenceBox& projectile = form.referenceBox(FieldId::projectile);
    EXPECT_EQ(projectile.itemCount(), 599);
    // The catalogue's items end at 597, so the added one is 598. It keeps an unknown reference
    // from being lost when the artifact is saved.
    EXPECT_EQ(projectile.selectedIndex(), 598);
    EXPECT_EQ(projectile.itemText(598), "zzzz (not in the catalogue)");
    EXPECT_EQ(form.referenceBox(FieldId::collection).selectedIndex(), 4); // the first of the two
    Bytes saved = *form.assembleFile();
    // The projectile reference is bytes 28 to 31 of the definition. The bare TagId is written,
    // without the note that the item shows to the user.
    EXPECT_EQ(Bytes(saved.begin() + 64 + 28, saved.begin() + 64 + 32), bytesOf("zzzz"));

    projectile.select(0);
    saved = *form.assembleFile();
    EXPECT_EQ(Bytes(saved.begin() + 64 + 28, saved.begin() + 64 + 32), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    // Having nothing selected is not the same as choosing "No Tag": there is no TagId to write, so
    // the save is refused and the message names the field.
    projectile.select(ReferenceBox::kNoSelection);
    const Result<Bytes> refused = form.assembleFile();
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("projectile"), std::string::npos);
}

TEST(ArtifactForm, DataThatCannotBeReadWholeFailsTheLoad) {
    struct Case {
        const char* what;
        // Changes the model before the install is built from it, so the damage is already in the
        // archive when the catalogue is read.
        std::function<void(demo::InstallModel&)> damage;
        // Changes the files once the catalogue exists, so the load meets a file that no longer
        // matches what the catalogue lists.
        std::function<void(const test::InstallFixture&)> afterCatalogue;
        int row;
        std::vector<std::string> expected;
    };
    // The header takes the first 64 bytes, so a file cut to 100 leaves 36 for the definition, and
    // one cut to 231 leaves 167, a single byte too few. At 40 bytes even the header is incomplete.
    const auto cutLoose = [](std::size_t size) {
        return [size](const test::InstallFixture& install) {
            fs::resize_file(install / "local/artifacts/Lantern of Small Hours", size);
        };
    };
    // In the archive cases a length of 100 is under the 168 bytes a definition needs, and position
    // 0x00F00000, which is 15728640, lies past the end, so no bytes are left there.
    const Case cases[] = {
        {"a loose file of 100 bytes",
         {},
         cutLoose(100),
         31,
         {"Lantern of Small Hours", "offset 64", "only 36"}},
        {"a loose file of 231 bytes", {}, cutLoose(231), 31, {"offset 64", "only 167"}},
        {"a loose file of 40 bytes", {}, cutLoose(40), 31, {"tag header at offset 0", "only 40"}},
        {"a length field under 168",
         [](demo::InstallModel& m) { m.tags(TagKind::Arti)[2].lengthField = 100; },
         {},
         2,
         {"small install", "100 bytes"}},
        {"a position past the end",
         [](demo::InstallModel& m) { m.tags(TagKind::Arti)[2].positionField = 0x00F00000; },
         {},
         2,
         {"small install", "offset 15728640", "only 0"}},
        {"an archive gone",
         {},
         [](const test::InstallFixture& install) { fs::remove(install / "tags/small install"); },
         2,
         {"small install", "cannot be opened"}},
        {"a loose file become a folder",
         {},
         [](const test::InstallFixture& install) {
             const fs::path file = install / "local/artifacts/Lantern of Small Hours";
             // The file has to go first, since a folder cannot be created under a name that is in
             // use.
             fs::remove(file);
             fs::create_directory(file);
         },
         31,
         {"Lantern of Small Hours", "a folder"}},
    };
    for (const Case& c : cases) {
        demo::InstallModel model = demo::demoModel();
        // An empty std::function tests as false, and calling it would throw, so a case leaves out
        // the step it does not need.
        if (c.damage) {
            c.damage(model);
        }
        const FormFixture fixture(model);
        if (c.afterCatalogue) {
            c.afterCatalogue(fixture.install());
        }
        const Result<ArtifactForm> form = fixture.tryLoad(c.row);
        ASSERT_FALSE(form) << c.what;
        for (const std::string& part : c.expected) {
            EXPECT_NE(form.error().message.find(part), std::string::npos)
                << c.what << ": " << form.error().message;
        }
    }
}

TEST(ArtifactForm, SaveAssemblesTheEighteenPieces) {
    const demo::InstallModel model = modelWithFirstArtifact(sampleValues());
    const FormFixture fixture(model);
    ArtifactForm form = fixture.load(0);
    // Clears what the stored flag word switched on, so that only the boxes set below count.
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        form.setCheck(flagField(bit), CheckState::Off);
    }
    form.setCheck(flagNamed("slowsMonsterSpeed"), CheckState::On);
    form.setCheck(flagNamed("cannotBeHolstered"), CheckState::On);
    form.setCheck(flagNamed("remembersChargeCount"), CheckState::On);
    form.setCheck(flagNamed("notDroppedOnDeath"), CheckState::Mixed); // counts as off
    form.referenceBox(FieldId::monsterRestrictionTag).select(3);      // monster entry 2
    form.referenceBox(FieldId::collection).select(0);
    form.referenceBox(FieldId::projectile).select(11);          // projectile entry 10
    form.referenceBox(FieldId::specialAbility).select(310);     // string list entry 309
    form.referenceBox(FieldId::monsterOverrideTag).select(149); // the loose monster
    form.setText(FieldId::initialCharges, "12");
    form.setText(FieldId::initialCharges_To, "20");
    // Blanks around a number and zeros in front of it are allowed; this is saved as 300.
    form.setText(FieldId::vanishesAfterTimePeriod_Seconds, " 0300 ");
    Bytes modifiers(18);
    for (std::size_t i = 0; i < 18; ++i) {
        modifiers[i] = static_cast<std::uint8_t>(0xC0 + i);
    }
    form.setModifierBlock(modifiers);

    const Bytes& read = model.tags(TagKind::Arti)[0].data;
    const auto id = [](TagKind kind, std::size_t index) {
        return demo::demoTagId(kind, index).bytes;
    };
    // The numbers count the pieces in file order. Pieces 2, 5, 8, 10, 12, 15 and 18 have no
    // control and are taken from the definition that went into the install, not from the form, so
    // a fault in loading shows up too. Together the eighteen make 232 bytes.
    Bytes expected = demo::archiveHeaderBlock(model, TagKind::Arti, 0); // 1
    expected.insert(expected.end(), read.begin(), read.begin() + 2);    // 2
    expected.insert(expected.end(), {0x90, 0x28});                      // 3: bit 15 kept, bits 12, 5, 3
    auto monster = id(TagKind::Mons, 2);
    expected.insert(expected.end(), monster.begin(), monster.end());       // 4
    expected.insert(expected.end(), read.begin() + 8, read.begin() + 10);  // 5
    expected.insert(expected.end(), {0x00, 0x0C});                         // 6
    expected.insert(expected.end(), {0x00, 0x09});                         // 7: 12 ... 20 is nine charges
    expected.insert(expected.end(), read.begin() + 14, read.begin() + 16); // 8
    expected.insert(expected.end(), {0xFF, 0xFF, 0xFF, 0xFF});             // 9
    expected.insert(expected.end(), read.begin() + 20, read.begin() + 28); // 10
    auto projectile = id(TagKind::Proj, 10);
    expected.insert(expected.end(), projectile.begin(), projectile.end());  // 11
    expected.insert(expected.end(), read.begin() + 32, read.begin() + 50);  // 12
    expected.insert(expected.end(), {0x01, 0x2C});                          // 13: 300 seconds
    expected.insert(expected.end(), modifiers.begin(), modifiers.end());    // 14
    expected.insert(expected.end(), read.begin() + 70, read.begin() + 148); // 15
    auto ability = id(TagKind::Stli, 309);
    expected.insert(expected.end(), ability.begin(), ability.end());         // 16
    // The TagId of the loose monster. The monster override is stored in bytes 152 to 155, right
    // after the special ability.
    expected.insert(expected.end(), {'m', 'n', 'e', 'w'});                   // 17
    expected.insert(expected.end(), read.begin() + 156, read.begin() + 168); // 18

    const Result<Bytes> assembled = form.assembleFile();
    ASSERT_TRUE(assembled) << assembled.error().message;
    EXPECT_EQ(*assembled, expected);
}

TEST(ArtifactForm, FlagWordFromTheCheckBoxes) {
    struct Case {
        std::vector<const char*> on;
        std::uint16_t readWord;
        std::uint16_t savedWord;
    };
    // The saved word is the ticked boxes plus bit 15 of the word read. In the last case all
    // sixteen bits were set and two boxes are ticked, which gives 0x8000 + 0x2000 + 0x0800 =
    // 0xA800.
    const Case cases[] = {
        {{}, 0x0000, 0x0000},
        {{"vanishesAfterTimePeriod"}, 0x0000, 0x0080},
        {{"slowsMonsterSpeed"}, 0x7FFF, 0x1000},
        {{"overridesOwnerAttack"}, 0x0000, 0x0001},
        {{"monsterAttacksDontUseCharges"}, 0x0000, 0x4000},
        {{}, 0x8000, 0x8000}, // the bit without a control is kept
        {{"altersMonsterYaw", "displayChargesAsPercentage"}, 0xFFFF, 0xA800},
    };
    for (const Case& c : cases) {
        demo::ArtifactValues values = sampleValues();
        values.flagWord = c.readWord;
        const FormFixture fixture(modelWithFirstArtifact(values));
        ArtifactForm form = fixture.load(0);
        // Loading ticks the boxes from readWord, so they are cleared before the case ticks its
        // own.
        for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
            form.setCheck(flagField(bit), CheckState::Off);
        }
        for (const char* name : c.on) {
            form.setCheck(flagNamed(name), CheckState::On);
        }
        const Bytes saved = *form.assembleFile();
        EXPECT_EQ(readBig16(saved, 66), c.savedWord) << std::hex << c.savedWord;
    }
    const FormFixture fixture(modelWithFirstArtifact(sampleValues()));
    ArtifactForm all = fixture.load(0);
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        all.setCheck(flagField(bit), CheckState::On);
    }
    EXPECT_EQ(readBig16(*all.assembleFile(), 66), 0xFFFF); // all fifteen, and the kept bit 15
}

TEST(ArtifactForm, ChargeCountsAndNumberFields) {
    struct Case {
        const char* first;
        const char* last;
        const char* seconds;
        std::uint16_t savedFirst;
        std::uint16_t savedCount;
        std::uint16_t savedSeconds;
        // The whole message, compared word for word. When there is one, the saved values above it
        // are not looked at.
        const char* refusal; // empty: accepted
    };
    // The count is last - first + 1 and may be 65535 at most, so the last charge can be first +
    // 65534 at most: 65554 for a first charge of 20. A first charge of 0 means no charges; the
    // count is then 0 and the last field is not even parsed. Text that is not all digits is
    // refused as no whole number, while a number of any length is refused as too large: twenty
    // nines must not wrap round to a small value.
    const Case cases[] = {
        {"5", "7", "0", 5, 3, 0, ""},
        {"5", "5", "0", 5, 1, 0, ""},
        {"0", "900", "0", 0, 0, 0, ""},
        {"0", "not checked", "1", 0, 0, 1, ""},
        {" 007 ", "00010", "65535", 7, 4, 65535, ""},
        {"65535", "131069", "0", 65535, 65535, 0, ""},
        {"1", "65535", "0", 1, 65535, 0, ""},
        {"5", "4", "0", 0, 0, 0, "initialCharges_To: must be at least 5, the first charge, not \"4\""},
        {"20", "15", "0", 0, 0, 0, "initialCharges_To: must be at least 20, the first charge, not \"15\""},
        {"20", "65555", "0", 0, 0, 0,
         "initialCharges_To: must be at most 65554, for a range from 20 holds at most 65535 charges, not "
         "\"65555\""},
        {"1", "99999999999999999999", "0", 0, 0, 0,
         "initialCharges_To: must be at most 65535, for a range from 1 holds at most 65535 charges, not "
         "\"99999999999999999999\""},
        {"5", "7.5", "0", 0, 0, 0,
         "initialCharges_To: must be the last charge, a whole number from 5 to 65539, not \"7.5\""},
        {"abc", "1", "0", 0, 0, 0,
         "initialCharges: must be a whole number of charges from 0 to 65535, not \"abc\""},
        {"-1", "1", "0", 0, 0, 0,
         "initialCharges: must be a whole number of charges from 0 to 65535, not \"-1\""},
        {"+5", "5", "0", 0, 0, 0,
         "initialCharges: must be a whole number of charges from 0 to 65535, not \"+5\""},
        {"", "0", "0", 0, 0, 0,
         "initialCharges: must be a whole number of charges from 0 to 65535, not \"\""},
        {"65536", "65536", "0", 0, 0, 0, "initialCharges: must be at most 65535 charges, not \"65536\""},
        {"5", "7", "1e3", 0, 0, 0,
         "vanishesAfterTimePeriod_Seconds: must be a whole number of seconds from 0 to 65535, not \"1e3\""},
        {"5", "7", "65536", 0, 0, 0,
         "vanishesAfterTimePeriod_Seconds: must be at most 65535 seconds, not \"65536\""},
    };
    const FormFixture fixture(modelWithFirstArtifact(sampleValues()));
    for (const Case& c : cases) {
        // A fresh form for each case, so that no text is left over from the one before.
        ArtifactForm form = fixture.load(0);
        form.setText(FieldId::initialCharges, c.first);
        form.setText(FieldId::initialCharges_To, c.last);
        form.setText(FieldId::vanishesAfterTimePeriod_Seconds, c.seconds);
        const Result<Bytes> saved = form.assembleFile();
        const std::string refusal = c.refusal;
        ASSERT_EQ(saved.ok(), refusal.empty()) << c.first << " " << c.last << " " << c.seconds;
        if (saved) {
            // Bytes 10, 12 and 50 of the definition, each behind the 64-byte header.
            EXPECT_EQ(readBig16(*saved, 74), c.savedFirst);
            EXPECT_EQ(readBig16(*saved, 76), c.savedCount);
            EXPECT_EQ(readBig16(*saved, 114), c.savedSeconds);
        } else {
            EXPECT_EQ(saved.error().message, refusal);
        }
    }
}

TEST(ArtifactForm, SavingWithoutAChangeGivesBackTheBytesRead) {
    const FormFixture fixture;
    // Goes through every row of the catalogue, so loose artifacts are covered as well as archived
    // ones.
    for (std::int32_t row = 0; row < fixture.catalogue()->artiHeaderLength(); ++row) {
        const ArtifactForm form = fixture.load(row);
        // Starts from the 232 bytes as loaded and then applies the two changes a save may make, so
        // any other difference fails the test.
        Bytes expected = form.loaded().ArtiHeadData();
        expected.insert(expected.end(), form.loaded().ArtiMainData().begin(),
                        form.loaded().ArtiMainData().end());
        // What is meant to change: a no-tag reference of 00 00 00 00 is written as FF FF FF FF ...
        for (const std::size_t at : {68u, 80u, 92u, 212u, 216u}) { // the five references in the file
            // All four bytes must be zero. A TagId such as 00 00 00 01 is a real reference and
            // stays as it is.
            if (readBig32(expected, at) == 0) {
                writeBig32(expected, at, 0xFFFFFFFF);
            }
        }
        // ... and the stored count follows the first charge: one at least, none without charges.
        const std::uint16_t first = readBig16(expected, 74);
        const std::uint16_t count = readBig16(expected, 76);
        // A first charge of 5 with a count of 0 is shown as 5 to 5 and so is saved with a count of
        // 1. A first charge of 0 with a count of 4 is shown as 0 to 3, but is saved with a count
        // of 0.
        writeBig16(expected, 76, first == 0 ? 0 : (count == 0 ? 1 : count));
        EXPECT_EQ(*form.assembleFile(), expected) << "row " << row;
    }
}

} // namespace
} // namespace ae
