/*
 * Compares, as exact text, the paths that Globals derives from a bundle path or an install root,
 * and checks that relativeToRoot takes that root off again.
 */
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
    // A kind's folder ends in a slash, unlike the paths above.
    EXPECT_EQ(globals.kindFolderPath(TagKind::Arti), "/a/b/App/../local/artifacts/");
    EXPECT_EQ(globals.kindFolderPath(TagKind::Stli), "/a/b/App/../local/string lists/");
    EXPECT_EQ(globals.relativeToRoot("/a/b/App/../local/artifacts/X"), "local/artifacts/X");
}

TEST(Globals, PathsFromAnInstallRoot) {
    // Trailing slashes are dropped however many there are, so "/games/x//" gives "/games/x/local"
    // with single separators.
    for (const char* root : {"/games/x", "/games/x/", "/games/x//"}) {
        const Globals globals = Globals::fromInstallRoot(root);
        EXPECT_EQ(globals.ROOT(), "/games/x");
        EXPECT_EQ(globals.SMALL_INSTALL_PATH(), "/games/x/tags/small install");
        EXPECT_EQ(globals.LOCAL(), "/games/x/local");
        EXPECT_EQ(globals.relativeToRoot("/games/x/local/monsters/M"), "local/monsters/M");
    }
    // Here the slash is the whole root and has to stay, yet joining must not double it: "/tags",
    // not "//tags".
    const Globals top = Globals::fromInstallRoot("/");
    EXPECT_EQ(top.ROOT(), "/");
    EXPECT_EQ(top.TAGS(), "/tags");
    EXPECT_EQ(top.relativeToRoot("/local/artifacts/A"), "local/artifacts/A");
}

} // namespace
} // namespace ae
