// Reading damaged installs: archives cut short, and kind folders that hold what is not a loose file.
#include "FaultHelpers.h"
#include "artifact/ArtifactForm.h"
#include "artifact/DefinitionLayout.h"
#include "catalogue/Tags.h"
#include "install/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::contains;
using test::InstallFixture;

// The catalogue reads a loose file as far as the end of its TagId.
constexpr std::size_t kCatalogueReadsOfALooseFile = 44;

// Where an archive is cut short, as the size it is cut to.
struct Cut {
    // Completes the sentence "ARCHIVE cut ..." in the trace.
    std::string what;
    std::string archive; // its file name in "tags"
    // Also the offset of the first byte that is lost.
    std::uint64_t size;
};

// Takes the offsets from an undamaged catalogue: three cuts at each kind's header table, then two
// in the artifact data, which cost definitions and not artifact blocks.
std::vector<Cut> cutsOfTheDemo(const Tags& whole) {
    const Globals layout = whole.globals();
    std::vector<Cut> cuts;
    for (TagKind kind : kAllTagKinds) {
        const std::string table = std::string(kindNoun(kind)) + " header table";
        const std::string archive = Globals::archiveName(kind);
        const std::uint64_t start = layout.headerStart(kind);
        const std::uint64_t length = layout.headerLength(kind);
        // Rounded down: for the 31 artifact blocks this is block 15, counted from 0.
        const std::uint64_t middleBlock = length / Globals::kHeaderBlockSize / 2;
        cuts.push_back({"where the " + table + " begins", archive, start});
        // 30 bytes into the block, so blocks 0 to 14 are whole and block 15 is lost with all that
        // follow.
        cuts.push_back({"inside block " + std::to_string(middleBlock) + " of the " + table, archive,
                        start + Globals::kHeaderBlockSize * middleBlock + 30});
        // A single missing byte costs the whole last block, which leaves 30 of the 31 artifact
        // blocks.
        cuts.push_back({"one byte before the end of the " + table, archive, start + length - 1});
    }
    cuts.push_back(
        {"where the artifact data begins", "small install", whole.entry(TagKind::Arti, 0).position});
    // Leaves artifact 5 with 100 of its definition's 168 bytes.
    cuts.push_back(
        {"inside the data of artifact 5", "small install", whole.entry(TagKind::Arti, 5).position + 100});
    return cuts;
}

// How many blocks of the kind's table the cut archive still holds whole.
std::size_t blocksLeft(TagKind kind, const Cut& cut, const Globals& layout) {
    const std::size_t all = layout.headerLength(kind) / Globals::kHeaderBlockSize;
    const std::uint64_t start = layout.headerStart(kind);
    // A cut in one archive leaves the tables in the others complete.
    if (cut.archive != Globals::archiveName(kind)) {
        return all;
    }
    // The comparison comes first because the sizes are unsigned and the subtraction would wrap
    // around. The division drops a block that is only partly there, and the minimum applies when
    // the cut lies behind the table.
    return cut.size <= start ? 0 : std::min<std::size_t>(all, (cut.size - start) / Globals::kHeaderBlockSize);
}

// The entries that came from archive blocks, including those a loose file replaced.
std::size_t archiveEntries(const Tags& tags, TagKind kind) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < tags.entries(kind).size(); ++i) {
        // A loose file that replaced an archive entry still stands for one archive block. A loose
        // file with a TagId of its own replaced nothing and is left out.
        count += !tags.entry(kind, i).isLocal() || tags.replacedArchiveEntry(kind, i) != nullptr ? 1u : 0u;
    }
    return count;
}

// Why the artifact at `row` cannot be loaded from the cut archive, or an empty text when it can.
std::string loadFailure(const Tags& tags, std::size_t row, const Cut& cut) {
    const TagEntry& entry = tags.entry(TagKind::Arti, row);
    // An artifact still loads if it has a loose file, if another archive was cut, or if its
    // definition ends at or before the cut.
    if (entry.isLocal() || cut.archive != "small install" || entry.position + kDefinitionSize <= cut.size) {
        return {};
    }
    // Zero for an artifact that starts at or behind the cut, where the unsigned difference would
    // wrap around. For the cut inside artifact 5 it is 100.
    const std::uint64_t held = cut.size > entry.position ? cut.size - entry.position : 0;
    // Must match the tool's wording to the letter, as the test compares it with the whole last
    // error line.
    return tags.globals().SMALL_INSTALL_PATH() + ": the artifact definition at offset " +
           std::to_string(entry.position) + " needs 168 bytes, but the file holds only " +
           std::to_string(held) + " there";
}

// Counts line ends, so a last line without one would not be counted.
std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The first line of `text` that begins with `prefix`, or an empty text.
std::string lineStartingWith(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix)) {
            return line;
        }
    }
    return {};
}

