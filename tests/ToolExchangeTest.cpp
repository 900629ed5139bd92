/*
 * Runs artifact-tool as a separate program on demo installs and checks its exit code, its messages
 * and the files it leaves. Most import tests take an export as ordered JSON, change it in memory,
 * write it to a file inside the install and import that file; texts that a JSON value cannot hold
 * are built by hand. Snapshots of the local folder, or the bytes of its files, taken before and
 * after a run show whether it wrote anything. The later tests turn to diff, revert and check, and
 * compare their JSON output with their text. Exit code 0 stands for success, 1 for a refusal, a
 * failure or problems found, and 2 for a revert that was not confirmed.
 */
#include "artifact/EffectModifierValue.h"
#include "cli/ImportFile.h"
#include "demo/DemoNames.h"
#include "support/DemoFixture.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace fs = std::filesystem;

namespace ae {
namespace {

using Json = nlohmann::ordered_json;
using test::runTool;

// The result is an ordered_json, which keeps the keys in the order the tool wrote them. An edited
// export therefore goes back in the same order, and two walks over equal exports meet the fields
// in the same sequence.
Json exported(const test::InstallFixture& install) {
    const test::ProgramRun run = runTool({"--root", install.root(), "export"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Json::parse(run.out);
}

// The text of `array` with `entries` written first into the object at `key` of element `index`, or into the
// element itself when `key` is empty: a key given twice, which a Json value cannot hold.
std::string withEntriesFirst(const Json& array, std::size_t index, const std::string& key,
                             const std::string& entries) {
    // The elements are dumped one by one and joined by hand, so that only the chosen one is
    // altered as text.
    std::string text = "[";
    for (std::size_t i = 0; i < array.size(); ++i) {
        std::string element = array[i].dump();
        if (i == index) {
            // Finds the opening brace to insert after. For key "flags" in {"flags":{...}} the
            // search text starts at index 1, and 1 + 5 + 3 = 9 is the index of the inner brace.
            // This relies on dump() writing no spaces, on the key being present, and on the object
            // not being empty, since a comma follows the inserted entries.
            const std::size_t brace = key.empty() ? 0 : element.find("\"" + key + "\":{") + key.size() + 3;
            element.insert(brace + 1, entries + ",");
        }
        text += (i == 0 ? "" : ",") + element;
    }
    return text + "]";
}

// Newlines pass because the tool's output is made of lines; a tab or an escape byte counts. The
// cast matters where char is signed: the bytes of UTF-8 text from 0x80 up would otherwise be
// negative and count as below 0x20. The only caller is compiled out on Windows, hence
// maybe_unused.
[[maybe_unused]] bool hasControlBytes(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == '\x7F');
    });
}

// Takes an array of artifacts or a single object. The file lies at the top of the install, outside
// the local folder, so writing it does not disturb the snapshots of that folder, and each call
// overwrites the file of the one before. Extra arguments go after the file's path.
test::ProgramRun importJson(const test::InstallFixture& install, const Json& json,
                            std::vector<std::string> extra = {}) {
    const fs::path file = install / "import.json";
    const std::string text = json.dump();
    test::writeFile(file, Bytes(text.begin(), text.end()));
    std::vector<std::string> arguments = {"--root", install.root(), "import", file.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return runTool(arguments);
}

// An export holds the values the install already has, so importing it unchanged must find no
// difference and must not rewrite even the artifacts that have loose files.
TEST(ToolExport, ExportThenImportWritesNothing) {
    const test::InstallFixture install;
    const Json all = exported(install);
    ASSERT_EQ(all.size(), 32u);
    // Row 3 is an artifact whose loose file renames it, so the export must show the loose name and
    // not the archive's "Mossbound Tome".
    EXPECT_EQ(all[3]["name"], "Mossbound Tome (revised)");
    const test::TreeSnapshot before = test::snapshotTree(install / "local");
    const test::ProgramRun run = importJson(install, all);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Nothing to change"), std::string::npos);
    EXPECT_EQ(test::snapshotTree(install / "local"), before);

    // The output goes to a folder outside local, made beforehand. It is compared first as parsed
    // JSON, then byte for byte with a printed export.
    const fs::path output = install / "out/all.json";
    fs::create_directories(output.parent_path());
    ASSERT_EQ(runTool({"--root", install.root(), "export", "--output", output.string()}).exitCode, 0);
    EXPECT_EQ(Json::parse(test::readFile(output)), all);
    // The file holds, byte for byte, what the export writes to standard output.
    const test::ProgramRun printed = runTool({"--root", install.root(), "export"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(test::readFile(output), Bytes(printed.out.begin(), printed.out.end()));
}

TEST(ToolExport, TheDemoExportIsWhatItWasBeforeTheFieldTable) {
    const test::InstallFixture install;
    const test::ProgramRun run = runTool({"--root", install.root(), "export"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The comparison is of raw bytes with a stored export, so a change in key order, spacing or
    // the way a number is written fails here even when the parsed JSON would be equal.
    const Bytes oracle = test::readFile(std::string(AE_TEST_DATA_DIR) + "/demo-export.json");
    EXPECT_EQ(run.out, std::string(oracle.begin(), oracle.end()));
}

// The export is written an artifact at a time; an install without artifacts gives the empty array all the
// same, printed and written alike.
TEST(ToolExport, AnInstallWithoutArtifactsExportsTheEmptyArray) {
    const test::InstallFixture install;
    // Artifacts come from the archives and from loose files, so both sources are emptied. The
    // local folder is made again, which leaves it present but without files.
    fs::remove_all(install / "tags");
    fs::remove_all(install / "local/artifacts");
    fs::create_directory(install / "local/artifacts");
    const test::ProgramRun printed = runTool({"--root", install.root(), "export"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.out, "[]\n");
    const fs::path output = install / "all.json";
    ASSERT_EQ(runTool({"--root", install.root(), "export", "--output", output.string()}).exitCode, 0);
    EXPECT_EQ(test::readFile(output), Bytes({'[', ']', '\n'}));
}

// Row 31 is the last of the 32 artifacts, so the export has the others behind it when it meets the
// file cut to 100 bytes. It must still fail as a whole, name the artifact, and leave no output
// file that could be taken for a complete one.
TEST(ToolExport, AnArtifactThatCannotBeLoadedFailsTheExport) {
    const test::InstallFixture install;
    fs::resize_file(install / "local/artifacts/Lantern of Small Hours", 100);
    const fs::path output = install / "all.json";
    const test::ProgramRun run = runTool({"--root", install.root(), "export", "--output", output.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.lastErrorLine().find("#31 anew Lantern of Small Hours"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(output));
}

TEST(ToolImport, ChangesAreSavedAsSetSavesThem) {
    // The same edits are made by import in one install and by set in another, and the resulting
    // loose files must be equal byte for byte.
    for (const int row : {1, 3}) { // an archive artifact, and one that a loose file already overrides
        SCOPED_TRACE(testing::Message() << "row " << row);
        const test::InstallFixture byImport;
        const test::InstallFixture bySet;
        Json object = exported(byImport)[static_cast<std::size_t>(row)];
        const std::string name = object["name"];
        // A loose file is named after its artifact, so the path follows from the exported name:
        // local/artifacts/Glass Compass for row 1.
        const std::string file = "local/artifacts/" + name;
        object["flags"]["cannotBeHolstered"] = false;
        // A modifier as export writes it, as text, or as a JSON number; a count as a whole JSON number in
        // either form.
        object["effectModifiers"]["stone"] = row == 1 ? Json("1.5") : Json(1.5);
        object["references"]["projectile"] = "Lamplit Moth"; // not a projectile: refused below
        object["references"].erase("projectile");
        // Row 3 sends 3.0, which dumps with its decimal point, so the count's reader sees a
        // fractional form of a whole number and must still take it as 3.
        object["initialCharges"] = row == 1 ? Json(3) : Json(3.0);
        object["initialCharges_To"] = 8;
        // The dry run comes first on the same install: it must list the changes and leave the
        // folder as it was, so that the real import after it starts from the same state.
        const test::TreeSnapshot before = test::snapshotTree(byImport / "local");
        const test::ProgramRun dry = importJson(byImport, object, {"--dry-run"});
        EXPECT_EQ(dry.exitCode, 0) << dry.err;
        EXPECT_NE(dry.out.find("Would change #" + std::to_string(row) + " " +
                               object["tagId"].get<std::string>() + " " + name),
                  std::string::npos)
            << dry.out;
        EXPECT_NE(dry.out.find("stone: "), std::string::npos);
        // Row 1 exists only in the archive, so a loose file for it at this point would have come
        // from the dry run.
        EXPECT_EQ(fs::exists(byImport / file), row == 3); // only the loose file that was there
        EXPECT_EQ(test::snapshotTree(byImport / "local"), before) << "a dry run wrote";

        const test::ProgramRun run = importJson(byImport, object);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("Saved " + file + "\n"), std::string::npos) << run.out;
        ASSERT_EQ(runTool({"--root", bySet.root(), "set", "#" + std::to_string(row),
                           "cannotBeHolstered=false", "stone=1.5", "initialCharges=3", "initialCharges_To=8"})
                      .exitCode,
                  0);
        EXPECT_EQ(test::readFile(byImport / file), test::readFile(bySet / file));
    }
}

// Modifiers given as the texts that show and export print, as strings and as JSON numbers, keep the pairs
// those texts were made from, and exporting them and importing that into a fresh install gives the same
// bytes.
TEST(ToolImport, ModifiersTypedBackAsShownKeepTheirBytes) {
    const test::InstallFixture first;
    Json all = exported(first);
    // The pairs whose seven-digit text, read by truncation alone, would come back one step lower.
    std::vector<Bytes> pairs;
    // Walks the two-byte values upward until there are nine for each artifact, 288 for the 32 of
    // the demo, or until all 65,536 have been tried. If fewer are found, the modulo below uses
    // them again.
    for (unsigned word = 0; word < 0x10000 && pairs.size() < all.size() * 9; ++word) {
        // The high byte is the whole part and the low byte counts 255ths: the pair {3, 133} reads
        // as 3.521569.
        const Bytes pair{static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)};
        const std::string text = EM_dataToString(pair);
        // The fraction is read from the point onward, and a text without a point is passed over,
        // as there is nothing to read. The pair is kept when fraction * 255 cut to an integer is
        // one less than the stored byte: a product just under 63 gives 62, and 62 + 1 equals the
        // byte 63.
        const std::size_t point = text.find('.');
        float fraction = 0;
        if (point != std::string::npos &&
            std::from_chars(text.data() + point, text.data() + text.size(), fraction).ec == std::errc{} &&
            static_cast<int>(fraction * 255.0f) + 1 == pair[1]) {
            pairs.push_back(pair);
        }
    }
    // One counter runs through the modifiers of all artifacts. The check further down starts it at
    // 0 again and walks the same order, so each field is compared with the pair it was given.
    std::size_t next = 0;
    for (Json& object : all) {
        for (auto& [field, value] : object["effectModifiers"].items()) {
            const std::string text = EM_dataToString(pairs[next % pairs.size()]);
            double number = 0;
            std::from_chars(text.data(), text.data() + text.size(), number);
            // Even positions are sent as text and odd ones as a JSON number, so both readers meet
            // these pairs. The number is a double, which dumps in the shortest form that reads
            // back the same, so the digits shown survive.
            value = next % 2 == 0 ? Json(text) : Json(number);
            ++next;
        }
    }
    const test::ProgramRun run = importJson(first, all);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const Json shown = exported(first);
    next = 0;
    for (const Json& object : shown) {
        for (const auto& [field, value] : object["effectModifiers"].items()) {
            EXPECT_EQ(value.get<std::string>(), EM_dataToString(pairs[next % pairs.size()]))
                << object["name"] << " " << field;
            ++next;
        }
    }
    // A fresh install that gets the first one's export must end with the same export and, for each
    // loose file of the first, a file of the same name and bytes.
    const test::InstallFixture second;
    ASSERT_EQ(importJson(second, shown).exitCode, 0);
    EXPECT_EQ(exported(second), shown);
    for (const auto& entry : fs::directory_iterator(first / "local/artifacts")) {
        EXPECT_EQ(test::readFile(entry.path()),
                  test::readFile(second / ("local/artifacts/" + entry.path().filename().string())))
            << entry.path();
    }
}

TEST(ToolImport, OneBadObjectFailsTheWholeImportAndNamesIt) {
    const test::InstallFixture install;
    const Json all = exported(install);
    // Each case spoils a copy of the export in one way; inMessage lists the pieces that the last
    // error line must hold, such as the object's index and the key.
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        std::vector<std::string> inMessage;
    };
    const Case cases[] = {
        {"an unknown key",
         [](Json& a) { a[2]["colour"] = "red"; },
         {"object 2", "\"colour\"", "no such key"}},
        {"a flag that is not a boolean",
         [](Json& a) { a[2]["flags"]["cannotBeHolstered"] = "yes"; },
         {"object 2", "flags.cannotBeHolstered", "true or false"}},
        {"an unknown flag", [](Json& a) { a[2]["flags"]["canFly"] = true; }, {"flags.canFly", "no such key"}},
        {"a new name", [](Json& a) { a[2]["name"] = "Renamed"; }, {"\"name\"", "not editable"}},
        {"a new inventory", [](Json& a) { a[2]["inventory"] = 1; }, {"\"inventory\"", "not editable"}},
        {"an unknown tagId",
         [](Json& a) { a[2]["tagId"] = "zzzz"; },
         {"object 2", "no artifact has the TagId"}},
        {"no tagId", [](Json& a) { a[2].erase("tagId"); }, {"object 2", "tagId"}},
        {"two objects for one artifact", [](Json& a) { a[4] = a[2]; }, {"object 4", "object 2"}},
        {"a modifier out of range",
         [](Json& a) { a[2]["effectModifiers"]["stone"] = "300"; },
         {"stone", "must be at most 256"}},
        {"a count as text",
         [](Json& a) { a[2]["initialCharges"] = "3"; },
         {"initialCharges", "whole number"}},
        {"a count with a fraction",
         [](Json& a) { a[2]["initialCharges"] = 3.5; },
         {"initialCharges", "0 to 65535", "not \"3.5\""}},
        {"a modifier that is neither number nor text",
         [](Json& a) { a[2]["effectModifiers"]["stone"] = true; },
         {"effectModifiers.stone", "must be a number or a string"}},
        {"a negative count", [](Json& a) { a[2]["initialCharges"] = -3; }, {"initialCharges", "0 to 65535"}},
        {"an unknown reference", [](Json& a) { a[2]["references"]["collection"] = "zzzz"; }, {"collection"}},
        {"not an object", [](Json& a) { a[2] = 7; }, {"object 2", "not an object"}},
    };
    // Object 0 carries a valid change and comes before the objects that are spoiled. An import
    // that saved as it went would already have written it when it met the bad one, so an unchanged
    // folder shows that all objects are checked before the first save.
    Json withAGoodChange = all;
    withAGoodChange[0]["flags"]["cannotBeHolstered"] = !all[0]["flags"]["cannotBeHolstered"].get<bool>();
    for (const Case& c : cases) {
        // Starts from a new copy, so no case carries the damage of the one before.
        Json spoiled = withAGoodChange;
        c.spoil(spoiled);
        const test::TreeSnapshot before = test::snapshotTree(install / "local");
        const test::ProgramRun run = importJson(install, spoiled);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        for (const std::string& part : c.inMessage) {
            EXPECT_NE(run.lastErrorLine().find(part), std::string::npos) << c.what << ": " << run.err;
        }
        EXPECT_EQ(test::snapshotTree(install / "local"), before) << c.what;
    }
    const std::pair<std::string, std::string> unreadable[] = {
        {"[{},\n {x", "not valid JSON at line 2, column 3"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 32 levels"},
        {withEntriesFirst(withAGoodChange, 2, "", R"("tagId":"aaad")"),
         "object 2, key \"tagId\": given twice; nothing was imported"},
        {withEntriesFirst(withAGoodChange, 5, "flags", R"("cannotBeHolstered":true)"),
         "object 5, key \"flags.cannotBeHolstered\": given twice; nothing was imported"},
    };
    for (const auto& [text, expected] : unreadable) {
        const fs::path file = install / "bad.json";
        test::writeFile(file, Bytes(text.begin(), text.end()));
        const test::TreeSnapshot before = test::snapshotTree(install / "local");
        const test::ProgramRun run = runTool({"--root", install.root(), "import", file.string()});
        EXPECT_EQ(run.exitCode, 1) << expected;
        EXPECT_NE(run.lastErrorLine().find(expected), std::string::npos) << run.err;
        EXPECT_EQ(test::snapshotTree(install / "local"), before) << expected;
    }
}

// A JSON number is a value however it is written; the field's own reader takes it or refuses it with the
// field's bounds, quoting the number as the file wrote it.
TEST(ToolImport, ANumberOfAnySizeOrFormIsTakenOrRefusedByItsField) {
    const test::InstallFixture install;
    const struct {
        std::string entries; // of the object for aaab (Glass Compass: 3 charges, stone 3.521569, inventory 5)
        std::vector<std::string> said;
        int exitCode = 1;
    } cases[] = {
        {R"("initialCharges": 4.0)", {"initialCharges: 3 -> 4"}, 0},
        {R"("initialCharges": 0.2e1)", {"initialCharges: 3 -> 2"}, 0},
        {R"("initialCharges": 1e400)", {"key \"initialCharges\": ", "65535", "not \"1e400\""}},
        {R"("initialCharges": -1e400)", {"key \"initialCharges\": ", "65535", "not \"-1e400\""}},
        {R"("initialCharges": 99999999999999999999)",
         {"key \"initialCharges\": ", "65535", "not \"99999999999999999999\""}},
        {R"("initialCharges": -3)", {"key \"initialCharges\": ", "65535", "not \"-3\""}},
        {R"("initialCharges": 2.5)", {"key \"initialCharges\": ", "65535", "not \"2.5\""}},
        {R"("effectModifiers": {"stone": 1e2})", {"stone: 3.521569 -> 100"}, 0},
        {R"("effectModifiers": {"stone": 2.5e-1})", {"stone: 3.521569 -> 0.2470588"}, 0},
        {R"("effectModifiers": {"stone": 1e400})", {"key \"stone\": ", "256", "not \"1e400\""}},
        {R"("effectModifiers": {"stone": -1})", {"key \"stone\": ", "256", "not \"-1\""}},
        {R"("effectModifiers": {"stone": 300})", {"key \"stone\": ", "256", "not \"300\""}},
        // A field that is not editable takes its own value, however it is written, and no other.
        {R"("inventory": 5.0)", {"Nothing to change"}, 0},
        {R"("inventory": 5e400)", {"key \"inventory\": not editable; it must stay 5"}},
    };
    // Each case is a dry run, so the artifact keeps its 3 charges and its stone of 3.521569 for
    // the next one. Exit code 1 is the default, so only the accepted numbers give a 0. For 2.5e-1,
    // 0.25 * 255 = 63.75 is cut to 63, and 63/255 prints as 0.2470588.
    for (const auto& c : cases) {
        const fs::path file = install / "numbers.json";
        // The object is put together as text to keep the number as it is spelled: passing it
        // through a Json value would turn 0.2e1 into 2.0, and 1e400 does not fit a double at all.
        const std::string text = R"({"tagId": "aaab", )" + c.entries + "}";
        test::writeFile(file, Bytes(text.begin(), text.end()));
        const test::ProgramRun run =
            runTool({"--root", install.root(), "import", file.string(), "--dry-run"});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.entries << ": " << run.err;
        // What was accepted and what was refused may be printed to different streams, so both are
        // searched together.
        for (const std::string& part : c.said) {
            EXPECT_NE((run.out + run.err).find(part), std::string::npos)
                << c.entries << ": " << run.out << run.err;
        }
    }
}

TEST(ToolImport, ATagIdThatSeveralArtifactsShareIsRefusedWithTheirRows) {
    demo::InstallModel model = demo::demoModel();
    // Row 9 takes the TagId of row 8. An import finds its artifact by TagId alone, so even row 8's
    // own unchanged object is ambiguous and is refused with both rows named.
    model.tags(TagKind::Arti)[9].id = demo::demoTagId(TagKind::Arti, 8);
    const test::InstallFixture install(model);
    const test::ProgramRun run = importJson(install, exported(install)[8]);
    EXPECT_EQ(run.exitCode, 1);
    // The import file is a single object and not an array, so the message says "the object" where
    // an array's element would have its index.
    EXPECT_NE(run.lastErrorLine().find("the object, key \"tagId\": several artifacts "
                                       "have this TagId (#8 aaai Frostpetal Charm, #9 aaai Hollow Crown)"),
              std::string::npos)
        << run.err;
}

// An import file of any size is read: a streaming read holds only a part of it at a time. This one is larger
// than a few hundred MiB, which an export of some 200,000 artifacts passes, and sparse where the file system
// allows (nothing written past its start): it is read up to the first byte that is not JSON.
TEST(ToolImport, AFileOfAnySizeIsRead) {
    const test::InstallFixture install;
    const fs::path file = install / "huge.json";
    test::writeFile(file, {'[', ']'});
    fs::resize_file(file, std::uintmax_t{300} << 20);
    const test::ProgramRun run = runTool({"--root", install.root(), "import", file.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.lastErrorLine(),
              "artifact-tool: " + file.string() + ": not valid JSON at line 1, column 3");
}

#ifndef _WIN32
// POSIX only: a memory limit set by the shell (ulimit).
TEST(ToolImport, RunningOutOfMemoryEndsWithAMessage) {
    if (test::kUnderAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer reserves far more address space at its start than the limit allows";
    }
    // What an import holds of its file is bounded, but not the install it reads: 60,000 loose files (names of
    // one file, made at once) take more than the limit below, as the import reads the catalogue.
    const test::InstallFixture install;
    const fs::path folder = install / "local/artifacts";
    // Whichever file the folder lists first will do, since only the number of names matters. Hard
    // links add directory entries without copying any content.
    const fs::path one = fs::directory_iterator(folder)->path();
    for (int i = 0; i < 60'000; ++i) {
        fs::create_hard_link(one, folder / ("more " + std::to_string(i)));
    }
    // The import file itself is an empty array, so the memory that runs out is not spent on
    // reading it.
    const fs::path file = install / "nothing.json";
    test::writeFile(file, Bytes{'[', ']'});
    // ulimit -v sets RLIMIT_AS in the shell's forked child, which the tool then replaces.
    const test::ProgramRun run =
        test::runProgram("/bin/bash", {"-c", "ulimit -v 65536 && exec \"$0\" --root \"$1\" import \"$2\"",
                                       AE_ARTIFACT_TOOL_PATH, install.root(), file.string()});
    // The limit counts units of 1,024 bytes, so 65536 leaves 64 MiB of address space. Running out
    // must end as an ordinary failure with a message and not as a crash.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.lastErrorLine(), "artifact-tool: out of memory while running import") << run.err;
}
#endif

#ifndef _WIN32
// POSIX only: a memory limit set by the shell (ulimit).
TEST(ToolImport, WhitespaceLongStringsAndLongNumbersAreReadInBoundedMemory) {
    if (test::kUnderAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer reserves far more address space at its start than the limit allows";
    }
    const test::InstallFixture install;
    // The export is a separate run without the memory limit; only the imports below go through the
    // shell that sets it.
    const Json all = exported(install);
    Json changed = all[1];
    // The change sits in the second object, after the long whitespace, so a saved Glass Compass
    // shows that the reader got past all of it.
    changed["effectModifiers"]["stone"] = "2";
    // Each file is larger than the address space below, which the tool's own start takes most of: a reader
    // that kept what it skipped, or a whole string or number, could not read it.
    constexpr std::size_t kLarge = std::size_t{96} << 20;
    const std::string tagId = "{\"tagId\":\"";
    // The first text has 96 MiB of whitespace, more than the 64 MiB the tool may use, and must
    // import. The others put about 32 MiB into one string, one number or one run of literals, and
    // must be refused by a length limit that quotes at most the beginning.
    const struct {
        const char* what;
        std::string text;
        int exitCode;
        std::string said;
    } cases[] = {
        {"whitespace between the objects",
         "[" + all[0].dump() + "," + std::string(kLarge / 2, ' ') + std::string(kLarge / 2, '\n') +
             changed.dump() + "]",
         0, "Saved local/artifacts/Glass Compass"},
        {"a long string", "[" + tagId + std::string(kLarge / 3, 'a') + "\"}]", 1,
         "object 0, key \"tagId\": a text of more than 2,048 bytes (\"" + std::string(40, 'a') +
             "\xE2\x80\xA6\"), longer than any field holds; nothing was imported"},
        {"a long number", "[{\"tagId\":\"aaab\",\"initialCharges\":1" + std::string(kLarge / 3, '0') + "}]",
         1,
         "object 0, key \"initialCharges\": a number of more than 256 characters (\"1" +
             std::string(39, '0') + "\xE2\x80\xA6\"), longer than any field holds; nothing was imported"},
        {"a long run of literals",
         "[" +
             [] {
                 // Repeats the five bytes of "true," until at least 32 MiB are reached. The
                 // closing "true]" after the lambda follows the last comma, so the array is valid
                 // JSON and only its length can be the reason for the refusal.
                 std::string run;
                 run.reserve(kLarge / 3);
                 while (run.size() < kLarge / 3) {
                     run += "true,";
                 }
                 return run;
             }() +
             "true]",
         1,
         ": more than 1,024 bytes of brackets, commas, colons, true, false and null with no string or number "
         "between them, more than any import file holds; nothing was imported"},
    };
    for (const auto& c : cases) {
        const fs::path file = install / "large.json";
        test::writeFile(file, Bytes(c.text.begin(), c.text.end()));
        // After the command string, bash -c takes its arguments as $0, $1 and $2: the tool, the
        // install and the file. They are quoted so that paths with spaces stay whole. exec puts
        // the tool in the shell's place, so the limit applies to it and the exit code is its own.
        const test::ProgramRun run =
            test::runProgram("/bin/bash", {"-c", "ulimit -v 65536 && exec \"$0\" --root \"$1\" import \"$2\"",
                                           AE_ARTIFACT_TOOL_PATH, install.root(), file.string()});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
        EXPECT_NE((run.out + run.err).find(c.said), std::string::npos)
            << c.what << ": " << run.out << run.err;
        // Removed at once so that the large files do not pile up on the disk.
        fs::remove(file);
    }
}
#endif

// Wherever the tool or import echoes a value, a long one is quoted by its first 40 characters and its size.
TEST(ToolMessages, ALongValueIsQuotedByItsBeginningAndItsSize) {
    const test::InstallFixture install;
    // 99 letters and one two-byte character make 100 characters but 101 bytes; the message must
    // give the size in bytes.
    const std::string value = std::string(99, 'x') + "\xC3\xA9";
    // The three bytes are the UTF-8 ellipsis, which marks the cut after the 40th letter.
    const std::string quoted = "\"" + std::string(40, 'x') + "\xE2\x80\xA6\" (a text of 101 bytes)";
    // Puts the --root option before the given arguments. The vector is taken by value, so the
    // insertion stays in the lambda.
    const auto tool = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--root", install.root()});
        return runTool(arguments);
    };
    const struct {
        const char* what;
        test::ProgramRun run;
        std::string said;
    } cases[] = {
        {"a count", tool({"set", "aaab", "initialCharges=" + value}), "not " + quoted},
        {"a modifier", tool({"set", "aaab", "stone=" + value}), "not " + quoted},
        {"a flag", tool({"set", "aaab", "cannotBeHolstered=" + value}), "not " + quoted},
        {"a reference", tool({"set", "aaab", "collection=" + value}), "TagId or name " + quoted},
        {"a field's name", tool({"set", "aaab", value + "=1"}), "no field is called " + quoted},
        {"no FIELD=VALUE", tool({"set", "aaab", value}), quoted + " is not FIELD=VALUE"},
        {"an artifact", tool({"show", value}), "TagId or name " + quoted},
        {"a tag", tool({"refs", value}), "TagId or name " + quoted},
        {"a kind", tool({"list", "--kind", value}), quoted + " not in"},
        {"a command", tool({value}), "unknown command " + quoted},
        {"a new TagId", tool({"new", "--from", "aaab", "--name", "Copper Compass", "--tag-id", value}),
         "the TagId " + quoted + " is malformed"},
        {"an import's TagId", importJson(install, Json::array({{{"tagId", value}}})),
         "no artifact has the TagId " + quoted},
        {"an import's key", importJson(install, Json::array({{{"tagId", "aaab"}, {value, 1}}})),
         "key " + quoted + ": no such key"},
    };
    // The runs were made while the table was filled; this loop only reads their error output.
    // Besides the expected phrase, it looks for 41 letters in a row, which would mean that the
    // value was also printed somewhere at greater length.
    for (const auto& c : cases) {
        EXPECT_NE(c.run.err.find(c.said), std::string::npos) << c.what << ": " << c.run.err;
        EXPECT_EQ(c.run.err.find(std::string(41, 'x')), std::string::npos) << c.what << ": " << c.run.err;
    }
}

#ifndef _WIN32
// POSIX only: file names with control bytes, which Windows refuses.
TEST(ToolMessages, ControlBytesFromTheInstallOrTheUserAreShownEscaped) {
    demo::InstallModel model = demo::demoModel();
    // The byte 0x1B starts a terminal control sequence, and this one switches to red text. Printed
    // raw, a file's name could change the user's terminal.
    const std::string name = "Bell\x1B[31m";
    model.looseFiles.push_back(
        {"local/artifacts/" + name, test::looseFile(TagKind::Arti, name, TagId::fromText("bell"))});
    const test::InstallFixture install(model);
    // Edits the artifact by its TagId, so the control bytes of its name reach the output from the
    // install and not from the command line.
    const auto set = [&](const std::string& edit) {
        return runTool({"--root", install.root(), "set", "bell", edit});
    };
    const auto import = [&](const Json& json) {
        return importJson(install, json);
    };
    const struct {
        const char* what;
        test::ProgramRun run;
        std::string shown;
    } cases[] = {
        {"the path that set wrote", set("vanishesAfterTimePeriod_Seconds=7"),
         "/local/artifacts/Bell\\x1B[31m\n"},
        {"a flag's value", set("cannotBeHolstered=\x07"), "not \"\\x07\""},
        {"a field's name", set("col\x1Bour=1"), "no field is called \"col\\x1Bour\""},
        {"the artifact that import changes",
         import(Json::array({{{"tagId", "bell"}, {"vanishesAfterTimePeriod_Seconds", 8}}})),
         "Changing #31 bell Bell\\x1B[31m:\n"},
        {"the file that import saved",
         import(Json::array({{{"tagId", "bell"}, {"vanishesAfterTimePeriod_Seconds", 9}}})),
         "Saved local/artifacts/Bell\\x1B[31m\n"},
        {"an import key", import({{"tagId", "bell"}, {"col\x1Bour", 1}}), "key \"col\\x1Bour\": no such key"},
        {"a reference in an import", import({{"tagId", "bell"}, {"references", {{"collection", "\x1B[2J"}}}}),
         "no collection has the TagId or name \"\\x1B[2J\""},
    };
    // The table's runs happened in order on one install, setting the same field to 7, 8 and 9, so
    // each was a real change and not "Nothing to change". Both streams are joined, as successes
    // and refusals are checked alike.
    for (const auto& c : cases) {
        const std::string said = c.run.out + c.run.err;
        EXPECT_NE(said.find(c.shown), std::string::npos) << c.what << ": " << said;
        // The expected piece shows one escaped place; this covers the rest of what the run
        // printed.
        EXPECT_FALSE(hasControlBytes(said)) << c.what << ": " << said;
    }
}
#endif

#ifndef _WIN32
// POSIX only: a file-size limit (RLIMIT_FSIZE) set by the shell.
TEST(ToolImport, AFailedSaveStopsTheImportAndSaysWhatWasSaved) {
    // Objects are saved in the order of the import file: row 1 must succeed first, so that there
    // is something to report as saved when row 31 fails.
    const test::InstallFixture install;
    Json all = exported(install);
    Json changes = Json::array({all[1], all[31]});
    changes[0]["effectModifiers"]["stone"] = "2";
    changes[1]["effectModifiers"]["stone"] = "2";
    // The second save must write the loose file's 232 bytes and its 2000 bytes past them, which the size
    // limit of the shell below does not allow.
    const fs::path loose = install / "local/artifacts/Lantern of Small Hours";
    Bytes longer = test::readFile(loose);
    // Adds 2,000 bytes after the file's own 232. The shell's ulimit -f 1 allows 1,024 bytes a
    // file, so a save that keeps these 2,232 bytes must fail.
    longer.resize(longer.size() + 2000, 0x42);
    test::writeFile(loose, longer);
    const fs::path file = install / "import.json";
    const std::string text = changes.dump();
    // The import file is written by the test itself, before the shell sets the limit, so its size
    // is not restricted.
    test::writeFile(file, Bytes(text.begin(), text.end()));
    const test::ProgramRun run =
        test::runProgram("/bin/bash", {"-c", "ulimit -f 1 && exec \"$0\" --root \"$1\" import \"$2\"",
                                       AE_ARTIFACT_TOOL_PATH, install.root(), file.string()});
    // A write past the size limit raises SIGXFSZ, which by default ends the process. The tool must
    // outlive it to report both what was saved and what was not.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.lastErrorLine().find("saved: local/artifacts/Glass Compass"), std::string::npos) << run.err;
    EXPECT_NE(run.lastErrorLine().find("not saved: #31"), std::string::npos) << run.err;
    // The loose file must keep its old bytes in full: a failed save may not leave it cut short or
    // half written.
    EXPECT_EQ(test::readFile(loose), longer);
}
#endif

// Row 3 has both an archive copy and a loose file, which is what a diff needs. A field that is
// equal in both, here stone, must not be listed.
TEST(ToolDiff, ListsWhatTheLooseFileChanged) {
    const test::InstallFixture install;
    const test::ProgramRun run = runTool({"--root", install.root(), "diff", "aaad"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("name: Mossbound Tome -> Mossbound Tome (revised)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("initialCharges: 9 -> 4"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("stone:"), std::string::npos);

    // With only one of the two copies there is nothing to compare, so both of these runs fail.
    EXPECT_EQ(runTool({"--root", install.root(), "diff", "#0"}).exitCode, 1);  // an archive artifact
    EXPECT_EQ(runTool({"--root", install.root(), "diff", "#31"}).exitCode, 1); // loose, but no archive copy
}

TEST(ToolDiff, JsonHoldsWhatTheTextSays) {
    const test::InstallFixture install;
    // Two bytes that no field shows, and one of the header besides the name.
    Bytes loose = test::readFile(install / "local/artifacts/Mossbound Tome (revised)");
    // Offsets from 64 on lie in the definition, and offset 60 lies in the header before it. XOR
    // with 0xFF changes a byte whatever its value was, so the counts must come out as exactly 2
    // and 1.
    loose[64 + 100] ^= 0xFF;
    loose[64 + 101] ^= 0xFF;
    loose[60] ^= 0xFF;
    test::writeFile(install / "local/artifacts/Mossbound Tome (revised)", loose);
    const test::ProgramRun text = runTool({"--root", install.root(), "diff", "aaad"});
    const test::ProgramRun run = runTool({"--root", install.root(), "diff", "aaad", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json diff = Json::parse(run.out);
    EXPECT_EQ(diff["row"], 3);
    EXPECT_EQ(diff["tagId"], "aaad");
    EXPECT_EQ(diff["path"], "local/artifacts/Mossbound Tome (revised)");
    EXPECT_EQ(diff["name"]["archive"], "Mossbound Tome");
    EXPECT_EQ(diff["name"]["loose"], "Mossbound Tome (revised)");
    EXPECT_EQ(diff["otherDefinitionBytes"], 2);
    EXPECT_EQ(diff["otherHeaderBytes"], 1);
    EXPECT_EQ(diff["identical"], false);
    // One object a field line of the text, named by the key that set and import take.
    const std::vector<std::string> lines = test::lines(text.out);
    // The field lines stand between the title and name lines at the start and the two byte counts
    // at the end. That makes four extra lines, and field i is found at lines[i + 2].
    ASSERT_EQ(diff["fields"].size() + 4, lines.size()) << text.out; // the title, the name, two byte counts
    for (std::size_t i = 0; i < diff["fields"].size(); ++i) {
        const Json& field = diff["fields"][i];
        // The text shows a key without its group: flags.overridesOwnerAttack becomes
        // overridesOwnerAttack. For a key without a dot, such as initialCharges, find returns
        // npos, and npos + 1 wraps to 0, so the whole key is kept.
        const std::string key = field["field"];
        EXPECT_EQ("  " + key.substr(key.find('.') + 1) + ": " + field["archive"].get<std::string>() + " -> " +
                      field["loose"].get<std::string>(),
                  lines[i + 2]);
    }
    // The first and last entries fix the order of the fields: flags at the front, effect modifiers
    // at the end.
    EXPECT_EQ(diff["fields"][0]["field"], "flags.overridesOwnerAttack");
    EXPECT_EQ(diff["fields"][0]["archive"], "off");
    EXPECT_EQ(diff["fields"][0]["loose"], "on");
    EXPECT_EQ(diff["fields"].back()["field"], "effectModifiers.slashingDamage");
}

TEST(ToolRevert, RemovesTheLooseFileOnlyWhenConfirmed) {
    const test::InstallFixture install;
    const fs::path loose = install / "local/artifacts/Mossbound Tome (revised)";
    // Without --yes the command only says what would happen, ends with 2, and leaves the file in
    // place.
    const test::ProgramRun unconfirmed = runTool({"--root", install.root(), "revert", "#3"});
    EXPECT_EQ(unconfirmed.exitCode, 2);
    EXPECT_NE(unconfirmed.out.find("the archive copy of the artifact shows again"), std::string::npos);
    EXPECT_TRUE(fs::exists(loose));

    const test::ProgramRun confirmed = runTool({"--root", install.root(), "revert", "#3", "--yes"});
    EXPECT_EQ(confirmed.exitCode, 0) << confirmed.err;
    EXPECT_FALSE(fs::exists(loose));
    // With the loose file gone, row 3 is still in the list, now as an archive artifact under the
    // archive's name.
    EXPECT_NE(runTool({"--root", install.root(), "list"}).out.find("   3  aaad  archive   Mossbound Tome\n"),
              std::string::npos);
    EXPECT_EQ(runTool({"--root", install.root(), "revert", "#3", "--yes"}).exitCode,
              1); // now an archive artifact

    // This artifact has no archive copy, so reverting it would take it off the list. The run is
    // not confirmed, so its loose file stays for the next step.
    const test::ProgramRun added = runTool({"--root", install.root(), "revert", "anew"});
    EXPECT_NE(added.out.find("leaves the list"), std::string::npos);

    // A second loose file with the same TagId changes the answer: the artifact would not
    // disappear, because this file would be used in its place. The message must name that file.
    test::writeFile(install / "local/artifacts/A Older Lantern",
                    test::looseFile(TagKind::Arti, "Older", TagId::fromText("anew")));
    const test::ProgramRun shadowing = runTool({"--root", install.root(), "revert", "anew"});
    EXPECT_NE(
        shadowing.out.find("local/artifacts/A Older Lantern, which has the same TagId, takes its place"),
        std::string::npos)
        << shadowing.out;
}

TEST(ToolCheck, TheDemoPassesAndADamagedInstallIsReported) {
    // The undamaged demo is the control: without it, a check that always reported problems would
    // pass the rest of this test.
    const test::InstallFixture clean;
    const test::ProgramRun passed = runTool({"--root", clean.root(), "check"});
    EXPECT_EQ(passed.exitCode, 0) << passed.out;
    EXPECT_NE(passed.out.find("No problems found."), std::string::npos);

    // The damage put into the model is a TagId shared by rows 8 and 9, a projectile that refers to
    // no tag, a folder among the files, a file of 20 bytes, and a second loose file for the TagId
    // "anew". The cut file that follows makes the sixth problem.
    demo::InstallModel model = demo::demoModel();
    model.tags(TagKind::Arti)[9].id = demo::demoTagId(TagKind::Arti, 8);
    demo::ArtifactValues values;
    values.projectile = TagId::fromText("gone");
    model.tags(TagKind::Arti)[2].data = demo::artifactDefinition(values);
    model.folders.push_back("local/artifacts/a folder");
    model.looseFiles.push_back({"local/artifacts/short", Bytes(20, 1)});
    model.looseFiles.push_back({"local/artifacts/A Older Lantern",
                                test::looseFile(TagKind::Arti, "Older", TagId::fromText("anew"))});
    const test::InstallFixture damaged(model);
    // Cut only after the fixture has written it. At 200 of its 232 bytes the file is still long
    // enough to be listed with its row and name, but not to be loaded.
    fs::resize_file(damaged / "local/artifacts/Lantern of Small Hours", 200);
    const test::ProgramRun run = runTool({"--root", damaged.root(), "check"});
    EXPECT_EQ(run.exitCode, 1);
    for (const char* part :
         {"local/artifacts/a folder: skipped (a folder, not a file)",
          "local/artifacts/short: skipped (shorter than the 44 bytes",
          "local/artifacts/A Older Lantern: never used", "#31 anew Lantern of Small Hours: cannot be loaded",
          "#2 aaac Tidecaller Horn: projectile refers to gone",
          "2 artifacts with the TagId aaai: #8 aaai Frostpetal Charm, #9 aaai Hollow Crown",
          "6 problems found."}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
    }

    // The same problems as JSON objects, each with the line that the text gives it.
    const test::ProgramRun json = runTool({"--root", damaged.root(), "check", "--json"});
    EXPECT_EQ(json.exitCode, 1);
    const Json problems = Json::parse(json.out);
    const std::vector<std::string> lines = test::lines(run.out);
    // The text has one line for each problem and then the count, which the JSON leaves out.
    ASSERT_EQ(problems.size() + 1, lines.size()); // and the count
    std::vector<std::string> types;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i]["message"], lines[i]);
        types.push_back(problems[i]["type"]);
    }
    // The order is part of what is checked: entries skipped while the folder was read, then the
    // unused loose file, then rows 2 and 31, and the shared TagId last.
    EXPECT_EQ(types, (std::vector<std::string>{"catalogue", "catalogue", "shadowedLooseFile",
                                               "unknownReference", "unloadable", "sharedTagId"}));
    // A skipped entry never became an artifact, so it has a path and a null row. The bad reference
    // is the other way round: it belongs to row 2 and names no file.
    EXPECT_EQ(problems[0]["path"], "local/artifacts/a folder");
    EXPECT_TRUE(problems[0]["row"].is_null());
    EXPECT_EQ(problems[3]["row"], 2);
    EXPECT_TRUE(problems[3]["path"].is_null());
    const test::ProgramRun healthy = runTool({"--root", clean.root(), "check", "--json"});
    EXPECT_EQ(healthy.exitCode, 0);
    // A healthy install gives an empty array and not the sentence of the text form, so a program
    // can parse the output in either case.
    EXPECT_EQ(Json::parse(healthy.out), Json::array());
}

} // namespace
} // namespace ae
