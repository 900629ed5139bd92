// The copy of unsaved edits that outlives the editor: what it holds of an edited artifact, its file form, the
// folder of copies, and finding the artifact again in the install as it is later.

#include "artifact/RecoveryFolder.h"
#include "support/DemoRows.h"
#include "support/FormFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace ae {
namespace {

using test::kMossboundTome;

// Mossbound Tome with an edit of every kind, names and texts with bytes past ASCII among them.
struct EditedTome {
    // The members are initialised in the order they are declared: loaded comes from fixture, and
    // the lambda behind edited starts from loaded through this. Moving one above what it reads
    // would use a member that is not yet constructed.
    test::FormFixture fixture;
    ArtifactForm loaded = fixture.load(kMossboundTome);
    ArtifactForm edited = [this] {
        ArtifactForm form = loaded;
        // The flag is set to the opposite of what was loaded, so this is an edit whatever state
        // the artifact has.
        form.setCheck(FieldId::cannotBeHolstered, form.check(FieldId::cannotBeHolstered) == CheckState::On
                                                      ? CheckState::Off
                                                      : CheckState::On);
        // The byte F6 makes this a four-byte TagId with one byte past ASCII. The choice below it
        // has no tag at all, only typed text, so both halves of a ReferenceChoice are exercised.
        form.setValue<ReferenceChoice>(FieldId::projectile, {TagId::fromText("pr\xF6j"), {}});
        form.setValue<ReferenceChoice>(FieldId::collection, {std::nullopt, "Caf\xE9 half-typed"});
        form.setText(FieldId::vanishesAfterTimePeriod_Seconds, "4\xB2");
        Bytes block = form.modifierBlock();
        // Both offsets count from the same start, so their difference is the index inside the
        // block. Flipping one bit with ^= changes the byte whatever it held, where assigning a
        // fixed value might change nothing.
        block[field(FieldId::stone).offset - kModifierBlockOffset] ^= 0x10;
        form.setModifierBlock(block);
        return form;
    }();

    // The fixed time makes two calls with the same panel give equal copies. The default panel text
    // is not a number, so it has to be carried as typed.
    RecoveryCopy copy(std::vector<RecoveredPanelText> panel = {{FieldId::fireDamage, "1.\xB5"}}) const {
        return RecoveryCopy::of(fixture.install().root(), loaded, edited, std::move(panel), 1'700'000'000);
    }
};

TEST(RecoveryCopy, HoldsWhatDiffersFromTheLoadAndReadsBackAsWritten) {
    const EditedTome tome;
    const RecoveryCopy copy = tome.copy();
    ASSERT_EQ(copy.edits.size(), 5U);
    // The fixture sets projectile before collection, yet collection comes first here: the order of
    // the edits does not follow the order in which they were made.
    EXPECT_EQ(copy.edits[0].field, FieldId::cannotBeHolstered); // in the order of the field table
    EXPECT_EQ(copy.edits[1].field, FieldId::collection);
    EXPECT_EQ(copy.edits[2].field, FieldId::projectile);
    EXPECT_EQ(copy.edits[3], (RecoveredEdit{FieldId::vanishesAfterTimePeriod_Seconds, std::string("4\xB2")}));
    EXPECT_EQ(copy.edits[4].field, FieldId::stone); // the one modifier changed, not the block
    EXPECT_EQ(copy.row, kMossboundTome);
    EXPECT_EQ(copy.loadedFrom, tome.loaded.loaded().file().path);
    EXPECT_EQ(copy.loadedBytes.size(), kLooseArtifactFileSize);

    const Result<RecoveryCopy> back = RecoveryCopy::fromJson(copy.toJson());
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, copy);
    // A lone byte such as F6 or B2 is not valid UTF-8, and accept returns false for it, so this
    // fails if toJson writes the bytes raw.
    EXPECT_TRUE(nlohmann::json::accept(copy.toJson())); // valid UTF-8 whatever the bytes

