// Each test program runs away from the user's own folders, and so does every program that its tests start.
// Built into every test program, so that a program whose main forgets them fails here.

#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace ae {
namespace {

#ifndef _WIN32 // Windows keeps the user's folders elsewhere; the test programs leave it as it is
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

TEST(UserFolders, HomeTheXdgFoldersAndTheCurrentFolderAreOneTemporaryFolderOfTheProgramsOwn) {
    const fs::path home = variable("HOME");
    EXPECT_TRUE(fs::equivalent(home.parent_path(), fs::temp_directory_path())) << home;
    EXPECT_TRUE(home.filename().string().starts_with("ae-test-")) << home;
    EXPECT_TRUE(fs::equivalent(fs::current_path(), home));
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const fs::path folder = variable(name);
        EXPECT_EQ(folder.parent_path(), home) << name << "=" << folder;
        EXPECT_TRUE(fs::is_directory(folder)) << name << "=" << folder;
    }
    EXPECT_EQ(fs::status(variable("XDG_RUNTIME_DIR")).permissions(), fs::perms::owner_all);

    const test::ProgramRun child = test::runProgram(
        "/bin/sh", {"-c", "echo \"$HOME $XDG_CONFIG_HOME $XDG_DATA_HOME $XDG_RUNTIME_DIR $(pwd -P)\""});
    EXPECT_EQ(child.out, variable("HOME") + " " + variable("XDG_CONFIG_HOME") + " " +
                             variable("XDG_DATA_HOME") + " " + variable("XDG_RUNTIME_DIR") + " " +
                             fs::canonical(home).string() + "\n");
}
#endif

} // namespace
} // namespace ae
