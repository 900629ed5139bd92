#include "install/Globals.h"

#include <gtest/gtest.h>

namespace ae {
namespace {

TEST(Globals, PathsFromABundleKeepTheDotDot) {
    const Globals globals = Globals::fromBundlePath("/a/b/App");
    EXPECT_EQ(globals.ROOT(), "/a/b/App/..");
    EXPECT_EQ(globals.TAGS(), "/a/b/App/../tags");
    EXPECT_EQ(globals.LOCAL(), "/a/b/App/../local");
    EXPECT_EQ(globals.SMALL_INSTALL_PATH(), "/a/b/App/../tags/small install");
    EXPECT_EQ(globals.LARGE_INSTALL_PATH(), "/a/b/App/../tags/large install");
    EXPECT_EQ(globals.INTERNATIONAL_SMALL_INSTALL_PATH(), "/a/b/App/../tags/international small install");
    EXPECT_EQ(globals.kindFolderPath(TagKind::Arti), "/a/b/App/../local/artifacts/");
    EXPECT_EQ(globals.kindFolderPath(TagKind::Stli), "/a/b/App/../local/string lists/");
    EXPECT_EQ(globals.relativeToRoot("/a/b/App/../local/artifacts/X"), "local/artifacts/X");
}

TEST(Globals, PathsFromAnInstallRoot) {
    for (const char* root : {"/games/x", "/games/x/", "/games/x//"}) {
        const Globals globals = Globals::fromInstallRoot(root);
        EXPECT_EQ(globals.ROOT(), "/games/x");
        EXPECT_EQ(globals.SMALL_INSTALL_PATH(), "/games/x/tags/small install");
        EXPECT_EQ(globals.LOCAL(), "/games/x/local");
        EXPECT_EQ(globals.relativeToRoot("/games/x/local/monsters/M"), "local/monsters/M");
    }
    const Globals top = Globals::fromInstallRoot("/");
    EXPECT_EQ(top.ROOT(), "/");
    EXPECT_EQ(top.TAGS(), "/tags");
    EXPECT_EQ(top.relativeToRoot("/local/artifacts/A"), "local/artifacts/A");
}

TEST(Globals, HeaderTablesAndTheirEntryCounts) {
    const Globals globals = Globals::fromInstallRoot("/x");
    struct Case {
        TagKind kind;
        std::uint32_t start;
        std::uint32_t length;
        std::uint32_t entries;
        const std::string* archive;
    };
    const Case cases[] = {
        {TagKind::Arti, 0x30D0, 0x7C0, 31, &globals.SMALL_INSTALL_PATH()},
        {TagKind::Coll, 0x80, 0x6A00, 424, &globals.LARGE_INSTALL_PATH()},
        {TagKind::Mons, 0x17BD0, 0x2500, 148, &globals.SMALL_INSTALL_PATH()},
        {TagKind::Proj, 0x23090, 0x9540, 597, &globals.SMALL_INSTALL_PATH()},
        {TagKind::Stli, 0xF3C0, 0x4D80, 310, &globals.INTERNATIONAL_SMALL_INSTALL_PATH()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(globals.headerStart(c.kind), c.start);
        EXPECT_EQ(globals.headerLength(c.kind), c.length);
        EXPECT_EQ(globals.headerLength(c.kind) / 64, c.entries);
        EXPECT_EQ(globals.headerLength(c.kind) % 64, 0u);
        EXPECT_EQ(&globals.archivePath(c.kind), c.archive);
    }
    EXPECT_EQ(globals.ARTI_HEADER_START(), 12496u);
    EXPECT_EQ(globals.STLI_HEADER_LENGTH(), 19840u);
}

} // namespace
} // namespace ae
