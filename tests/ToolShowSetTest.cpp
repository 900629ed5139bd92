/*
 * Runs the tool's commands on demo installs and checks the exit status, the text on standard
 * output and the last line of standard error. Every test builds its own fixture, so an edit made
 * in one test does not show up in another. Edits are checked in two ways: by reading the artifact
 * back with show --json, and by comparing the written file with one that the editor's form saves
 * from the same edit. Where a command must write nothing, a snapshot of the install's tree from
 * before the runs is compared with one from after.
 */
#include "artifact/ArtifactForm.h"
#include "artifact/ArtifactSave.h"
#include "artifact/ModifierPanelForm.h"
#include "codec/HexDec.h"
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
    // ordered_json keeps the keys in the order of the text. The plain json type would sort them,
    // and the checks of the key order and of each group's first key would no longer see what the
    // tool printed.
    const auto json = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    // Comparing vectors pins the order of the keys as well as their names, so a new field has to
    // be added here at its place.
    EXPECT_EQ(keys, (std::vector<std::string>{"row", "tagId", "name", "source", "path", "flags", "references",
                                              "initialCharges", "initialCharges_To",
                                              "vanishesAfterTimePeriod_Seconds", "specializationRestriction",
                                              "inventory", "effectModifiers"}));
    EXPECT_EQ(json["row"], 3);
    EXPECT_EQ(json["tagId"], "aaad");
    EXPECT_EQ(json["source"], "override");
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
    // A modifier is given as text, in the digits that the window shows, while the charges above
    // are JSON numbers.
    EXPECT_EQ(json["effectModifiers"]["slashingDamage"], "2.501961");

    const test::ProgramRun text = runTool({"--root", install.root(), "show", "Mossbound Tome (revised)"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // rfind with position 0 can match only at the start, so a result of 0 means that the output
    // begins with this line.
    EXPECT_EQ(text.out.rfind("Mossbound Tome (revised) (aaad)\n", 0), 0u);
    EXPECT_NE(text.out.find("Rust Hollow"), std::string::npos); // a reference's name beside its TagId
}

// The words of the project's vocabulary (field names with or without their group, kinds, on and off, "No
// Tag", the keys of the JSON form) are taken in any case; the sources are archive, override and added.
TEST(ToolVocabulary, WordsAreTakenInAnyCaseAndTheSourcesAreArchiveOverrideAndAdded) {
    const test::InstallFixture install;
    const std::string root = install.root();
    const fs::path imported = install / "import.json";
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string importText; // written to import.json first, when not empty
        std::string key;        // "group.field" of `show anew --json` afterwards, or empty
        // Holds a boolean for a flag and text for a modifier or a reference. The comparison minds
        // the type, so the number 2 would not equal the text "2".
        nlohmann::ordered_json value;
    };
    // The cases run in this order on one install. The second turns off the flag that the first
    // turned on, which shows that "Off" is acted on and not just accepted.
    const Case cases[] = {
        {"a flag's name", {"set", "anew", "CannotBeHolstered=ON"}, "", "flags.cannotBeHolstered", true},
        {"a flag's dotted key",
         {"set", "anew", "FLAGS.cannotbeholstered=Off"},
         "",
         "flags.cannotBeHolstered",
         false},
        {"a modifier", {"set", "anew", "Stone=2"}, "", "effectModifiers.stone", "2"},
        {"No Tag", {"set", "anew", "references.Projectile=no tag"}, "", "references.projectile", "No Tag"},
        {"the keys of an import",
         {"import", imported.string()},
         R"({"TagId": "anew", "Flags": {"DisplayChargesAsPercentage": true}})",
         "flags.displayChargesAsPercentage",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.importText.empty()) {
            test::writeFile(imported, Bytes(c.importText.begin(), c.importText.end()));
        }
        std::vector<std::string> arguments = {"--root", root};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const test::ProgramRun run = runTool(arguments);
        // ASSERT ends the whole test here: after a refused command the artifact read back below
        // would say nothing about the spelling under test.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto json =
            nlohmann::ordered_json::parse(runTool({"--root", root, "show", "anew", "--json"}).out);
        // Splits the key at its point: in "flags.cannotBeHolstered" the point is at 5, so the
        // group is the first 5 characters, "flags", and the field starts at 6.
        const std::size_t dot = c.key.find('.');
        EXPECT_EQ(json[c.key.substr(0, dot)][c.key.substr(dot + 1)], c.value);
    }
    // The kind is a word of the vocabulary too: "Monster" has to list exactly what "monster"
    // lists.
    const test::ProgramRun monsters = runTool({"--root", root, "list", "--kind", "Monster"});
    EXPECT_EQ(monsters.exitCode, 0) << monsters.err;
    EXPECT_EQ(monsters.out, runTool({"--root", root, "list", "--kind", "monster"}).out);

    // Two keys of one object that differ only in case are one key given twice.
    const std::string twice = R"({"tagId": "anew", "effectModifiers": {"stone": "1", "STONE": "2"}})";
    test::writeFile(imported, Bytes(twice.begin(), twice.end()));
    const test::ProgramRun refused = runTool({"--root", root, "import", imported.string()});
    // A fault in the content of an import gives 1, not the 2 that a wrongly formed command line
    // gives. The message quotes the second spelling, the one that repeats the key.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("key \"effectModifiers.STONE\": given twice"), std::string::npos)
        << refused.err;

    // One artifact for each source, looked up by row or by TagId. The text form also says which
    // archive or loose file the artifact was read from.
    const struct {
        const char* artifact;
        const char* source;
        const char* textLine;
    } sources[] = {
        {"#0", "archive", "Row 0, archive: from the archive \"small install\""},
        {"#3", "override",
         "Row 3, override: from the loose file local/artifacts/Mossbound Tome (revised), in place of the "
         "archive's"},
        {"anew", "added", "Row 31, added: from the loose file local/artifacts/Lantern of Small Hours"},
    };
    for (const auto& source : sources) {
        const auto json =
            nlohmann::ordered_json::parse(runTool({"--root", root, "show", source.artifact, "--json"}).out);
        EXPECT_EQ(json["source"], source.source);
        EXPECT_NE(runTool({"--root", root, "show", source.artifact}).out.find(source.textLine),
                  std::string::npos)
            << source.artifact;
    }
}

