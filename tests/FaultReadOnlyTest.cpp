// The archives are only ever read: whatever is done to an install, they keep every byte, their modification
// and change times, and their inode.
#include "FaultHelpers.h"
#include "install/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::contains;
using test::InstallFixture;

// The archives as the system sees them. The change time moves on any write or change of permissions, even
// one that restores the bytes; the inode changes when a file is put in an archive's place.
struct ArchivesState {
    test::TreeSnapshot files;
    std::vector<std::array<long long, 3>> inodesAndChangeTimes;
    friend bool operator==(const ArchivesState&, const ArchivesState&) = default;
};

ArchivesState archivesOf(const InstallFixture& install) {
    ArchivesState state{test::snapshotTree(install / "tags"), {}};
    for (const std::string& path : state.files.paths) {
        struct stat status {};
        stat(path.c_str(), &status);
        state.inodesAndChangeTimes.push_back({static_cast<long long>(status.st_ino),
                                              static_cast<long long>(status.st_ctim.tv_sec),
                                              static_cast<long long>(status.st_ctim.tv_nsec)});
    }
    return state;
}

// One step of a session on the install: what is done to it first, if anything, then a command.
struct Step {
    std::vector<std::string> arguments;
    int exitCode;
    std::string inLastErrorLine;
    std::function<void()> before;
};

// Runs the steps and finds the archives as they were after each.
void expectArchivesUntouchedBy(const InstallFixture& install, const std::vector<Step>& session) {
    const ArchivesState before = archivesOf(install);
    ASSERT_EQ(before.files.paths.size(), 3u);
    for (const Step& step : session) {
        std::string command;
        for (const std::string& argument : step.arguments) {
            command += " " + argument;
        }
        SCOPED_TRACE("artifact-tool" + command);
        if (step.before) {
            step.before();
        }
        const test::ProgramRun run = test::toolOn(install, step.arguments);
        EXPECT_EQ(run.exitCode, step.exitCode) << run.err;
        EXPECT_TRUE(contains(run.lastErrorLine(), step.inLastErrorLine)) << run.err;
        ASSERT_EQ(archivesOf(install), before) << "an archive changed";
    }
}

TEST(ArchivesAreReadOnly, EveryToolCommandButMakeDemoLeavesThemAsTheyWere) {
    const InstallFixture install;
    const test::TempDir elsewhere;
    const std::string all = (elsewhere / "all.json").string();
    const std::string changed = (elsewhere / "changed.json").string();
    const std::string artifacts = (install / "local/artifacts").string();
    const std::string smallInstall = install.globals().SMALL_INSTALL_PATH();
    const auto writeChanges = [&] {
        nlohmann::ordered_json objects = nlohmann::ordered_json::parse(test::readFile(all));
        objects[1]["vanishesAfterTimePeriod_Seconds"] = 600;
        objects[2]["flags"]["cannotBeHolstered"] = true;
        const std::string text = objects.dump();
        test::writeFile(changed, Bytes(text.begin(), text.end()));
    };
    const std::vector<Step> session = {
        {{"list"}, 0, "", {}},
        {{"list", "--json"}, 0, "", {}},
        {{"show", "#0"}, 0, "", {}},
        {{"show", "aaad", "--json"}, 0, "", {}},
        {{"show", "Ember Lantern"}, 0, "", {}},
        {{"set", "#0", "stone=2", "cannotBeHolstered=true"}, 0, "", {}},
        {{"set", "aaad", "initialCharges=7", "initialCharges_To=9"}, 0, "", {}},
        {{"set", "anew", "collection=No Tag"}, 0, "", {}},
        {{"set", "#1", "collection=zzzz"}, 1, "collection", {}},
        {{"export"}, 0, "", {}},
        {{"export", "--output", all}, 0, "", {}},
        {{"import", "--dry-run", changed}, 0, "", writeChanges},
        {{"import", changed}, 0, "", {}},
        {{"import", all}, 0, "", {}},
        {{"diff", "aaad"}, 0, "", {}},
        {{"diff", "#5"}, 1, "not a loose file", {}},
        {{"revert", "#3"}, 2, "--yes", {}},
        {{"revert", "#3", "--yes"}, 0, "", {}},
        {{"check"}, 0, "", {}},
        // Writes that would land on an archive are refused.
        {{"export", "--output", smallInstall}, 1, "which is never written", {}},
        // A link to an archive is read through, and a save puts a file of its own in the link's place.
        {{"set", "#32", "stone=3"},
         0,
         "",
         [&] {
             fs::create_symlink(smallInstall, artifacts + "/Linked archive");
         }},
        {{"revert", "#32", "--yes"}, 0, "", {}}, // removes that file, not the archive
        {{"set", "#31", "stone=3"},
         1,
         "which is never written",
         [&] {
             fs::rename(artifacts, artifacts + " moved");
             fs::create_directory_symlink("../tags", artifacts); // every archive now reads as a loose file
         }},
        {{"revert", "#31", "--yes"}, 1, "which is never removed", {}},
        {{"check"}, 1, "", {}},
    };
    expectArchivesUntouchedBy(install, session);
}

// The editor's own session, through its windows and the modifier panel, is
// ArchivesAreReadOnly.AnEditorSessionLeavesThemAsTheyWere in the editor's tests.

} // namespace
} // namespace ae
