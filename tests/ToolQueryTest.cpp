/*
 * Runs the commands that search an install: `list`, `export` and `check` with a --where query, and
 * `refs`, which finds the artifacts that refer to a tag. Expected rows, names and counts are
 * written out from the demo install, so a change to the demo data changes them too. Text output is
 * compared line by line, and JSON output is parsed or dumped again with its keys in order. The
 * last test damages the demo model before it builds the install, to see which problems a query
 * keeps.
 */
#include "demo/DemoNames.h"
#include "support/DemoFixture.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

using Json = nlohmann::ordered_json;
using test::lines;
using test::runTool;

// Collects one number from each object, in array order, so a comparison also checks the order of
// the rows. Every object must have `key`: operator[] on a const object cannot add a missing one.
std::vector<std::size_t> rowsOf(const Json& array, const char* key = "row") {
    std::vector<std::size_t> rows;
    for (const Json& object : array) {
        rows.push_back(object[key].get<std::size_t>());
    }
    return rows;
}

TEST(ToolWhere, ListAndExportTheArtifactsThatAQuerySelects) {
    const test::InstallFixture install;
    // The two halves select different rows: 3 and 31 come from loose files, while 14, 15 and 29
    // are archive rows that only the part in parentheses can bring in.
    const std::string query = "source!=archive or (cannotBeHolstered and initialCharges_To>=40)";
    const test::ProgramRun text = runTool({"--root", install.root(), "list", "--where", query});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(lines(text.out),
              (std::vector<std::string>{
                  "   3  aaad  override  Mossbound Tome (revised)  local/artifacts/Mossbound Tome (revised)",
                  "  14  aaao  archive   Ironroot Seed", "  15  aaap  archive   Storm Jar",
                  "  29  aabd  archive   Vesper Chime",
                  "  31  anew  added     Lantern of Small Hours  local/artifacts/Lantern of Small Hours"}));

    const test::ProgramRun json = runTool({"--root", install.root(), "list", "--json", "--where", query});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(rowsOf(Json::parse(json.out)), (std::vector<std::size_t>{3, 14, 15, 29, 31}));

    const test::ProgramRun exported = runTool({"--root", install.root(), "export", "--where", query});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const Json objects = Json::parse(exported.out);
    EXPECT_EQ(rowsOf(objects), (std::vector<std::size_t>{3, 14, 15, 29, 31}));
    // Index 1 is row 14, an archive row, so it was selected by its flag and the flag must show as
    // true.
    EXPECT_EQ(objects[1]["flags"]["cannotBeHolstered"], true);

    // The rows end at 31, so nothing fits. That is a success with an empty array, not an error.
    const test::ProgramRun none = runTool({"--root", install.root(), "export", "--where", "row>100"});
    ASSERT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(Json::parse(none.out), Json::array());
}