// One edit made with artifact-tool set, and the same edit made on the form.
struct Edit {
    // The FIELD=VALUE arguments alone; the test puts the root, the command and the row in front of
    // them.
    std::vector<std::string> arguments;
    std::function<void(ArtifactForm&, ModifierPanelForm&)> onForm;
};

// Makes every edit twice, on two separate installs that start out the same: once by running the
// tool and once through the form and its modifiers panel. Both then have to hold the same file at
// the same relative path, so the tool cannot drift from what the editor saves.
TEST(ToolSet, WritesTheSameBytesAsTheSameEditSavedFromTheForm) {
    const Edit edits[] = {
        {{"cannotBeHolstered=on", "vanishesAfterLastCharge=false"},
         [](ArtifactForm& form, ModifierPanelForm&) {
             form.setCheck(FieldId::cannotBeHolstered, CheckState::On);
             form.setCheck(FieldId::vanishesAfterLastCharge, CheckState::Off);
         }},
        {{"collection=No Tag", "projectile=" + demo::demoTagId(TagKind::Proj, 40).chars(),
          "monsterOverrideTag=Lamplit Moth"},
         [](ArtifactForm& form, ModifierPanelForm&) {
             form.referenceBox(FieldId::collection).select(0);
             // Entry 0 of a reference box is No Tag, so the tags start at entry 1: projectile 40,
             // whose TagId the tool is given, is entry 40 + 1 = 41.
             form.referenceBox(FieldId::projectile).select(41);
             form.referenceBox(FieldId::monsterOverrideTag).select(149);
         }},
        {{"initialCharges=3", "initialCharges_To=10", "vanishesAfterTimePeriod_Seconds=600"},
         [](ArtifactForm& form, ModifierPanelForm&) {
             form.setText(FieldId::initialCharges, "3");
             form.setText(FieldId::initialCharges_To, "10");
             form.setText(FieldId::vanishesAfterTimePeriod_Seconds, "600");
         }},
        {{"stone=1.5", "confusion=256"},
         [](ArtifactForm&, ModifierPanelForm& panel) {
             // The panel addresses its fields by position: 6 is stone and 8 is confusion. A change
             // to the order of the modifiers has to be followed here.
             panel.setText(6, "1.5");
             panel.setText(8, "256");
         }},
        {{"flags.cannotBeHolstered=on", "references.collection=No Tag", "effectModifiers.stone=1.5"},
         [](ArtifactForm& form, ModifierPanelForm& panel) {
             // Names with their group in front have to lead to the same bytes as the bare names in
             // the edits above.
             form.setCheck(FieldId::cannotBeHolstered, CheckState::On);
             form.referenceBox(FieldId::collection).select(0);
             panel.setText(6, "1.5");
         }},
    };
    // Row 3 is already overridden by a loose file, so saving it replaces a file that exists.
    for (const std::int32_t row : {1, 3}) {
        for (const Edit& edit : edits) {
            // A fresh install for each run: edits do not pile up, and the form below does not load
            // a file that the tool has just written.
            const test::FormFixture byTool;
            std::vector<std::string> arguments = {"--root", byTool.install().root(), "set",
                                                  "#" + std::to_string(row)};
            arguments.insert(arguments.end(), edit.arguments.begin(), edit.arguments.end());
            const test::ProgramRun run = runTool(arguments);
            ASSERT_EQ(run.exitCode, 0) << run.err;

            const test::FormFixture byForm;
            ArtifactForm form = byForm.load(row);
            ModifierPanelForm panel(form.modifierBlock());
            edit.onForm(form, panel);
            // The panel edits a block of its own, made from the form's. It has to be handed back
            // before the save, or the edits of stone and confusion would be missing from the
            // form's file.
            form.setModifierBlock(*panel.toBlock());
            const Result<std::string> saved = test::saveAsLoaded(form, byForm.globals());
            ASSERT_TRUE(saved) << saved.error().message;

            // The two installs have different roots, so the path is cut down to the part they
            // share before it is looked up in the tool's install.
            const std::string relative = byForm.globals().relativeToRoot(*saved);
            // On success the tool prints the path of the written file and a line end, and nothing
            // else.
            EXPECT_EQ(run.out, test::inPlatformForm(byTool.install().root() + "/" + relative) + "\n");
            EXPECT_EQ(test::readFile(byTool.install() / relative), test::readFile(*saved))
                << arguments.back();
        }
    }
}

