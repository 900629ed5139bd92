#include "artifact/ArtifactForm.h"
#include "artifact/ModifierPanelForm.h"
#include "demo/DemoNames.h"
#include "support/FormFixture.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::runTool;

TEST(ToolShow, JsonGivesTheFieldsAsTheWindowShowsThem) {
    const test::InstallFixture install;
    const test::ProgramRun run = runTool({"--root", install.root(), "show", "#3", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"row", "tagId", "name", "source", "path", "flags", "references",
                                              "initialCharges", "initialCharges_To",
                                              "vanishesAfterTimePeriod_Seconds", "specializationRestriction",
                                              "inventory", "effectModifiers"}));
    EXPECT_EQ(json["row"], 3);
    EXPECT_EQ(json["tagId"], "aaad");
    EXPECT_EQ(json["source"], "local");
    EXPECT_EQ(json["path"], "local/artifacts/Mossbound Tome (revised)");
    EXPECT_EQ(json["flags"].size(), 15u);
    EXPECT_EQ(json["flags"].begin().key(), "overridesOwnerAttack");
    EXPECT_EQ(json["flags"]["overridesOwnerAttack"], true); // flag word 0x0A63
    EXPECT_EQ(json["flags"]["remembersChargeCount"], false);
    EXPECT_EQ(json["references"]["monsterOverrideTag"], "No Tag");
    EXPECT_EQ(json["initialCharges"], 4);
    EXPECT_EQ(json["initialCharges_To"], 9);
    EXPECT_EQ(json["vanishesAfterTimePeriod_Seconds"], 90);
    EXPECT_EQ(json["effectModifiers"].begin().key(), "slashingDamage");
    EXPECT_EQ(json["effectModifiers"]["slashingDamage"], "2.501961");

    const test::ProgramRun text = runTool({"--root", install.root(), "show", "Mossbound Tome (revised)"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out.rfind("Mossbound Tome (revised) (aaad)\n", 0), 0u);
    EXPECT_NE(text.out.find("Rust Hollow"), std::string::npos); // a reference's name beside its TagId
}

// One edit made with artifact-tool set, and the same edit made on the form.
struct Edit {
    std::vector<std::string> arguments;
    std::function<void(ArtifactForm&, ModifierPanelForm&)> onForm;
};

TEST(ToolSet, WritesTheSameBytesAsTheSameEditSavedFromTheForm) {
    const Edit edits[] = {
        {{"cannotBeHolstered=on", "vanishesAfterLastCharge=false"},
         [](ArtifactForm& form, ModifierPanelForm&) {
             form.setCheck(5, CheckState::On);
             form.setCheck(1, CheckState::Off);
         }},
        {{"collection=No Tag", "projectile=" + demo::demoTagId(TagKind::Proj, 40).chars(),
          "monsterOverrideTag=Lamplit Moth"},
         [](ArtifactForm& form, ModifierPanelForm&) {
             form.referenceBox(Reference::Collection).select(0);
             form.referenceBox(Reference::Projectile).select(41);
             form.referenceBox(Reference::MonsterOverrideTag).select(149);
         }},
        {{"initialCharges=3", "initialCharges_To=10", "vanishesAfterTimePeriod_Seconds=600"},
         [](ArtifactForm& form, ModifierPanelForm&) {
             form.setText(Number::InitialCharges, "3");
             form.setText(Number::InitialChargesTo, "10");
             form.setText(Number::VanishSeconds, "600");
         }},
        {{"stone=1.5", "confusion=256"},
         [](ArtifactForm&, ModifierPanelForm& panel) {
             panel.setText(6, "1.5");
             panel.setText(8, "256");
         }},
        {{},
         [](ArtifactForm&, ModifierPanelForm&) {
         }},
    };
    for (const std::int32_t row : {1, 3}) {
        for (const Edit& edit : edits) {
            const test::FormFixture byTool;
            std::vector<std::string> arguments = {"--root", byTool.install().root(), "set",
                                                  "#" + std::to_string(row)};
            arguments.insert(arguments.end(), edit.arguments.begin(), edit.arguments.end());
            if (edit.arguments.empty()) {
                arguments.push_back("stone=" +
                                    ModifierPanelForm(byTool.load(row).artifact().modifierData()).text(6));
            }
            const test::ProgramRun run = runTool(arguments);
            ASSERT_EQ(run.exitCode, 0) << run.err;

            const test::FormFixture byForm;
            ArtifactForm form = byForm.load(row);
            ModifierPanelForm panel(form.artifact().modifierData());
            edit.onForm(form, panel);
            form.artifact().setModifierData(*panel.toBlock());
            const Result<std::string> saved = form.saveChanges(byForm.globals());
            ASSERT_TRUE(saved) << saved.error().message;

            const std::string relative = byForm.globals().relativeToRoot(*saved);
            EXPECT_EQ(run.out, byTool.install().root() + "/" + relative + "\n");
            EXPECT_EQ(test::readFile(byTool.install() / relative), test::readFile(*saved))
                << arguments.back();
        }
    }
}

