// Which install artifact-tool works on: the one that --root names, or the one found from where it runs, and
// what it says when a folder is no install.

#include "support/DemoFixture.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::ProgramRun;
using test::runTool;

// A folder with installs in it, each with an added artifact "Marker NAME" that tells them apart: "game",
// "game/mods/inner" (an install inside another) and "other". Beside them an empty folder, a file, and copies
// of the tool as the system's programs hold it (tools/usr/bin) and as the install "other" holds it
// (other/bin).
class InstallWorld {
public:
    InstallWorld() : root_(fs::canonical(dir_.path())) {
        for (const auto& [install, tagId] :
             {std::pair{"game", "mkga"}, {"game/mods/inner", "mkin"}, {"other", "mkot"}}) {
            EXPECT_TRUE(demo::makeDemoInstall((root_ / install).string()));
            test::writeFile(root_ / install / "local/artifacts/Marker",
                            test::looseFile(TagKind::Arti,
                                            std::string("Marker ") + fs::path(install).filename().string(),
                                            TagId::fromText(tagId)));
        }
        fs::create_directories(root_ / "empty");
        test::writeFile(root_ / "file", Bytes{1});
        const fs::path tool(AE_ARTIFACT_TOOL_PATH);
        for (const char* folder : {"tools/usr/bin", "other/bin"}) {
            fs::create_directories(root_ / folder);
            fs::copy_file(tool, root_ / folder / tool.filename());
        }
    }

    // `relative` in the platform's form, below the world.
    std::string operator/(const std::string& relative) const {
        return (root_ / relative).make_preferred().string();
    }
    std::string tool(const std::string& folder) const {
        return folder.empty() ? std::string(AE_ARTIFACT_TOOL_PATH)
                              : (root_ / folder / fs::path(AE_ARTIFACT_TOOL_PATH).filename()).string();
    }

private:
    test::TempDir dir_;
    fs::path root_;
};

// The marker names of the artifacts listed.
std::vector<std::string> markers(const std::string& listed) {
    std::vector<std::string> found;
    for (const std::string& line : test::lines(listed)) {
        if (const std::size_t at = line.find("Marker "); at != std::string::npos) {
            const std::size_t name = at + 7;
            found.push_back(line.substr(name, line.find("  ", name) - name)); // before its path
        }
    }
    return found;
}

TEST(ToolRoots, TheInstallIsTheRootGivenOrTheNearestWhereTheToolRunsOrElseTheOneThatHoldsTheTool) {
    const InstallWorld world;
    const std::string game = world / "game";
    const std::string inside =
        " is not an install but a folder inside the install " + game + "; give --root " + game;
    const std::string archives =
        "one of the archives \"small install\", \"large install\" and \"international small install\"";
    struct Case {
        const char* standIn;
        const char* toolIn; // "": the built tool, whose folder's parent is no install
        std::optional<std::string> root;
        std::string install; // the marker of the install listed, or else
        std::string message; // the last line on standard error, after "artifact-tool: "
    };
    const std::vector<Case> cases = {
        {"game", "", std::nullopt, "game", ""},
        {"game/local/artifacts", "", std::nullopt, "game", ""},
        {"game/tags", "", std::nullopt, "game", ""},
        {"game/mods", "", std::nullopt, "game", ""},
        {"game/mods/inner/local", "", std::nullopt, "inner", ""}, // the nearest install
        {"game", "other/bin", std::nullopt, "game", ""},          // where it runs comes first
        {"empty", "other/bin", std::nullopt, "other", ""},        // then the install that holds the tool
        {"empty", "tools/usr/bin", std::nullopt, "",
         "no install found: neither " + (world / "empty") + " nor a folder above it is an install, nor is " +
             (world / "tools/usr") +
             ", the parent of the program's folder; an install holds a folder \"tags\" with " + archives +
             ", or a folder \"local\" with a folder \"artifacts\"; give the install with --root DIR"},
        {"game", "", world / "other", "other", ""},
        {"game", "", "../other", "other", ""}, // a relative root is taken from where the tool runs
        {"empty", "", "missing", "", "missing: no such folder"},
        {"empty", "", world / "file", "", world / "file" + ": not a folder"},
        {"game", "", "local", "", "local" + inside},
        {"empty", "", world / "game/tags", "", world / "game/tags" + inside},
        {"empty", "", world / "game/local/artifacts", "", world / "game/local/artifacts" + inside},
        {"empty", "", world / "empty", "",
         world / "empty" + " is not an install: it holds neither a folder \"tags\" with " + archives +
             ", nor a folder \"local\" with a folder \"artifacts\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("in ") + c.standIn + " with --root " + c.root.value_or("(none)"));
        std::vector<std::string> arguments;
        if (c.root) {
            arguments = {"--root", *c.root};
        }
        arguments.push_back("list");
        const ProgramRun run = test::runProgramIn(world / c.standIn, world.tool(c.toolIn), arguments);
        if (!c.install.empty()) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(markers(run.out), std::vector<std::string>{c.install}) << run.out;
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.lastErrorLine(), "artifact-tool: " + c.message);
        }
    }
}

TEST(ToolRoots, AFolderThatIsNoInstallFailsEveryCommandButMakeDemo) {
    const test::TempDir dir;
    fs::create_directories(dir / "empty");
    fs::create_directories(dir / "usr/local/bin"); // a "local" without "artifacts"
    const fs::path backup = dir / "backup.json";
    test::writeFile(backup, Bytes{'[', '1', ']'});
    for (const auto& [root, why] : {std::pair{(dir / "missing").string(), std::string(": no such folder")},
                                    {(dir / "empty").string(), std::string(" is not an install")},
                                    {(dir / "usr").string(), std::string(" is not an install")}}) {
        SCOPED_TRACE(root);
        const std::vector<std::vector<std::string>> commands = {
            {"list"},
            {"check"},
            {"export", "--output", backup.string()},
            {"show", "#0"},
            {"set", "#0", "stone=1"},
            {"import", backup.string()},
        };
        for (const std::vector<std::string>& command : commands) {
            std::vector<std::string> arguments = {"--root", root};
            arguments.insert(arguments.end(), command.begin(), command.end());
            const ProgramRun run = runTool(arguments);
            EXPECT_EQ(run.exitCode, 1) << command.front();
            EXPECT_NE(run.lastErrorLine().find(root + why), std::string::npos) << run.err;
        }
        EXPECT_FALSE(fs::exists(fs::path(root) / "local/.artifact-editor.lock"));
    }
    EXPECT_EQ(test::readFile(backup), (Bytes{'[', '1', ']'})) << "the backup was replaced";
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_EQ(runTool({"make-demo", (dir / "missing").string()}).exitCode, 0);
}

TEST(ToolRoots, AnInstallWithoutOneArchiveWorksAndCheckNamesIt) {
    const test::InstallFixture install;
    fs::remove(install / "tags/large install");
    EXPECT_EQ(runTool({"--root", install.root(), "list"}).exitCode, 0);
    const ProgramRun check = runTool({"--root", install.root(), "check"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("tags/large install: missing"), std::string::npos) << check.out;
}

} // namespace
} // namespace ae
