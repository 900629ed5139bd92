/*
 * Runs the command-line tool as a separate program and checks what a script or user would see:
 * exit status, standard output and standard error. The tests build an installation, either through
 * make-demo or with a fixture, then compare the text rows of list with its JSON and with what show
 * writes. Exit status 0 stands for success, 1 for a command that failed at its work and 2 for
 * arguments that were refused. Fatal assertions guard the steps whose output is parsed or indexed
 * next, and the tool's error text is attached to many checks so that a failure explains itself.
 */
#include "artifact/DefinitionLayout.h"
#include "support/DemoFixture.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::lines;
using test::runTool;

TEST(ToolList, MakeDemoThenListShowsTheRowsAsTheEditorWill) {
    const test::TempDir dir;
    // The test only names this subfolder and leaves it to make-demo to create it.
    const std::string root = (dir / "game").string();
    const test::ProgramRun made = runTool({"make-demo", root});
    ASSERT_EQ(made.exitCode, 0) << made.err;

    const test::ProgramRun listed = runTool({"--root", root, "list"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const std::vector<std::string> rows = lines(listed.out);
    // Fatal because rows[31] is read below. Numbering starts at 0, so 32 rows end at row 31.
    ASSERT_EQ(rows.size(), 32u);
    // The columns are fixed: the row number right-aligned in four places, the tag, then the source
    // padded to eight, the length of "override". An artifact from an archive ends with its name,
    // while one from a loose file also shows its path.
    EXPECT_EQ(rows[0], "   0  aaaa  archive   Ember Lantern");
    EXPECT_EQ(rows[3],
              "   3  aaad  override  Mossbound Tome (revised)  local/artifacts/Mossbound Tome (revised)");
    EXPECT_EQ(rows[31],
              "  31  anew  added     Lantern of Small Hours  local/artifacts/Lantern of Small Hours");

    const test::ProgramRun json = runTool({"--root", root, "list", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    // ordered_json keeps keys in the order they were written, so the dump below checks the order
    // of the fields as well as their values.
    const auto array = nlohmann::ordered_json::parse(json.out);
    ASSERT_EQ(array.size(), 32u);
    EXPECT_EQ(array[0].dump(),
              R"({"row":0,"tagId":"aaaa","name":"Ember Lantern","source":"archive","path":null})");
    EXPECT_EQ(array[3]["source"], "override");
    EXPECT_EQ(array[31]["source"], "added");
    EXPECT_EQ(array[3]["path"], "local/artifacts/Mossbound Tome (revised)");
}

#ifndef _WIN32
// POSIX only: file names that are not UTF-8, or hold control bytes, which Windows refuses.
TEST(ToolList, OddNamesAreShownSafely) {
    demo::InstallModel model = test::archivesOnlyModel();
    // The byte E9 is é in a single-byte Western encoding and is not valid UTF-8 here. The listing
    // must turn it into the two bytes C3 A9. The tab tests a control character inside a name.
    model.tags(TagKind::Arti)[1].name = std::string("Tab\there caf\xE9");
    // Four unprintable bytes as a tag, three of them zero, so code that treated the tag as a C
    // string would lose it.
    model.tags(TagKind::Arti)[2].id = TagId{{0, 0, 0, 1}};
    model.folders.push_back("local/artifacts");
    // The byte FF never occurs in UTF-8, so this file name has no exact text form. Both listings
    // show U+FFFD, the bytes EF BF BD, in its place.
    model.looseFiles.push_back({"local/artifacts/bad\xFF"
                                "name",
                                test::looseFile(TagKind::Arti, "Loose", TagId::fromText("lose"))});
    const test::InstallFixture install(model);

    const test::ProgramRun text = runTool({"--root", install.root(), "list"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::vector<std::string> rows = lines(text.out);
    // Text output writes the tab as the four visible characters \x09, so a name cannot upset the
    // columns or split a line.
    EXPECT_EQ(rows[1], "   1  aaab  archive   Tab\\x09here caf\xC3\xA9");
    EXPECT_EQ(rows[2], "   2  \\x00\\x00\\x00\\x01  archive   Tidecaller Horn");
    EXPECT_EQ(rows[31], "  31  lose  added     Loose  local/artifacts/bad\xEF\xBF\xBDname");

    const test::ProgramRun json = runTool({"--root", install.root(), "list", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto array = nlohmann::json::parse(json.out);
    // JSON has its own escapes for control characters, so after parsing the tab is a real tab
    // again, not the visible \x09 of the text listing.
    EXPECT_EQ(array[1]["name"], "Tab\there caf\xC3\xA9");
    // The length 4 is needed: without it the string would end at the first zero byte and be empty.
    EXPECT_EQ(array[2]["tagId"], std::string("\0\0\0\1", 4));
    EXPECT_EQ(array[31]["path"], "local/artifacts/bad\xEF\xBF\xBDname");
}
#endif

TEST(ToolList, AKindListsItsEntriesAsTheReferenceBoxesDo) {
    const test::InstallFixture install;
    struct Case {
        std::string kind;
        std::size_t count;
        // An empty first or last means that end of the list is not compared; the count and the
        // JSON checks still apply.
        std::string first;
        std::string last;
    };
    const Case cases[] = {
        {"artifact", 32, "   0  aaaa  Ember Lantern", "  31  anew  Lantern of Small Hours"},
        {"collection", 424, "   0  caaa  Amber Keep Restored", ""}, // the loose file in its entry's place
        {"monster", 149, "", " 148  mnew  Lamplit Moth"},           // the loose monster added at the end
        {"projectile", 597, "   0  paaa  Arcing Bolt", ""},
        {"string-list", 310, "   0  saaa  Greeting of Dawn", ""},
    };
    for (const Case& c : cases) {
        const test::ProgramRun text = runTool({"--root", install.root(), "list", "--kind", c.kind});
        ASSERT_EQ(text.exitCode, 0) << text.err;
        const std::vector<std::string> rows = lines(text.out);
        ASSERT_EQ(rows.size(), c.count) << c.kind; // "No Tag" is not an entry
        EXPECT_TRUE(c.first.empty() || rows.front() == c.first) << rows.front();
        EXPECT_TRUE(c.last.empty() || rows.back() == c.last) << rows.back();

        const test::ProgramRun json = runTool({"--root", install.root(), "list", "--kind", c.kind, "--json"});
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const auto array = nlohmann::ordered_json::parse(json.out);
        ASSERT_EQ(array.size(), c.count);
        const auto& last = array.back();
        // The index counts from zero, so the 149 monsters end at 148.
        EXPECT_EQ(last["index"], c.count - 1);
        // Ties the two formats together: the tag and name from JSON must appear in the last text
        // row, starting at position 6, after four places of number and two spaces.
        EXPECT_EQ(rows.back().find(last["tagId"].get<std::string>() + "  " + last["name"].get<std::string>()),
                  6u);
    }
    // The kind must match exactly; the plural is a usage error.
    EXPECT_EQ(runTool({"--root", install.root(), "list", "--kind", "monsters"}).exitCode, 2);
}

// --columns adds fields to each line as show prints them, and to each object as show --json writes them;
// an artifact whose bytes cannot be read has none.
TEST(ToolList, ColumnsAddFieldsAsShowPrintsAndWritesThem) {
    const test::InstallFixture install;
    // With the file resized to 200 bytes, row 31 keeps its tag, name and path but has no readable
    // fields.
    fs::resize_file(install / "local/artifacts/Lantern of Small Hours", 200);
    // The filter leaves rows 0, 1 and 31 of the 32. The columns show that case is ignored, that
    // flags. may precede a flag's name, and that a field asked for twice, as STONE and stone, is
    // printed once, at its first place.
    const test::ProgramRun text = runTool({"--root", install.root(), "list", "--where", "row<2 or row>30",
                                           "--columns", "STONE,flags.cannotBeHolstered,collection,stone"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(
        lines(text.out),
        (std::vector<std::string>{
            "   0  aaaa  archive   Ember Lantern  stone=2.4  cannotBeHolstered=off  collection=caac  Cedar "
            "Keep",
            "   1  aaab  archive   Glass Compass  stone=3.521569  cannotBeHolstered=on  collection=caap  "
            "Pewter Keep",
            "  31  anew  added     Lantern of Small Hours  local/artifacts/Lantern of Small Hours  stone=  "
            "cannotBeHolstered=  collection="}));

    // Joins the key of each form field with commas, with none before the first, so that list is
    // asked for everything show --json writes.
    std::string every;
    for (FieldId id : kFormFields) {
        every += (every.empty() ? "" : ",") + dottedKey(id);
    }
    const test::ProgramRun json = runTool({"--root", install.root(), "list", "--json", "--columns", every});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto listed = nlohmann::ordered_json::parse(json.out);
    ASSERT_EQ(listed.size(), 32u);
    // Row 3 comes from an override, and the others are ordinary rows near both ends. Row 31 is
    // left out because its file was cut above.
    for (const std::size_t row : {0u, 3u, 30u}) {
        const test::ProgramRun show =
            runTool({"--root", install.root(), "show", "#" + std::to_string(row), "--json"});
        ASSERT_EQ(show.exitCode, 0) << show.err;
        // Parsing and dumping both sides removes differences in spacing, while key order and
        // values must still agree.
        EXPECT_EQ(listed[row].dump(), nlohmann::ordered_json::parse(show.out).dump()) << "row " << row;
    }
    // Where the text row prints an empty stone=, JSON writes null and keeps the nesting.
    EXPECT_TRUE(listed[31]["effectModifiers"]["stone"].is_null());
    EXPECT_TRUE(listed[31]["initialCharges"].is_null());

    const struct {
        std::string columns;
        std::string line;
    } refused[] = {
        {"stone,stne", "--columns: no field is called \"stne\" (did you mean stone?)"},
        {"effectModifiers",
         "--columns: effectModifiers holds the nine effect modifiers; name each by its own "
         "name, as stone"},
        {"flags.collection", "--columns: no field is called \"flags.collection\" (did you mean collection?)"},
    };
    // One bad name refuses the whole request: "stone,stne" prints no rows, although stone is
    // valid.
    for (const auto& c : refused) {
        const test::ProgramRun run = runTool({"--root", install.root(), "list", "--columns", c.columns});
        EXPECT_EQ(run.exitCode, 2) << c.columns;
        EXPECT_EQ(run.err, "artifact-tool: " + c.line + "; run 'artifact-tool list --help'\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(runTool({"--root", install.root(), "list", "--kind", "monster", "--columns", "stone"}).exitCode,
              2);
}

TEST(ToolList, FailuresAndUsageErrorsHaveTheirExitStatus) {
    const test::TempDir dir;
    // Puts a one-byte file in the target folder, so make-demo must refuse it. The arguments are
    // well formed, hence status 1 and not 2.
    test::writeFile(dir / "something", Bytes{1});
    const test::ProgramRun refused = runTool({"make-demo", dir.str()});
    EXPECT_EQ(refused.exitCode, 1);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(refused.lastErrorLine().rfind("artifact-tool: ", 0), 0u) << refused.err;
    EXPECT_NE(refused.lastErrorLine().find(dir.str()), std::string::npos);

    // A usage error is one line that says what was wrong and which help to read.
    const struct {
        std::vector<std::string> arguments;
        // The help named at the end depends on how far parsing got: an unknown or absent command
        // points to the general help, a fault in a known command's arguments to that command's
        // own. A suggestion appears only for a near match, so "bogus" gets none.
        std::string line;
    } usageErrors[] = {
        {{"lst"}, "artifact-tool: unknown command \"lst\" (did you mean list?); run 'artifact-tool --help'"},
        {{"--root", dir.str(), "List"},
         "artifact-tool: unknown command \"List\" (did you mean list?); run 'artifact-tool --help'"},
        {{"bogus"}, "artifact-tool: unknown command \"bogus\"; run 'artifact-tool --help'"},
        {{}, "artifact-tool: a command is required; run 'artifact-tool --help'"},
        {{"list", "--bogus"},
         "artifact-tool: the following argument was not expected: --bogus; run 'artifact-tool list --help'"},
        {{"show"}, "artifact-tool: ARTIFACT is required; run 'artifact-tool show --help'"},
        {{"help", "mak-demo"},
         "artifact-tool: unknown command \"mak-demo\" (did you mean make-demo?); run 'artifact-tool --help'"},
        {{"set", "stone=1.5"},
         "artifact-tool: ARTIFACT: \"stone=1.5\" is a FIELD=VALUE; give the artifact before FIELD=VALUE: set "
         "ARTIFACT stone=1.5; run 'artifact-tool set --help'"},
    };
    for (const auto& usage : usageErrors) {
        const test::ProgramRun run = runTool(usage.arguments);
        EXPECT_EQ(run.exitCode, 2) << usage.line;
        // Compares the whole of standard error, so an extra line, such as a printed usage text,
        // would fail.
        EXPECT_EQ(run.err, usage.line + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(ToolList, HelpAndVersionPrintAndSucceed) {
    const test::ProgramRun help = runTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("make-demo"), std::string::npos);
    EXPECT_NE(help.out.find("--version"), std::string::npos);

    // The first list spells out its type because the loop cannot deduce one from nested braces
    // alone. Both ways of asking must reach the help of set.
    for (const std::vector<std::string>& asked :
         {std::vector<std::string>{"help", "set"}, {"set", "--help"}}) {
        const test::ProgramRun run = runTool(asked);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("Usage: artifact-tool set"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("FIELD=VALUE"), std::string::npos) << run.out;
    }

    const test::ProgramRun version = runTool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Checks only the program name and the space after it, so a new version number does not break
    // the test.
    EXPECT_EQ(version.out.rfind("artifact-tool ", 0), 0u) << version.out;
}

} // namespace
} // namespace ae