// The exit status tells two sorts of refusal apart. It is 2 when the command line itself is wrong:
// an unknown field, one that cannot be edited, or no FIELD=VALUE. It is 1 when the form is right
// but the value or the artifact cannot be used, such as "maybe" for a flag or the row #99.
TEST(ToolSet, RefusalsHaveTheirExitStatusAndWriteNothing) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        // A part of the last line of standard error, often just the field or the name that was
        // refused.
        std::string inMessage;
    };
    // Some cases need more than a look at one value. The charges 5 and 4 are whole numbers in
    // range and fail only as a pair, since the last may not be below the first. "NoTag" fails
    // because only the case of a word is free, not its spaces.
    const Case cases[] = {
        {{"#0", "bogus=1"}, 2, "bogus"},
        {{"#0", "inventory=3"}, 2, "not editable"},
        {{"#0", "cannotBeHolstered"}, 2, "FIELD=VALUE"},
        {{"#0"}, 2, "FIELD=VALUE"},
        {{"#0", "cannotBeHolstered=maybe"}, 1, "cannotBeHolstered"},
        {{"#1", "initialCharges=-1"},
         1,
         "initialCharges: must be a whole number of charges from 0 to 65535, not \"-1\""},
        {{"#1", "initialCharges=5", "initialCharges_To=4"},
         1,
         "initialCharges_To: must be at least 5, the first charge, not \"4\""},
        {{"#1", "stone=1,5"}, 1, "stone: must be written with a point: 1.5, not \"1,5\""},
        {{"#1", "stone=abc"}, 1, "stone"},
        {{"#1", "collection=zzzz"}, 1, "collection"},
        {{"#1", "collection=NoTag"},
         1,
         "no collection has the TagId or name \"NoTag\"; the closest is No Tag"},
        {{"#99", "stone=1"}, 1, "#99: no such row"},
        {{"No Such Thing", "stone=1"}, 1, "No Such Thing"},
    };
    // One install serves all the cases, since none of them may change it. The single comparison
    // after the loop therefore covers every refusal.
    const test::InstallFixture install;
    // A refused set finds out before it takes the install's lock: not even the lock file appears.
    const test::TreeSnapshot before = test::snapshotTree(install / "");
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--root", install.root(), "set"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const test::ProgramRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.back() << "\n" << run.err;
        // Only the last line is the tool's own message; log lines about the install may come
        // before it on standard error.
        EXPECT_EQ(run.lastErrorLine().rfind("artifact-tool: ", 0), 0u) << run.err;
        EXPECT_NE(run.lastErrorLine().find(c.inMessage), std::string::npos) << run.err;
        // Whoever reads the written path from standard output must not receive anything when
        // nothing was written.
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(test::snapshotTree(install / ""), before);
}

