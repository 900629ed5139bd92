/*
 * Builds the demo install in temporary folders and checks the result: the same bytes on each run,
 * no writing into a folder in use, header blocks that match the data they point at, and the
 * catalogue read back. The first two tests compare snapshots of whole folder trees. The last two
 * start from InstallFixture and compare with the model or with fixed counts, so a change to the
 * demo's contents has to be carried over to the numbers here.
 */
#include "demo/DemoInstall.h"

#include "codec/Text.h"
#include "support/DemoFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace ae {
namespace {

// Paths are made relative to root so that installs in two different folders can compare equal.
std::vector<std::pair<std::string, Bytes>> relativeContents(const fs::path& root) {
    const test::TreeSnapshot snapshot = test::snapshotTree(root);
    std::vector<std::pair<std::string, Bytes>> files;
    for (std::size_t i = 0; i < snapshot.paths.size(); ++i) {
        files.emplace_back(fs::relative(snapshot.paths[i], root).string(), snapshot.contents[i]);
    }
    return files;
}

TEST(DemoInstall, IsTheSameBytesOnEveryRun) {
    const test::TempDir first;
    const test::TempDir second;
    ASSERT_TRUE(demo::makeDemoInstall(first.str()));
    // The test doesn't create this folder beforehand, so the call has to make it.
    ASSERT_TRUE(demo::makeDemoInstall((second / "new folder").string()));
    const auto files = relativeContents(first.path());
    EXPECT_EQ(files, relativeContents(second / "new folder"));
    EXPECT_EQ(files.size(), 7u); // three archives, four loose files
}

TEST(DemoInstall, NeverWritesIntoAFolderThatHoldsSomething) {
    const test::TempDir dir;
    test::writeFile(dir / "keep me", Bytes{1, 2, 3});
    const test::TreeSnapshot before = test::snapshotTree(dir.path());
    const Status refused = demo::makeDemoInstall(dir.str());
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("not empty"), std::string::npos);
    EXPECT_EQ(test::snapshotTree(dir.path()), before);
    // A path that names a file is refused as well.
    EXPECT_FALSE(demo::makeDemoInstall((dir / "keep me").string()));
}

TEST(DemoInstall, EveryHeaderBlockPointsAtItsTagsData) {
    const test::InstallFixture install;
    const demo::InstallModel model = demo::demoModel();
    const Globals globals = install.globals();
    for (TagKind kind : kAllTagKinds) {
        const Bytes archive = test::readFile(globals.archivePath(kind));
        for (std::size_t i = 0; i < model.tags(kind).size(); ++i) {
            const std::size_t block = globals.headerStart(kind) + 64 * i;
            const std::uint32_t position = readBig32(archive, block + 44);
            const std::uint32_t length = readBig32(archive, block + 48);
            // Widening before the sum keeps a large position plus length from wrapping at 32 bits
            // where size_t is wider, and the check must come before the iterators below are
            // formed.
            ASSERT_LE(std::size_t{position} + length, archive.size());
            EXPECT_EQ(Bytes(archive.begin() + position, archive.begin() + position + length),
                      model.tags(kind)[i].data);
            EXPECT_EQ(Bytes(archive.begin() + static_cast<std::ptrdiff_t>(block),
                            archive.begin() + static_cast<std::ptrdiff_t>(block + 64)),
                      demo::archiveHeaderBlock(model, kind, i));
        }
    }
}

TEST(DemoInstall, ItsCatalogueHasTheOverridesAndAdditions) {
    const test::InstallFixture install;
    const Tags tags = install.readCatalogue();
    EXPECT_TRUE(tags.problems().empty());
    // Stops here on a wrong count, because rows 3 and 31 are read next and 31 is the last of 32.
    ASSERT_EQ(tags.artiHeaderLength(), 32);
    EXPECT_TRUE(tags.entry(TagKind::Arti, 3).isLocal());
    EXPECT_EQ(untilFirstNul(Tags::NoTagCheck(tags.entry(TagKind::Arti, 3).name)), "Mossbound Tome (revised)");
    EXPECT_TRUE(tags.entry(TagKind::Arti, 31).isLocal());
    EXPECT_EQ(tags.collHeaderLength(), 424);
    EXPECT_TRUE(tags.entry(TagKind::Coll, 0).isLocal());
    EXPECT_EQ(tags.monsHeaderLength(), 149);
    EXPECT_EQ(tags.projHeaderLength(), 597);
    EXPECT_EQ(tags.stliHeaderLength(), 310);
}

} // namespace
} // namespace ae