TEST(ToolSet, RefusalsHaveTheirExitStatusAndWriteNothing) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string inMessage;
    };
    const Case cases[] = {
        {{"#0", "bogus=1"}, 2, "bogus"},
        {{"#0", "inventory=3"}, 2, "not editable"},
        {{"#0", "cannotBeHolstered"}, 2, "FIELD=VALUE"},
        {{"#0"}, 2, "FIELD=VALUE"},
        {{"#0", "cannotBeHolstered=maybe"}, 1, "cannotBeHolstered"},
        {{"#1", "initialCharges=-1"}, 1, "initialCharges: must be a whole number from 0 to 65535"},
        {{"#1", "initialCharges=5", "initialCharges_To=4"},
         1,
         "initialCharges_To: must be a whole number from 5"},
        {{"#1", "stone=abc"}, 1, "stone"},
        {{"#1", "collection=zzzz"}, 1, "collection"},
        {{"#99", "stone=1"}, 1, "#99: no such row"},
        {{"No Such Thing", "stone=1"}, 1, "No Such Thing"},
    };
    const test::InstallFixture install;
    // Every set takes the install's lock before it reads, so the lock file may appear; it holds no data.
    const test::TreeSnapshot before = test::snapshotTree(install / "", true);
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--root", install.root(), "set"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const test::ProgramRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.back() << "\n" << run.err;
        EXPECT_EQ(run.lastErrorLine().rfind("artifact-tool: ", 0), 0u) << run.err;
        EXPECT_NE(run.lastErrorLine().find(c.inMessage), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(test::snapshotTree(install / "", true), before);
}

TEST(ToolSet, AFailedWriteLogsFirstThenSaysWhatAndWhere) {
    const test::InstallFixture install;
    fs::remove_all(install / "local/artifacts");
    test::writeFile(install / "local/artifacts", Bytes{1});
    const test::ProgramRun run = runTool({"--root", install.root(), "set", "#0", "stone=2"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Could not Write to file\n"), std::string::npos) << run.err;
    EXPECT_NE(run.lastErrorLine().find(install.root() + "/local/artifacts: it is a file"), std::string::npos)
        << run.err;
}

TEST(ToolSet, AnAmbiguousArtifactIsNamedWithItsRows) {
    demo::InstallModel model = demo::demoModel();
    model.tags(TagKind::Arti)[7].name = "Ember Lantern";
    model.tags(TagKind::Arti)[9].id = demo::demoTagId(TagKind::Arti, 8);
    const test::InstallFixture install(model);
    const test::ProgramRun byName = runTool({"--root", install.root(), "show", "Ember Lantern"});
    EXPECT_EQ(byName.exitCode, 1);
    EXPECT_NE(byName.lastErrorLine().find("#0 aaaa Ember Lantern, #7 aaah Ember Lantern"), std::string::npos)
        << byName.err;
    const test::ProgramRun byTagId = runTool({"--root", install.root(), "show", "aaai"});
    EXPECT_EQ(byTagId.exitCode, 1);
    EXPECT_NE(byTagId.lastErrorLine().find("#8"), std::string::npos);
    EXPECT_NE(byTagId.lastErrorLine().find("#9"), std::string::npos);
    EXPECT_EQ(runTool({"--root", install.root(), "show", "#9"}).exitCode, 0);
}

} // namespace
} // namespace ae
