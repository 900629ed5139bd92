// artifact-tool runs that meet other writers: several at once on one install, and a later row that shares a
// TagId.

#include "support/DemoFixture.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::ProgramRun;
using test::runTool;

// Starts every run at once and waits for all of them.
std::vector<ProgramRun> runAtOnce(const std::vector<std::vector<std::string>>& runs) {
    std::vector<std::future<ProgramRun>> started;
    for (const std::vector<std::string>& arguments : runs) {
        // std::launch::async gives each run a thread of its own. Under the default policy a run
        // could be put off until get() is called, and the runs would then follow one another. The
        // arguments are captured by copy, so a thread does not depend on the caller's vector.
        started.push_back(std::async(
            std::launch::async, [arguments] { return runTool(arguments, {}, std::chrono::seconds(60)); }));
    }
    // Results are collected only once every run has been started, and in the order the runs were
    // given, so the caller's runs[0] is its first command whichever ended first.
    std::vector<ProgramRun> ended;
    for (std::future<ProgramRun>& run : started) {
        ended.push_back(run.get());
    }
    return ended;
}

// Reads the artifact back through a new run of the tool, so the values come from the files and not
// from an earlier run's memory. The check is an EXPECT because gtest's ASSERT macros need a
// function that returns void; if the output is not JSON, parse throws.
nlohmann::json shown(const test::InstallFixture& install, const std::string& artifact) {
    const ProgramRun run = runTool({"--root", install.root(), "show", artifact, "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

// Five processes edit five different fields of one artifact at once. A save made from a copy read
// before another run's save would put that run's field back to its old value, and a check after
// the runs would find it.
TEST(ToolConcurrency, SetsOfDifferentFieldsAtOnceAllSurvive) {
    const test::InstallFixture install;
    constexpr int kRounds = 12;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string number = std::to_string(round);
        // The two flags swap every round: round 1 turns cannotBeHolstered on and slowsMonsterSpeed
        // off, round 2 does the reverse. The other fields take the round's number, so an edit lost
        // in a later round leaves the previous round's value, which differs.
        const bool on = round % 2 == 1;
        // The archive artifact #0 gets its first loose file in round 1; the loose #31 is saved over each
        // time.
        for (const char* artifact : {"#0", "#31"}) {
            const std::vector<ProgramRun> runs = runAtOnce({
                {"--root", install.root(), "set", artifact, "vanishesAfterTimePeriod_Seconds=" + number},
                {"--root", install.root(), "set", artifact,
                 std::string("slowsMonsterSpeed=") + (on ? "off" : "on")},
                {"--root", install.root(), "set", artifact,
                 std::string("cannotBeHolstered=") + (on ? "on" : "off")},
                {"--root", install.root(), "set", artifact, "stone=" + number},
                {"--root", install.root(), "set", artifact, "fireDamage=" + number + ".5"},
            });
            for (const ProgramRun& run : runs) {
                EXPECT_EQ(run.exitCode, 0) << run.err;
            }
            const nlohmann::json now = shown(install, artifact);
            EXPECT_EQ(now["vanishesAfterTimePeriod_Seconds"], round) << artifact;
            EXPECT_EQ(now["flags"]["cannotBeHolstered"], on) << artifact;
            EXPECT_EQ(now["effectModifiers"]["stone"], number) << artifact;
            EXPECT_EQ(now["flags"]["slowsMonsterSpeed"], !on) << artifact;
            // Only the start of the text is compared. In round 12 the edit 12.5 is kept as 12 and
            // 127/255, about 12.498, and its first 2 + 2 characters are "12.4".
            EXPECT_EQ(now["effectModifiers"]["fireDamage"].get<std::string>().substr(0, number.size() + 2),
                      number + ".4") // 0.5 is stored as the step below it, 127/255
                << artifact;
        }
    }
    // One loose file for #0 however the rounds fell: no save picked a second name for it.
    EXPECT_FALSE(fs::exists(install / "local/artifacts/Ember Lantern (aaaa)"));
}

TEST(ToolConcurrency, FirstSavesOfTwoArtifactsWithOneNameTakeTwoFiles) {
    demo::InstallModel model = demo::demoModel();
    model.tags(TagKind::Arti)[1].name = model.tags(TagKind::Arti)[0].name; // both "Ember Lantern"
    const test::InstallFixture install(model);
    constexpr int kRounds = 12;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A loose file left by the previous round would already have its name, so both are removed
        // here to make each round a first save again.
        for (const fs::directory_entry& file : fs::directory_iterator(install / "local/artifacts")) {
            if (file.path().filename().string().starts_with("Ember Lantern")) {
                fs::remove(file.path());
            }
        }
        const std::vector<ProgramRun> runs = runAtOnce({
            {"--root", install.root(), "set", "#0", "vanishesAfterTimePeriod_Seconds=1000"},
            {"--root", install.root(), "set", "#1", "vanishesAfterTimePeriod_Seconds=2000"},
        });
        for (const ProgramRun& run : runs) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
        }
        // Equal outputs would mean that both runs reported the same file. The two values read back
        // then show that neither save replaced the other's.
        EXPECT_NE(runs[0].out, runs[1].out) << "both wrote " << runs[0].out;
        EXPECT_EQ(shown(install, "#0")["vanishesAfterTimePeriod_Seconds"], 1000);
        EXPECT_EQ(shown(install, "#1")["vanishesAfterTimePeriod_Seconds"], 2000);
    }
}

// Row 8 gets the TagId of row 7, so the TagId alone no longer tells the two apart. The edit is
// asked for by row number, and the refusal must name both rows and leave the local folder as it
// was.
TEST(ToolConcurrency, ALaterRowWithAnEarlierRowsTagIdIsNotSaved) {
    demo::InstallModel model = demo::demoModel();
    model.tags(TagKind::Arti)[8].id = model.tags(TagKind::Arti)[7].id;
    const test::InstallFixture install(model);
    const test::TreeSnapshot before = test::snapshotTree(install / "local", true);
    const ProgramRun refused = runTool({"--root", install.root(), "set", "#8", "stone=2"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.lastErrorLine().find("row 8"), std::string::npos) << refused.err;
    EXPECT_NE(refused.lastErrorLine().find("row 7"), std::string::npos) << refused.err;
    EXPECT_EQ(test::snapshotTree(install / "local", true), before);
    // The earlier row stays editable under the shared TagId; only the later one is refused.
    EXPECT_EQ(runTool({"--root", install.root(), "set", "#7", "stone=2"}).exitCode, 0);
}

} // namespace
} // namespace ae
