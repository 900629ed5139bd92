/*
 * Runs the `new` command of artifact-tool and compares the files it writes, byte for byte, with
 * copies that renamedCopy builds from the source artifact. One test makes three artifacts in a row
 * in one install, where each step relies on those before it: the second meets the name and TagId
 * that the first took. The other gives arguments that must be refused and proves by a snapshot of
 * the tree that none of them left a trace.
 */
#include "support/FormFixture.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::renamedCopy;
using test::runTool;

TEST(ToolNew, WritesACopyWithANameAndAFreshTagIdThatTheListShows) {
    const test::FormFixture fixture;
    const std::string root = fixture.install().root();
    const test::ProgramRun first =
        runTool({"--root", root, "new", "--from", "Ember Lantern", "--name", "Quick Dart"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The TagId comes from the name: "Quick Dart" gives "quic", its first four letters in lower
    // case. When that is taken, as in the second run below, the last character gives way to a
    // digit: "qui0".
    EXPECT_EQ(first.out, test::inPlatformForm(root + "/local/artifacts/Quick Dart") + "\nTagId: quic\n");
    EXPECT_EQ(
        test::readFile(fixture.install() / "local/artifacts/Quick Dart"),
        renamedCopy(fixture.load(0), "Quick Dart", "quic")); // the archive's header block and definition

    // The same name again: allowed, with a warning that the TagIds now name each; another TagId, and the
    // safe-name rule's next free file name.
    const test::ProgramRun second =
        runTool({"--root", root, "new", "--from", "mossbound", "--name", "Quick Dart"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // Three notices in order: what the partial source name matched, the shared name, then the path
    // and TagId as before. The shared name is a warning only, so the exit code stays 0.
    EXPECT_EQ(second.out, "\"mossbound\" matched \"#3 aaad Mossbound Tome (revised)\"\n"
                          "\"Quick Dart\" is also the name of #32 quic Quick Dart; name each by its TagId, "
                          "since the name fits several artifacts now\n" +
                              test::inPlatformForm(root + "/local/artifacts/Quick Dart (qui0)") +
                              "\nTagId: qui0\n");
    EXPECT_EQ(test::readFile(fixture.install() / "local/artifacts/Quick Dart (qui0)"),
              renamedCopy(fixture.load(3), "Quick Dart", "qui0")); // the loose file's bytes

    const test::ProgramRun listed = runTool({"--root", root, "list"});
    const std::vector<std::string> rows = test::lines(listed.out);
    // The 32 rows of the demo install and the two new ones. The list has no heading line, so the
    // index of a line equals its row.
    ASSERT_EQ(rows.size(), 34u);
    EXPECT_EQ(rows[32], "  32  quic  added     Quick Dart  local/artifacts/Quick Dart");
    EXPECT_EQ(rows[33], "  33  qui0  added     Quick Dart  local/artifacts/Quick Dart (qui0)");
    const test::ProgramRun shown = runTool({"--root", root, "show", "qui0"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(test::lines(shown.out).front(), "Quick Dart (qui0)");
    // Two artifacts with one name are no problem to `check`, as long as their TagIds differ.
    const test::ProgramRun check = runTool({"--root", root, "check"});
    EXPECT_EQ(check.exitCode, 0) << check.out;

    // A typed TagId, and a name with a character beyond ASCII, given as UTF-8.
    const test::ProgramRun typed =
        runTool({"--root", root, "new", "--from", "#1", "--name", "Caf\xC3\xA9 Lamp", "--tag-id", "lamp"});
    ASSERT_EQ(typed.exitCode, 0) << typed.err;
    // The file name keeps the two UTF-8 bytes C3 A9 for the accented letter, while the name inside
    // the tag holds it as the single ISO 8859-1 byte E9.
    EXPECT_EQ(test::readFile(fixture.install() / "local/artifacts/Caf\xC3\xA9 Lamp"),
              renamedCopy(fixture.load(1), "Caf\xE9 Lamp", "lamp"));
}

TEST(ToolNew, RefusesATakenOrMalformedTagIdAndABadNameWritingNothing) {
    struct Case {
        std::vector<std::string> arguments;
        std::string inMessage;
    };
    // A TagId must be free among all kinds, so a collection's or a monster's also counts as taken.
    // C3 BF is the UTF-8 form of the character FF: four of them have the right length but are
    // refused for their value. Names of 0 and 32 characters lie just outside the range of 1 to 31.
    const Case cases[] = {
        {{"--name", "Copy", "--tag-id", "aaab"},
         "the TagId \"aaab\" is taken by the artifact #1 aaab Glass Compass"},
        {{"--name", "Copy", "--tag-id", "caaa"},
         "the TagId \"caaa\" is taken by the collection #0 caaa Amber Keep Restored"},
        {{"--name", "Copy", "--tag-id", "mnew"}, "taken by the monster #148 mnew Lamplit Moth"},
        {{"--name", "Copy", "--tag-id", "abc"},
         "the TagId \"abc\" is malformed: a TagId has four characters"},
        {{"--name", "Copy", "--tag-id", "abcde"}, "is malformed"},
        {{"--name", "Copy", "--tag-id", "\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF"},
         "four 00 or four FF bytes name no tag"},
        {{"--name", "Copy", "--tag-id", "\xE2\x82\xAC\xE2\x82\xAC"}, "is malformed"}, // not ISO 8859-1
        {{"--name", ""}, "the name must have 1 to 31 characters, not 0"},
        {{"--name", std::string(32, 'x')}, "the name must have 1 to 31 characters, not 32"},
        {{"--name", "\xC5\x81\xC3\xB3\x64\xC5\xBA"}, "has characters that a tag cannot hold"},
        {{"--from", "nothing like it", "--name", "Copy"}, "--from: no artifact has the TagId or name"},
    };
    const test::InstallFixture install;
    const test::TreeSnapshot before = test::snapshotTree(install / "", true);
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--root", install.root(), "new"};
        // Cases that test something else copy row 0. A case with its own source must put --from
        // first, since only the first argument is looked at.
        if (c.arguments.front() != "--from") {
            arguments.insert(arguments.end(), {"--from", "#0"});
        }
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const test::ProgramRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 1) << c.inMessage;
        EXPECT_NE(run.lastErrorLine().find(c.inMessage), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // One comparison after the loop covers every case, as a file written by any of them would
    // still be there.
    EXPECT_EQ(test::snapshotTree(install / "", true), before);
    // A missing option is a usage error with status 2; a value that is refused, as in the cases
    // above, gives 1.
    EXPECT_EQ(runTool({"--root", install.root(), "new", "--from", "#0"}).exitCode, 2); // no --name
}

} // namespace
} // namespace ae