// A root that ends in a folder and ".." is followed to the folder it means, and the paths shown
// are spelled without that detour, in a success as in an error message.
TEST(ToolSet, ShownPathsLeaveOutTheDotDotOfAFolder) {
    const test::InstallFixture install;
    const test::ProgramRun set = runTool({"--root", install.root() + "/local/..", "set", "#1", "stone=2"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.out, test::inPlatformForm(install.root() + "/local/artifacts/Glass Compass") + "\n");
    // This root means install/local, a folder inside the install and not an install itself, and
    // the message has to name it as that.
    const test::ProgramRun none = runTool({"--root", install.root() + "/local/artifacts/..", "list"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.lastErrorLine().rfind("artifact-tool: " + test::inPlatformForm(install.root() + "/local") +
                                             " is not an install",
                                         0),
              0u)
        << none.err;
}

TEST(ToolSet, AnEditThatChangesNoShownValueWritesNothingAndTakesNoLock) {
    const test::InstallFixture install;
    // A second install, used only to read what the form shows, so that the install under test is
    // touched by nothing but the tool.
    const test::FormFixture forms;
    // Row 0 refers to no monster through 00 00 00 00: "No Tag" shows the same, though a save would write
    // FF FF FF FF. Row 3 is a loose file.
    const std::string stoneOfRow0 = ModifierPanelForm(forms.load(0).modifierBlock()).text(6);
    // Each edit names several fields that already show the given value; one real difference among
    // them would lead to a write.
    const std::vector<std::vector<std::string>> edits = {
        {"#0", "monsterOverrideTag=No Tag", "effectModifiers.stone=" + stoneOfRow0, "cannotBeHolstered=off"},
        {"Mossbound Tome (revised)", "initialCharges=4", "flags.overridesOwnerAttack=on"},
    };
    const test::TreeSnapshot before = test::snapshotTree(install / "");
    for (const std::vector<std::string>& edit : edits) {
        std::vector<std::string> arguments = {"--root", install.root(), "set"};
        arguments.insert(arguments.end(), edit.begin(), edit.end());
        const test::ProgramRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Having nothing to change is a success: the exit status is 0 and the notice goes to
        // standard output, in place of the written path.
        EXPECT_NE(run.out.find("Nothing to change: "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("nothing was written"), std::string::npos) << run.out;
    }
    EXPECT_EQ(test::snapshotTree(install / ""), before); // no lock file either
    EXPECT_FALSE(fs::exists(install / "local/.artifact-editor.lock"));
}

// A misspelt field gets the closest name and the list of the fields that set takes. A name that
// exists, but under another group, is refused as unknown too.
TEST(ToolSet, AnUnknownFieldListsTheKnownOnes) {
    const test::InstallFixture install;
    const test::ProgramRun typo = runTool({"--root", install.root(), "set", "#0", "cannotBeHolsterd=on"});
    EXPECT_EQ(typo.exitCode, 2);
    // The comma and space are part of the searched text: they show that the name stands in the
    // list, and not just in the suggestion.
    for (const char* part :
         {"no field is called \"cannotBeHolsterd\"", "(did you mean cannotBeHolstered?)",
          "overridesOwnerAttack, ", "collection, ", "initialCharges_To, ", ", confusion", "flags.NAME"}) {
        EXPECT_NE(typo.lastErrorLine().find(part), std::string::npos) << part << "\n" << typo.err;
    }
    EXPECT_EQ(typo.lastErrorLine().find("inventory"), std::string::npos); // not one that set takes
    // A known name behind the wrong group: collection is a reference and not a flag, stone is a
    // modifier, and flags is itself a group.
    for (const char* key : {"flags.collection=No Tag", "references.stone=1", "effectModifiers.flags=1"}) {
        const test::ProgramRun run = runTool({"--root", install.root(), "set", "#0", key});
        EXPECT_EQ(run.exitCode, 2) << key;
        EXPECT_NE(run.lastErrorLine().find("no field is called"), std::string::npos) << run.err;
    }
}

TEST(ToolShow, BytesAreWhatASaveWithoutAnEditWritesWithTheChangesMarked) {
    demo::InstallModel model = demo::demoModel();
    demo::ArtifactValues values;
    values.initialCharges = 5;
    values.initialChargeCount = 0;                   // shows as the range 5 to 5: saved as the count 1
    values.monsterOverrideTag = TagId{{0, 0, 0, 0}}; // no tag: saved as FF FF FF FF
    values.flagWord = 0x8001;                        // bit 15 is kept
    // Replaces the definition of row 1, Glass Compass, before the install is written, so the odd
    // values are what the form and the tool load.
    model.tags(TagKind::Arti)[1].data = demo::artifactDefinition(values);
    const test::FormFixture forms(model);
    // The expected file: what the form assembles for the same artifact when nothing is edited.
    const Bytes saved = *forms.load(1).assembleFile();

    const test::ProgramRun run =
        runTool({"--root", forms.install().root(), "show", "Glass Compass", "--bytes"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> out = test::lines(run.out);
    ASSERT_EQ(out.size(), 1u + 25u + 1u) << run.out; // a title, one line a row, how many are marked
    EXPECT_EQ(out.front(), "Glass Compass (aaab): the 232 bytes that a save without an edit writes");
    // The row of bytes starts with the name's text, and the next line's check shows that zero
    // bytes fill the field up to its end.
    EXPECT_EQ(out[2].rfind("   4  0x04  47 6c 61 73 73 20 43 6f 6d 70 61 73 73 00 00 ", 0), 0u) << out[2];
    EXPECT_TRUE(out[2].ends_with(" 00 00  name")) << out[2];
    // The word 0x8001 is stored high byte first, as 80 01.
    EXPECT_EQ(out[9], "  66  0x42  80 01  flags");
    EXPECT_EQ(out[13],
              "  76  0x4c  00 01  initialCharges_To  * was 00 00: a count of 0 shows as a range of one "
              "charge, which a save stores as the count 1");
    EXPECT_EQ(out[24], " 216  0xd8  ff ff ff ff  monsterOverrideTag  * was 00 00 00 00: 00 00 00 00 names no "
                       "tag, and a save writes no tag as FF FF FF FF");
    EXPECT_EQ(out.back(), "2 fields marked * differ from the bytes that were loaded.");
    // The hex of every line, in order, is the file that a save writes.
    std::string hex;
    // Leaves out the title at the front and the count of marked fields at the back.
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        // The bytes start at column 12: four characters for the decimal offset, two spaces, four
        // for the hexadecimal one and two more spaces.
        const std::size_t start = 12;
        std::string rest = out[i].substr(start);
        // A byte takes three characters, two digits and a space. Two spaces stand before the
        // field's name, and the second stops the loop: in "80 01  flags" the reads are at 0 and 3,
        // and position 6 is a space. With a single space the "f" of "flags" would be taken for a
        // digit.
        for (std::size_t at = 0; at + 1 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[at]));
             at += 3) {
            hex += rest.substr(at, 2);
        }
    }
    EXPECT_EQ(hex, hexText(saved));

    const test::ProgramRun json =
        runTool({"--root", forms.install().root(), "show", "#1", "--bytes", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto array = nlohmann::ordered_json::parse(json.out);
    ASSERT_EQ(array.size(), 25u);
    std::size_t changed = 0;
    for (const auto& field : array) {
        // A field that a save leaves as it was has null here, so this counts the two that the text
        // form marks with a star.
        changed += field["change"].is_null() ? 0U : 1U;
    }
    EXPECT_EQ(changed, 2u);
    EXPECT_EQ(array[12]["offset"], 76);
    EXPECT_EQ(array[12]["field"], "initialCharges_To");
    EXPECT_EQ(array[12]["loaded"], "0000");
    EXPECT_EQ(array[12]["saved"], "0001");
    // A row of bytes that belongs to no field says so with null and gives the name of its block
    // instead.
    EXPECT_TRUE(array[0]["field"].is_null());
    EXPECT_EQ(array[0]["block"], "tagHeader");
}

// Runs the same edit with a save that works and one that fails, each with and without --verbose.
// The option decides only about the log line: the exit status, the printed path and the error
// message stay the same.
TEST(ToolSet, TheSavesFixedLogLinesComeOnlyWithVerboseAndAFailureSaysWhatAndWhere) {
    const struct {
        bool failing;
        bool verbose;
        std::string logged; // the save's log line, if any
    } cases[] = {
        {false, false, ""},
        {false, true, "Successfuly wrote to file"},
        {true, false, ""},
        {true, true, "Could not Write to file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.failing ? "failing" : "saving") + (c.verbose ? " with --verbose" : ""));
        const test::InstallFixture install;
        if (c.failing) {
            // A file now stands where the folder of loose artifacts belongs, so the save has
            // nowhere to put its file.
            fs::remove_all(install / "local/artifacts");
            test::writeFile(install / "local/artifacts", Bytes{1});
        }
        std::vector<std::string> arguments = {"--root", install.root(), "set", "#0", "stone=2"};
        if (c.verbose) {
            // The option goes in front of the command, beside --root.
            arguments.insert(arguments.begin(), "--verbose");
        }
        const test::ProgramRun run = runTool(arguments);
        if (c.failing) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_NE(run.lastErrorLine().find(install.root() + "/local/artifacts: it is a file"),
                      std::string::npos)
                << run.err;
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, (install / "local/artifacts/Ember Lantern").make_preferred().string() + "\n");
        }
        // Lines about the install, such as the catalogue's about the file, are logged either way.
        for (const std::string line : {"Successfuly wrote to file", "Could not Write to file"}) {
            // Both lines are looked for in every case, so the wrong one would be noticed as well.
            // With an empty expectation neither may appear. The "] " before and the line end after
            // make it a whole log message and not a part of another one.
            EXPECT_EQ(run.err.find("] " + line + "\n") != std::string::npos, c.logged == line) << run.err;
        }
    }
}

// A name or a TagId that fits several artifacts is refused, and the message lists the rows, since
// a row number still picks exactly one.
TEST(ToolSet, AnAmbiguousArtifactIsNamedWithItsRows) {
    demo::InstallModel model = demo::demoModel();
    // Row 7 takes the name of row 0, and row 9 below takes the TagId of row 8, which is "aaai":
    // the last letter counts up from "a" for row 0.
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
    // Row 9 shares its TagId with row 8, yet its row number opens it without a question.
    EXPECT_EQ(runTool({"--root", install.root(), "show", "#9"}).exitCode, 0);
}

} // namespace
} // namespace ae