TEST(ToolWhere, AQueryThatCannotBeUsedShowsWhereWithACaret) {
    const test::InstallFixture install;
    // `caretAt` counts from 0 in the text as shown, and the column in `message` counts from 1 in
    // the query as typed. For a query shown unaltered the column is therefore caretAt + 1, as with
    // 22 and column 23.
    struct Case {
        std::string query;
        std::string shown;
        int status;
        std::size_t caretAt; // characters of the query as shown before the caret
        std::string message;
    };
    // Status 2 is for a query that is wrong in itself: an unknown field, a missing value, too much
    // nesting. Status 1 is for a value that its field cannot take. In the third case "<" is
    // character 13, so 12 precede it, and the control byte shown as four characters adds 3: caret
    // at 15. In the last, 100 characters are shown from the fifth on; the 65th parenthesis has 60
    // of them before it, and the leading ellipsis makes 61.
    std::vector<Case> cases = {
        {"cannotBeHolstered and colection=caac", "cannotBeHolstered and colection=caac", 2, 22,
         "--where, column 23: no field is called \"colection\" (did you mean collection?)"},
        {"name~\"caf\xC3\xA9\" and collection=zzzz", "name~\"caf\xC3\xA9\" and collection=zzzz", 1, 27,
         "--where, column 28: collection: no collection has the TagId or name \"zzzz\""},
        // A control byte is shown as \xNN, and the caret counts what is shown.
        {"name~\"\x01\" row<", "name~\"\\x01\" row<", 2, 15,
         "--where, column 13: \"<\" needs a value after it"},
        // A long query is shown around the caret, and a long value quoted by its beginning and its size.
        {"row<3 and initialCharges>" + std::string(300, '7') + "x",
         "row<3 and initialCharges>" + std::string(75, '7') + "\xE2\x80\xA6", 1, 25,
         "--where, column 26: initialCharges: \"" + std::string(40, '7') +
             "\xE2\x80\xA6\" (a text of 301 bytes) is not a number"},
        {std::string(100, '(') + "row<3" + std::string(100, ')'),
         "\xE2\x80\xA6" + std::string(96, '(') + "row<\xE2\x80\xA6", 2, 61,
         "--where, column 65: the query nests deeper than 64 parentheses and \"not\"s"},
    };
#ifndef _WIN32
    // So is a byte that is no UTF-8, in the query and in the message. POSIX only: a Windows command line is
    // UTF-16, which has no such byte.
    cases.push_back({"name=\"caf\xE9\" and row<3", "name=\"caf\\xE9\" and row<3", 1, 5,
                     "--where, column 6: name: \"caf\\xE9\" has characters that a tag cannot hold"});
#endif
    for (const auto& c : cases) {
        const test::ProgramRun run = runTool({"--root", install.root(), "list", "--where", c.query});
        EXPECT_EQ(run.exitCode, c.status) << c.query;
        const std::vector<std::string> err = lines(run.err);
        // Exactly three lines, the query, the caret and the message; the indexing below depends on
        // it.
        ASSERT_EQ(err.size(), 3u) << run.err;
        EXPECT_EQ(err[0], "  " + c.shown);
        // Both lines have the same indent of two spaces, which keeps the caret under its
        // character.
        EXPECT_EQ(err[1], "  " + std::string(c.caretAt, ' ') + "^");
        EXPECT_EQ(err[2], "artifact-tool: " + c.message);
        EXPECT_EQ(run.out, "");
    }
    // The same two statuses hold for other commands that take --where. "zzzzz" has five
    // characters, one more than a TagId.
    EXPECT_EQ(runTool({"--root", install.root(), "check", "--where", "row<"}).exitCode, 2);
    EXPECT_EQ(runTool({"--root", install.root(), "export", "--where", "uses=zzzzz"}).exitCode, 1);
}

