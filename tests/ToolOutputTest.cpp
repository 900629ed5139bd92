/*
 * Runs the commands of artifact-tool with standard output sent to a device that refuses every
 * write, and expects exit code 1 and the system's reason as the last error line. The inputs for
 * the import cases are made first, from an export of an install that is then thrown away. Commands
 * that are marked for it must also leave their install untouched.
 */
#include "support/DemoFixture.h"
#include "support/RunProgram.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ae {
namespace {

#ifndef _WIN32
// POSIX only: /dev/full, where every write fails as on a full disk.

// artifact-tool with its standard output on a full disk.
test::ProgramRun runToolOnFullDisk(const std::vector<std::string>& arguments) {
    // With `bash -c`, the first argument after the script becomes $0, here the tool, and the rest
    // become "$@", quoted so that arguments with spaces stay whole. `exec` replaces the shell, so
    // the exit code is the tool's own. Only standard output is redirected; the error text still
    // reaches the caller.
    std::vector<std::string> shellArguments{"-c", "exec \"$0\" \"$@\" >/dev/full", AE_ARTIFACT_TOOL_PATH};
    shellArguments.insert(shellArguments.end(), arguments.begin(), arguments.end());
    return test::runProgram("/bin/bash", shellArguments);
}

TEST(ToolOutput, EveryCommandThatPrintsFailsWhenItsOutputCannotBeWritten) {
    const test::TempDir dir;
    const std::string changed = (dir / "changed.json").string();
    const std::string unchanged = (dir / "unchanged.json").string();
    {
        const test::InstallFixture install;
        const test::ProgramRun exported = test::runTool({"--root", install.root(), "export"});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        nlohmann::ordered_json all = nlohmann::ordered_json::parse(exported.out);
        test::writeFile(unchanged, Bytes(exported.out.begin(), exported.out.end()));
        // One edit to the second object gives the import something to write. Without it, the
        // changed file would act like the unchanged one.
        all[1]["effectModifiers"]["stone"] = "2";
        const std::string text = all.dump();
        test::writeFile(changed, Bytes(text.begin(), text.end()));
    }
    // The flag only switches the tree comparison on. Where it is false, the test says nothing
    // about the install after the run.
    const struct {
        std::vector<std::string> arguments;
        // A command that would change the install stops before it does, since it could not say so.
        bool leavesInstallAsItWas = false;
    } cases[] = {
        {{"list"}},
        {{"list", "--json"}},
        {{"list", "--where", "source!=archive"}},
        {{"list", "--kind", "monster"}},
        {{"list", "--kind", "monster", "--json"}},
        {{"refs", "maej"}},
        {{"refs", "maej", "--json"}},
        {{"show", "#1"}},
        {{"show", "#1", "--json"}},
        {{"show", "#1", "--bytes"}},
        {{"show", "#1", "--bytes", "--json"}},
        {{"set", "aaab", "vanishesAfterTimePeriod_Seconds=7"}},
        {{"new", "--from", "aaab", "--name", "Copper Compass"}},
        {{"export"}},
        {{"import", unchanged}},
        {{"import", changed, "--dry-run"}},
        {{"import", changed}, true},
        {{"diff", "aaad"}},
        {{"diff", "aaad", "--json"}},
        {{"revert", "aaad", "--yes"}, true},
        {{"check"}},
        {{"check", "--json"}},
        {{"help"}},
        {{"help", "list"}},
        {{"list", "--help"}},
        {{"--version"}},
    };
    for (const auto& c : cases) {
        // A fresh install for each case, since some commands edit it and later cases count on
        // "aaad" and "aaab" as the demo has them.
        const test::InstallFixture install;
        const test::TreeSnapshot before = test::snapshotTree(install.root(), true);
        std::vector<std::string> arguments{"--root", install.root()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const test::ProgramRun run = runToolOnFullDisk(arguments);
        const std::string what = c.arguments.front() + " " + (c.arguments.size() > 1 ? c.arguments[1] : "");
        EXPECT_EQ(run.exitCode, 1) << what << ": " << run.err;
        EXPECT_EQ(run.lastErrorLine(), "artifact-tool: standard output: No space left on device") << what;
        if (c.leavesInstallAsItWas) {
            EXPECT_EQ(test::snapshotTree(install.root(), true), before) << what;
        }
    }
    // Run apart from the table because make-demo takes the folder to create as its argument, not
    // an install through --root.
    const test::ProgramRun made = runToolOnFullDisk({"make-demo", (dir / "demo").string()});
    EXPECT_EQ(made.exitCode, 1) << made.err;
    EXPECT_EQ(made.lastErrorLine(), "artifact-tool: standard output: No space left on device");
}
#endif

} // namespace
} // namespace ae