// Derives from each cut what should be left and which errors should appear, then holds the
// catalogue and the commands list, check, show and export to it. Every cut gets an install of its
// own.
TEST(ArchivesCutShort, TheCatalogueKeepsTheWholeBlocksAndTheToolSaysWhatIsMissing) {
    // The fixture is a temporary that ends with this statement, so `whole` serves for its offsets
    // and TagIds and not for loading artifacts.
    const Tags whole = InstallFixture().readCatalogue();
    for (const Cut& cut : cutsOfTheDemo(whole)) {
        SCOPED_TRACE(cut.archive + " cut " + cut.what + ", to " + std::to_string(cut.size) + " bytes");
        const InstallFixture install;
        fs::resize_file(install / ("tags/" + cut.archive), cut.size);
        // Taken after the cut, so that the comparison at the end shows only what the reads and
        // commands changed.
        const test::TreeSnapshot before = test::snapshotTree(install / "");
        const Globals globals = install.globals();

        // Must exist before the catalogue is read, or the problems logged on the way would be
        // missed.
        test::LogCapture log;
        const Tags tags = install.readCatalogue();
        std::vector<std::string> expectedProblems;
        for (TagKind kind : kAllTagKinds) {
            const std::size_t left = blocksLeft(kind, cut, globals);
            const std::size_t all = globals.headerLength(kind) / Globals::kHeaderBlockSize;
            EXPECT_EQ(archiveEntries(tags, kind), left) << kindNoun(kind);
            for (std::size_t i = 0; i < left; ++i) {
                // The blocks that are left keep their rows, so an artifact's number means the same
                // as in the whole install.
                ASSERT_EQ(tags.entry(kind, i).tagId, whole.entry(kind, i).tagId)
                    << kindNoun(kind) << " " << i;
            }
            const std::string table = std::string(kindNoun(kind)) + " header table";
            if (left == all) {
                continue;
            }
            // Gathered in the order of kAllTagKinds, and the comparison below demands the same
            // order from the catalogue. A cut exactly at the table's start counts as ending before
            // it, not inside it.
            expectedProblems.push_back(
                globals.archivePath(kind) + ": " +
                (cut.size <= globals.headerStart(kind)
                     ? "ends before the " + table + " at byte " + std::to_string(globals.headerStart(kind)) +
                           ": it holds none of its " + std::to_string(all) + " blocks"
                     : "ends inside the " + table + ": it holds " + std::to_string(left) + " of its " +
                           std::to_string(all) + " blocks"));
        }
        std::vector<std::string> problems;
        for (const CatalogueProblem& problem : tags.problems()) {
            problems.push_back(problem.describe());
            EXPECT_TRUE(log.contains(problem.describe()));
        }
        EXPECT_EQ(problems, expectedProblems);

        const std::size_t rows = tags.entries(TagKind::Arti).size();
        std::vector<std::string> loadFailures;
        for (std::size_t row = 0; row < rows; ++row) {
            loadFailures.push_back(loadFailure(tags, row, cut));
        }
        const auto failing = [&](const std::string& failure) {
            return !failure.empty();
        };
        // Equal to `rows` when every artifact loads, which is tested before it is used as an
        // index.
        const auto firstFailing = static_cast<std::size_t>(
            std::find_if(loadFailures.begin(), loadFailures.end(), failing) - loadFailures.begin());
        const auto firstLoading = static_cast<std::size_t>(
            std::find_if_not(loadFailures.begin(), loadFailures.end(), failing) - loadFailures.begin());
        // Guards the index for the show command below.
        ASSERT_LT(firstLoading, rows) << "the loose artifacts always load";

        // list shows what the catalogue holds and leaves the problems to the log.
        const test::ProgramRun list = test::toolOn(install, {"list"});
        // A damaged archive does not make list fail: it shows the rows that are left.
        EXPECT_EQ(list.exitCode, 0) << list.err;
        EXPECT_EQ(lineCount(list.out), rows);
        for (const CatalogueProblem& problem : tags.problems()) {
            EXPECT_TRUE(contains(list.err, problem.describe())) << list.err;
        }

        // check reports each problem and each artifact that cannot be loaded.
        const test::ProgramRun check = test::toolOn(install, {"check"});
        // Holds for every cut, as each costs at least a header block or an artifact's data.
        EXPECT_EQ(check.exitCode, 1) << check.out;
        for (const CatalogueProblem& problem : tags.problems()) {
            // Put together from its parts because check gives the path relative to the root,
            // whereas describe() gives it in full.
            EXPECT_TRUE(contains(check.out, globals.relativeToRoot(problem.path) + ": " + problem.reason))
                << check.out;
        }
        for (std::size_t row = 0; row < rows; ++row) {
            // Compares two yes-or-no answers, so it also demands that rows which load have no such
            // text: their failure is empty and the search is for ": cannot be loaded: " alone. The
            // space after the number keeps "#1" from finding the line of "#10".
            EXPECT_EQ(contains(lineStartingWith(check.out, "#" + std::to_string(row) + " "),
                               ": cannot be loaded: " + loadFailures[row]),
                      failing(loadFailures[row]))
                << row << "\n"
                << check.out;
        }

        // show and export load artifacts: one that lies beyond the cut fails with its offset and byte count.
        const test::ProgramRun shown = test::toolOn(install, {"show", "#" + std::to_string(firstLoading)});
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        const test::ProgramRun exported = test::toolOn(install, {"export"});
        // Cuts that cost only header blocks leave every remaining artifact loadable, and export
        // must then succeed with one object for each row.
        if (firstFailing < rows) {
            const test::ProgramRun failed =
                test::toolOn(install, {"show", "#" + std::to_string(firstFailing)});
            EXPECT_EQ(failed.exitCode, 1);
            EXPECT_EQ(failed.lastErrorLine(), "artifact-tool: " + loadFailures[firstFailing]);
            EXPECT_EQ(exported.exitCode, 1);
            // Export gives up with an error that names the first row it cannot load.
            EXPECT_TRUE(contains(exported.lastErrorLine(), "#" + std::to_string(firstFailing) + " "));
            EXPECT_TRUE(
                contains(exported.lastErrorLine(), "cannot be exported: " + loadFailures[firstFailing]))
                << exported.err;
        } else {
            EXPECT_EQ(exported.exitCode, 0) << exported.err;
            EXPECT_EQ(nlohmann::json::parse(exported.out).size(), rows);
        }
        EXPECT_EQ(test::snapshotTree(install / ""), before) << "something was written";
    }
}

