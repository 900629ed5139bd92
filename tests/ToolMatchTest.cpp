/*
 * Runs artifact-tool on a demo install and checks how an argument picks an artifact or another
 * tag. The read command and the edit accept loose matches, and the edit reports on standard output
 * what a partial name matched. Revert accepts only exact forms, because it deletes a file. Each
 * test builds its own install, so the edits of one test cannot shift the rows or names that
 * another expects.
 */
#include "support/DemoFixture.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::runTool;

TEST(ToolMatch, AnArtifactIsFoundByTagIdThenWholeNameThenCaseThenPart) {
    struct Case {
        // An empty `shows` marks a refusal: the run must then exit with 1 and its last error line
        // must hold each part of `inMessage`.
        std::string argument;
        std::string shows; // the first line of show, or empty when refused
        std::vector<std::string> inMessage;
    };
    // The demo install has rows 0 to 31, so "#31" is the last row and "#32" the first that fails.
    // "lantern" fits three artifacts and the message names them all; "e" fits more, so the message
    // names some and ends the list with a count, which the parts leave open.
    const Case cases[] = {
        {"aaad", "Mossbound Tome (revised) (aaad)", {}},
        {"Ember Lantern", "Ember Lantern (aaaa)", {}},
        {"ember LANTERN", "Ember Lantern (aaaa)", {}},
        {"thornwood", "Thornwood Staff (aaak)", {}},
        {"#31", "Lantern of Small Hours (anew)", {}},
        {"lantern",
         "",
         {"\"lantern\" fits 3 artifacts (#0 aaaa Ember Lantern, #19 aaat Marsh Lantern, #31 anew Lantern of "
          "Small "
          "Hours); name one by its TagId, or by its row as #ROW"}},
        {"e",
         "",
         {"\"e\" fits ", "artifacts (#0 aaaa Ember Lantern, #2 aaac Tidecaller Horn,", " more); name one"}},
        {"Embr Lantern",
         "",
         {"no artifact has the TagId or name \"Embr Lantern\"; the closest are #0 aaaa Ember Lantern, "
          "#19 aaat Marsh Lantern"}},
        {"AAAD", "", {"no artifact has the TagId or name \"AAAD\""}}, // a TagId only in its own case
        {"#32", "", {"#32: no such row"}},
    };
    const test::InstallFixture install;
    for (const Case& c : cases) {
        const test::ProgramRun run = runTool({"--root", install.root(), "show", c.argument});
        if (c.shows.empty()) {
            EXPECT_EQ(run.exitCode, 1) << c.argument;
            for (const std::string& part : c.inMessage) {
                EXPECT_NE(run.lastErrorLine().find(part), std::string::npos) << run.err;
            }
        } else {
            // ASSERT, not EXPECT: a failed run may print nothing, and front() of an empty vector
            // is undefined.
            ASSERT_EQ(run.exitCode, 0) << c.argument << "\n" << run.err;
            EXPECT_EQ(test::lines(run.out).front(), c.shows);
        }
    }
}

TEST(ToolMatch, SetSaysWhatAPartOfANameMatched) {
    const test::InstallFixture install;
    const test::ProgramRun run = runTool({"--root", install.root(), "set", "thornwood",
                                          "projectile=arcing quar", "collection=Amber Keep Restored"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> out = test::lines(run.out);
    // Only the two partial names get a "matched" line. The collection was given by its whole name,
    // so it adds none, and the third line is the path written.
    ASSERT_EQ(out.size(), 3u) << run.out;
    EXPECT_EQ(out[0], "\"thornwood\" matched \"#10 aaak Thornwood Staff\"");
    EXPECT_EQ(out[1], "projectile: \"arcing quar\" matched \"papa Arcing Quarrel\"");
    EXPECT_EQ(out[2], test::inPlatformForm(install.root() + "/local/artifacts/Thornwood Staff"));
    const test::ProgramRun shown = runTool({"--root", install.root(), "show", "#10", "--json"});
    EXPECT_NE(shown.out.find("\"projectile\": \"papa\""), std::string::npos);
    EXPECT_NE(shown.out.find("\"collection\": \"caaa\""), std::string::npos);

    const test::ProgramRun several = runTool({"--root", install.root(), "set", "#10", "projectile=bolt"});
    EXPECT_EQ(several.exitCode, 1);
    EXPECT_NE(several.lastErrorLine().find("projectile: \"bolt\" fits "), std::string::npos) << several.err;
    EXPECT_NE(several.lastErrorLine().find("projectiles (paaa Arcing Bolt, paab Barbed Bolt,"),
              std::string::npos);
    EXPECT_NE(several.lastErrorLine().find(" more); name one by its TagId"), std::string::npos);
}

TEST(ToolMatch, RevertTakesOnlyAnExactNameOrTagId) {
    const test::InstallFixture install;
    const fs::path file = install / "local/artifacts/Mossbound Tome (revised)";
    // The same name in another case, a part of it, and the TagId with one letter in another case.
    // --yes is given, so a missing confirmation cannot be what stops the command.
    for (const char* guess : {"mossbound tome (revised)", "Mossbound", "aaaD"}) {
        const test::ProgramRun run = runTool({"--root", install.root(), "revert", guess, "--yes"});
        EXPECT_EQ(run.exitCode, 1) << guess;
        EXPECT_NE(run.lastErrorLine().find("takes only a TagId, a whole name as it is written, or #ROW"),
                  std::string::npos)
            << run.err;
        EXPECT_TRUE(fs::exists(file));
    }
    const test::ProgramRun exact =
        runTool({"--root", install.root(), "revert", "Mossbound Tome (revised)", "--yes"});
    EXPECT_EQ(exact.exitCode, 0) << exact.err;
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
} // namespace ae
