#include "catalogue/InstallShape.h"

#include "support/DemoFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace ae {
namespace {

TEST(InstallShape, TheEditorWithoutAFolderOpensTheInstallBesideItOrElseTheLatestThatStillIsOne) {
    const test::InstallFixture game;
    const test::InstallFixture other;
    const test::TempDir system;
    fs::create_directories(system / "usr/bin");
    fs::create_directories(system / "usr/local/bin"); // a "local" without "artifacts"
    fs::create_directories(game / "bin");
    const std::string usrBin = (system / "usr/bin").string();
    const std::string gone = (system / "gone").string();

    // Kept in the game's folder, the editor opens that install, whatever it opened before.
    std::optional<Globals> chosen = installBesideOrRecent((game / "bin").string(), {other.root()});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(fs::path(chosen->ROOT()), game / "bin/..");

    // Installed with the system's programs: the latest install opened that still is one.
    chosen = installBesideOrRecent(usrBin, {gone, (system / "usr").string(), other.root(), game.root()});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->ROOT(), other.root());

    // None: the first run asks.
    EXPECT_FALSE(installBesideOrRecent(usrBin, {}));
    EXPECT_FALSE(installBesideOrRecent(usrBin, {gone, (system / "usr").string()}));
}

} // namespace
} // namespace ae