TEST(ToolWhere, AKindsTagsByNameAndHowManyArtifactsUseThem) {
    const test::InstallFixture install;
    const test::ProgramRun text = runTool(
        {"--root", install.root(), "list", "--kind", "monster", "--where", "name~crawler and usedBy>0"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The lower-case "crawler" finds "Crawler": the ~ operator ignores case here.
    EXPECT_EQ(lines(text.out),
              (std::vector<std::string>{"  14  maao  Feral Crawler", "  15  maap  Hooded Crawler",
                                        "  21  maav  Ragged Crawler", "  22  maaw  Tusked Crawler"}));

    const test::ProgramRun json = runTool({"--root", install.root(), "list", "--kind", "monster", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const Json monsters = Json::parse(json.out);
    // The dump compares the whole object, so an added, renamed or reordered key fails here as well
    // as a wrong value.
    EXPECT_EQ(monsters[14].dump(), R"({"index":14,"tagId":"maao","name":"Feral Crawler","usedBy":2})");
    // Counts the unused monsters from the full list, then compares that with what the usedBy=0
    // query returns. The fixed 109 at the end keeps the two from agreeing on a wrong number.
    std::size_t unused = 0;
    for (const Json& monster : monsters) {
        unused += monster["usedBy"] == 0 ? 1U : 0U;
    }
    const test::ProgramRun unusedOnes =
        runTool({"--root", install.root(), "list", "--kind", "monster", "--json", "--where", "usedBy=0"});
    ASSERT_EQ(unusedOnes.exitCode, 0) << unusedOnes.err;
    EXPECT_EQ(Json::parse(unusedOnes.out).size(), unused);
    EXPECT_EQ(unused, 109u);
}

TEST(ToolRefs, ListsTheArtifactsThatReferToATagAndThroughWhichField) {
    const test::InstallFixture install;
    const test::ProgramRun text = runTool({"--root", install.root(), "refs", "maej"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The two artifacts refer to the same monster through different fields, so each line must name
    // its field.
    EXPECT_EQ(lines(text.out), (std::vector<std::string>{"#10 aaak Thornwood Staff  monsterOverrideTag",
                                                         "#16 aaaq Velvet Dagger  monsterRestrictionTag"}));

    // A name in another case is said to have matched, as set says it.
    const test::ProgramRun named = runTool({"--root", install.root(), "refs", "tusked crawler"});
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(lines(named.out),
              (std::vector<std::string>{"\"tusked crawler\" matched \"monster maaw Tusked Crawler\"",
                                        "#3 aaad Mossbound Tome (revised)  monsterRestrictionTag"}));

    // The kind is accepted with a capital letter. The tag is given by its whole name, so no
    // "matched" line comes before the JSON, which would otherwise not parse.
    const test::ProgramRun json =
        runTool({"--root", install.root(), "refs", "Cedar Spire", "--kind", "Collection", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(Json::parse(json.out).dump(),
              R"([{"row":31,"tagId":"anew","name":"Lantern of Small Hours","field":"collection"}])");

    // A tag that nothing uses, and an artifact, which no reference names.
    const test::ProgramRun unused = runTool({"--root", install.root(), "refs", "caaa", "--json"});
    EXPECT_EQ(unused.exitCode, 0) << unused.err;
    EXPECT_EQ(Json::parse(unused.out), Json::array());
    EXPECT_EQ(runTool({"--root", install.root(), "refs", "aaaa", "--kind", "artifact"}).out, "");

    // The first three rows run the same command and look for different parts of one message.
    // Without a kind, the advice is to name one with --kind; once --kind projectile is given and
    // several still fit, it is to use a TagId.
    const struct {
        std::vector<std::string> arguments;
        std::string part;
    } refused[] = {
        {{"refs", "ing"}, "\"ing\" fits "},
        {{"refs", "ing"}, "(projectile paaa Arcing Bolt, "},
        {{"refs", "ing"}, "; name its kind with --kind"},
        {{"refs", "ing", "--kind", "projectile"}, "; name one by its TagId"},
        {{"refs", "Tusked Crawlr"},
         "no tag has the TagId or name \"Tusked Crawlr\"; the closest are monster maaw Tusked Crawler, "},
        // An artifact's TagId or name: references never name artifacts.
        {{"refs", "aaaa"},
         "no tag has the TagId or name \"aaaa\"; \"aaaa\" names the artifact aaaa Ember Lantern, but "
         "references "
         "name collections, monsters, projectiles and string lists, not artifacts"},
        {{"refs", "lantern"}, "; \"lantern\" fits several artifacts, but references name collections, "},
    };
    for (const auto& c : refused) {
        std::vector<std::string> arguments = {"--root", install.root()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const test::ProgramRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 1) << c.part;
        EXPECT_NE(run.lastErrorLine().find(c.part), std::string::npos) << run.err;
    }
    // An unknown kind, here the plural, is a usage error with status 2, unlike the tags refused
    // above with 1.
    EXPECT_EQ(runTool({"--root", install.root(), "refs", "maej", "--kind", "monsters"}).exitCode, 2);
}

TEST(ToolCheck, AQueryKeepsTheProblemsOfTheArtifactsThatItSelects) {
    demo::InstallModel model = demo::demoModel();
    // Three separate faults: row 9 takes the TagId that the demo gives to row 8, row 2 refers to a
    // projectile that does not exist, and a loose file of 20 bytes is too short to be an artifact.
    // The install is built from the model only after all of them are in place.
    model.tags(TagKind::Arti)[9].id = demo::demoTagId(TagKind::Arti, 8);
    demo::ArtifactValues values;
    values.projectile = TagId::fromText("gone");
    model.tags(TagKind::Arti)[2].data = demo::artifactDefinition(values);
    model.looseFiles.push_back({"local/artifacts/short", Bytes(20, 1)});
    const test::InstallFixture damaged(model);

    const test::ProgramRun all = runTool({"--root", damaged.root(), "check"});
    EXPECT_EQ(all.exitCode, 1);
    EXPECT_EQ(lines(all.out).back(), "3 problems found.");

    // A shared TagId involves two rows, and selecting just one of them is enough to keep the
    // problem. It is reported once.
    const test::ProgramRun some = runTool({"--root", damaged.root(), "check", "--where", "row=9", "--json"});
    EXPECT_EQ(some.exitCode, 1);
    const Json problems = Json::parse(some.out);
    ASSERT_EQ(problems.size(), 1u) << some.out;
    EXPECT_EQ(problems[0]["type"], "sharedTagId");

    // `uses` takes a well-formed TagId even if no tag has it, which is what makes broken
    // references searchable. By contrast, `collection=zzzz` is refused in the caret test above.
    const test::ProgramRun referring = runTool({"--root", damaged.root(), "check", "--where", "uses=gone"});
    EXPECT_EQ(
        lines(referring.out),
        (std::vector<std::string>{"#2 aaac Tidecaller Horn: projectile refers to gone, which no projectile "
                                  "of the catalogue has",
                                  "1 problem found."}));

    // Rows 0 and 1 are undamaged. The exit code follows the problems that are kept, so it is 0
    // although the install as a whole has three.
    const test::ProgramRun clean = runTool({"--root", damaged.root(), "check", "--where", "row<2"});
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_EQ(clean.out, "No problems found.\n");
}

} // namespace
} // namespace ae