std::string threeDigits(std::size_t number) {
    // Room for the three digits and the final zero. The padding matters: it makes every TagId
    // built from it four characters long, "l007" as well as "l123".
    char text[8];
    std::snprintf(text, sizeof text, "%03zu", number);
    return text;
}

// The loose file of `length` bytes: the first bytes of a whole one, with a TagId of its own ("l044").
std::string lengthName(std::size_t length) {
    return "len " + threeDigits(length);
}
TagId lengthTagId(std::size_t length) {
    return TagId::fromText("l" + threeDigits(length));
}

// Fills the artifact folder with a file of every length up to one byte more than a whole one, and
// with a folder, a pipe and two broken links. Whatever might wait on the pipe runs in a child with
// a time limit, so a read that blocks fails the test and does not hang it.
TEST(KindFolders, WhatIsNotALooseFileIsSkippedAndShortFilesFailToOpenWithoutBlocking) {
    // One byte more than a whole file, to show that surplus bytes do not keep a file from loading.
    constexpr std::size_t kLongest = kLooseArtifactFileSize + 1;
    demo::InstallModel model = demo::demoModel();
    for (std::size_t length = 0; length <= kLongest; ++length) {
        Bytes contents = test::looseFile(TagKind::Arti, "Len " + threeDigits(length), lengthTagId(length));
        // Cuts the whole file down to `length`. Only the longest grows, by one byte of 0x33.
        contents.resize(length, 0x33);
        model.looseFiles.push_back({"local/artifacts/" + lengthName(length), contents});
    }
    model.folders.push_back("local/artifacts/a folder");
    const InstallFixture install(model);
    const Globals globals = install.globals();
    const std::string folder = globals.LOCAL() + "/artifacts/";
    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(mkfifo((folder + "a pipe").c_str(), 0600), 0);
    fs::create_symlink("nowhere", folder + "a dangling link");
    // A link to itself, which the system refuses to follow with "Too many levels of symbolic
    // links".
    fs::create_symlink("a loop", folder + "a loop");
    // Taken once the pipe and the links are in place, so that they belong to the expected state.
    const test::TreeSnapshot before = test::snapshotTree(install / "");

    // Every child is killed should it wait on the pipe; the reads in this process come after.
    const test::ProgramRun list = test::toolOn(install, {"list"});
    ASSERT_FALSE(list.timedOut);
    EXPECT_EQ(list.exitCode, 0) << list.err;
    const test::ProgramRun check = test::toolOn(install, {"check"});
    ASSERT_FALSE(check.timedOut);
    EXPECT_EQ(check.exitCode, 1);
    const test::ProgramRun importPipe = test::toolOn(install, {"import", folder + "a pipe"});
    ASSERT_FALSE(importPipe.timedOut);
    EXPECT_EQ(importPipe.exitCode, 1);
    EXPECT_EQ(importPipe.lastErrorLine(), "artifact-tool: " + folder + "a pipe: a named pipe, not a file");

    for (const auto& [name, reason] : std::vector<std::pair<std::string, std::string>>{
             {"a folder", "a folder, not a file"},
             {"a pipe", "a named pipe, not a file"},
             {"a dangling link", "a link to something that does not exist"},
             {"a loop", "cannot be opened: Too many levels of symbolic links"}}) {
        EXPECT_TRUE(contains(check.out, "local/artifacts/" + name + ": skipped (" + reason + ")\n")) << name;
        // The line end makes this match a full path at the end of a line and not the start of a
        // longer name.
        EXPECT_FALSE(contains(list.out, "local/artifacts/" + name + "\n")) << name;
    }

    // The show of every listed length, in a child that is killed should it block.
    const test::ChildRun shows = test::runInChild(
        [&] {
            // The tool runs inside the child here, so its log would otherwise go to the sink
            // inherited from the test.
            Log::setSink([](std::string_view) {});
            std::string results;
            // Shorter files are not in the catalogue, so no TagId would find them.
            for (std::size_t length = kCatalogueReadsOfALooseFile; length <= kLongest; ++length) {
                const test::ToolResult shown =
                    test::runToolHere({"--root", install.root(), "show", lengthTagId(length).chars()});
                // One line for each length, with exit code, tab and last error line. The child can
                // hand back only text, and the parent reads the lines in the same order.
                results += std::to_string(shown.exitCode) + "\t" + shown.lastErrorLine + "\n";
            }
            return results;
        },
        test::kToolTimeLimit);
    ASSERT_TRUE(shows.finished) << (shows.timedOut ? "show blocked" : "show crashed");
    std::istringstream showResults(shows.result);

    for (std::size_t length = 0; length <= kLongest; ++length) {
        SCOPED_TRACE(lengthName(length));
        const std::string path = folder + lengthName(length);
        // These lengths have no line in the results of show, so the loop must go on before it
        // reads one, or all later lengths would be compared with the wrong line.
        if (length < kCatalogueReadsOfALooseFile) {
            EXPECT_TRUE(contains(check.out, "local/artifacts/" + lengthName(length) +
                                                ": skipped (shorter than the 44 bytes of a tag header: " +
                                                std::to_string(length) + " bytes)\n"));
            EXPECT_FALSE(contains(list.out, "local/artifacts/" + lengthName(length) + "\n"));
            continue;
        }
        EXPECT_TRUE(contains(list.out, "  local/artifacts/" + lengthName(length) + "\n"));
        std::string line;
        ASSERT_TRUE(std::getline(showResults, line));
        const bool whole = length >= kLooseArtifactFileSize;
        // The header is read first, then the definition. A file of 50 bytes fails in the header
        // with 50 there, one of 64 in the definition with 0 there, and one of 100 in the
        // definition with 36 there.
        const std::string failure =
            length < kTagHeaderSize
                ? path + ": the tag header at offset 0 needs 64 bytes, but the file holds only " +
                      std::to_string(length) + " there"
                : path + ": the artifact definition at offset 64 needs 168 bytes, but the file holds only " +
                      std::to_string(length - kTagHeaderSize) + " there";
        EXPECT_EQ(line, whole ? "0\t" : "1\tartifact-tool: " + failure);
        // For a whole file `failure` is a text that must not appear, so the two sides agree only
        // if check is silent about it.
        EXPECT_EQ(contains(check.out, "cannot be loaded: " + failure + "\n"), !whole);
    }

    // A loose file that became a pipe after the catalogue was read: the load refuses it at once.
    const std::shared_ptr<Tags> tags = std::make_shared<Tags>(globals);
    {
        // Keeps the messages about the skipped files out of the test's output while the headers
        // are read.
        test::LogCapture quiet;
        tags->ReadTagHeaders();
    }
    // A changed copy: the catalogue itself keeps the path it read, while the load is given an
    // entry that leads to the pipe.
    TagEntry becamePipe = tags->entry(TagKind::Arti, 31);
    becamePipe.lengthOrPath = folder + "a pipe";
    const test::ChildRun load = test::runInChild(
        [&] {
            // Yields text either way, since the form itself cannot cross from the child to the
            // parent.
            const Result<ArtifactForm> form = ArtifactForm::load({becamePipe, 31}, tags, globals);
            return form ? std::string("loaded") : form.error().message;
        },
        test::kToolTimeLimit);
    ASSERT_TRUE(load.finished) << (load.timedOut ? "the load blocked" : "the load crashed");
    EXPECT_EQ(load.result, folder + "a pipe: a named pipe, not a file");

    // Covers everything above, including the runs in children: no command and no load may have
    // changed the install.
    EXPECT_EQ(test::snapshotTree(install / ""), before) << "something was written";
}

} // namespace
} // namespace ae