    // With the loaded form on both sides there is no difference to record, and the panel is empty
    // too.
    EXPECT_TRUE(
        RecoveryCopy::of(tome.fixture.install().root(), tome.loaded, tome.loaded, {}, 0).holdsNothing());
    EXPECT_FALSE(
        RecoveryCopy::of(tome.fixture.install().root(), tome.loaded, tome.loaded, {{FieldId::stone, "2"}}, 0)
            .holdsNothing()); // values typed into the panel alone are worth keeping
}

TEST(RecoveryCopy, TextsThatAreNoCopyAreRefusedSayingWhat) {
    // Each case spoils one thing in a text that is otherwise good, so a refusal can only come from
    // that one thing.
    const nlohmann::json good = nlohmann::json::parse(EditedTome().copy().toJson());
    const struct {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* says;
    } cases[] = {
        {"another format", [](nlohmann::json& j) { j["format"] = 2; }, "no format 1"},
        {"no TagId", [](nlohmann::json& j) { j["tagId"] = "abc"; }, "no TagId"},
        {"an unknown field", [](nlohmann::json& j) { j["edits"]["sparkle"] = "on"; }, "\"sparkle\""},
        {"a flag that is neither", [](nlohmann::json& j) { j["edits"]["cannotBeHolstered"] = "maybe"; },
         "\"cannotBeHolstered\""},
        {"a number the window does not edit", [](nlohmann::json& j) { j["edits"]["inventory"] = "3"; },
         "\"inventory\""},
        {"a modifier of three bytes", [](nlohmann::json& j) { j["edits"]["stone"] = "010203"; }, "\"stone\""},
        {"a panel text of no modifier", [](nlohmann::json& j) { j["panel"]["projectile"] = "1"; },
         "\"projectile\""},
        {"a name past ISO 8859-1", [](nlohmann::json& j) { j["name"] = "\xE2\x82\xAC"; }, "no name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that one case's damage does not carry over into the next.
        nlohmann::json spoilt = good;
        c.spoil(spoilt);
        const Result<RecoveryCopy> read = RecoveryCopy::fromJson(spoilt.dump());
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().message.find(c.says), std::string::npos) << read.error().message;
    }
    // The JSON breaks off after a key. The parse failure has to come back as a failed Result; an
    // exception escaping from the parser would fail the test.
    EXPECT_FALSE(RecoveryCopy::fromJson("{\"format\": 1, \"install\": "));
}

TEST(RecoveryCopy, TheArtifactIsFoundByItsRowOrItsTagIdAndModifiersAreMadeOneByOne) {
    const EditedTome tome;
    const Tags& catalogue = *tome.fixture.catalogue();
    RecoveryCopy copy = tome.copy();
    EXPECT_EQ(copy.rowIn(catalogue), kMossboundTome);
    copy.row = 0; // another artifact's row now: found by its TagId
    EXPECT_EQ(copy.rowIn(catalogue), kMossboundTome);
    // Now neither way leads to the artifact: row 0 exists but holds another one, and no entry has
    // this TagId. The answer is nothing, not whatever stands at the row.
    copy.tagId = TagId::fromText("gone");
    EXPECT_EQ(copy.rowIn(catalogue), std::nullopt);

    // Only the modifier that the user changed is set: another that the file changed since keeps its value.
    Bytes now = tome.loaded.modifierBlock();
    now[0] ^= 0x01;
    Bytes expected = now;
    const std::size_t stone = field(FieldId::stone).offset - kModifierBlockOffset;
    // One byte is enough, although a modifier has two: the edit flipped a bit in the first only,
    // and the second is the same in the loaded, edited and current blocks.
    expected[stone] = tome.edited.modifierBlock()[stone];
    EXPECT_EQ(tome.copy().modifierBlockOnto(now), expected);

    // The row and TagId of this copy were changed above, and it still matches: the answer rests on
    // the bytes. One flipped bit in the last byte is then enough to make it differ.
    EXPECT_TRUE(copy.asLoaded(copy.loadedBytes));
    Bytes changed = copy.loadedBytes;
    changed.back() ^= 1;
    EXPECT_FALSE(copy.asLoaded(changed));
}

TEST(RecoveryFolder, ListsTheCopiesOfOneInstallAndLeavesWhatItCannotRead) {
    const EditedTome tome;
    const test::TempDir data;
    const RecoveryFolder folder(
        (data / "share/artifact-editor/recovery").string()); // made when first written
    const RecoveryCopy mine = tome.copy();
    RecoveryCopy other = mine;
    other.installRoot = (data / "another install").string();
    other.savedAt = mine.savedAt - 10;

    const std::string name = mine.fileName("run1");
    EXPECT_NE(name, mine.fileName("run2"));
    // Both copies go into the same folder under the same run, so equal names would let the second
    // write replace the first.
    EXPECT_NE(name, other.fileName("run1"));
    ASSERT_TRUE(folder.write(name, mine));
    ASSERT_TRUE(folder.write(other.fileName("run1"), other));
    ASSERT_TRUE(folder.write(name, mine)); // again, over itself
    // The text stops inside a key, so it cannot be parsed, but the file lies among the copies and
    // the listing comes across it.
    test::writeFile(data / "share/artifact-editor/recovery/edits-damaged.json", Bytes{'{', '"'});

    const RecoveryFolder::Listing listing = folder.copiesOf(mine.installRoot);
    // One copy although three writes were made: the repeated write replaced its own file, and the
    // other install's copy is left out. That copy is not counted as skipped either, since it can
    // be read.
    ASSERT_EQ(listing.copies.size(), 1U);
    EXPECT_EQ(listing.copies[0].fileName, name);
    EXPECT_EQ(listing.copies[0].copy, mine);
    ASSERT_EQ(listing.skipped.size(), 1U);
    EXPECT_NE(listing.skipped[0].find("edits-damaged.json: not a copy of unsaved edits"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data / "share/artifact-editor/recovery/edits-damaged.json"));
    EXPECT_EQ(folder.copiesOf(other.installRoot).copies.size(), 1U); // left for when that install is opened

    ASSERT_TRUE(folder.remove(name));
    EXPECT_TRUE(folder.copiesOf(mine.installRoot).copies.empty());
    // Removing a file that is not there counts as success, so a caller need not check first.
    EXPECT_TRUE(folder.remove(name)); // gone already
    std::size_t files = 0;
    // Three names were written and one was removed, which leaves two. Counting every entry,
    // whatever its name, also catches a leftover that a listing of copies might pass over.
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(data / "share/artifact-editor/recovery")) {
        ++files;
    }
    EXPECT_EQ(files, 2U); // the other install's copy and the damaged file: no temporary file left
}

#ifndef _WIN32
TEST(RecoveryFolder, AnInstallReachedThroughALinkIsTheSameInstall) {
    const test::InstallFixture install;
    const test::TempDir links;
    std::filesystem::create_directory_symlink(install.root(), links / "game");
    EXPECT_EQ(RecoveryCopy::installKey((links / "game").string()), RecoveryCopy::installKey(install.root()));
    // This path goes through the link into a folder of the install and back up, which ends at the
    // install's root. The key has to depend on where a path leads, not on how it is spelled.
    EXPECT_EQ(RecoveryCopy::installKey((links / "game/tags/..").string()),
              RecoveryCopy::installKey(install.root()));
}
#endif

} // namespace
} // namespace ae
