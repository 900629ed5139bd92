// revert run in this process, with its question answered from a stream: what each answer does to the loose
// file, and a file that another program rewrites while the question waits.
#include "FaultHelpers.h"
#include "cli/ReviewCommands.h"
#include "support/DemoRows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>
#include <utility>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::contains;

using test::kMossboundTomeFile;

// Gives `answer` to the first read, after `meanwhile` has run: what another program does while the person
// at the terminal thinks.
class AnswerAfter : public std::streambuf {
public:
    AnswerAfter(std::string answer, std::function<void()> meanwhile)
        : answer_(std::move(answer)), meanwhile_(std::move(meanwhile)) {}

protected:
    // The get area starts out empty, so the first read lands here. An emptied meanwhile_ marks the
    // answer as already given, and later reads get the end of input.
    int_type underflow() override {
        if (!meanwhile_) {
            return traits_type::eof();
        }
        // The exchange clears meanwhile_ before the call runs, so the callback happens once even
        // if the stream is read again.
        std::exchange(meanwhile_, nullptr)();
        // The get area points straight into answer_, which must stay unchanged while the stream is
        // read.
        setg(answer_.data(), answer_.data(), answer_.data() + answer_.size());
        // to_int_type keeps a byte such as 0xFF from being taken for eof; an empty answer has no
        // front() and is reported as end of input.
        return answer_.empty() ? traits_type::eof() : traits_type::to_int_type(answer_.front());
    }

private:
    std::string answer_;
    std::function<void()> meanwhile_;
};

struct RevertRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Fresh output streams for each call let a test check what this run alone printed.
RevertRun revert(const test::InstallFixture& install, const std::string& artifact, bool yes,
                 std::istream& answers) {
    std::ostringstream out;
    std::ostringstream err;
    RevertRun run;
    run.exitCode = runRevert(install.globals(), RevertOptions{artifact, yes}, {out, err, &answers, true});
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(RevertQuestion, OnlyAYesRemovesTheLooseFile) {
    struct Case {
        const char* answers;
        bool removed;
    };
    // The empty string is input that ends without an answer; it counts as a no, and a no still
    // exits with 0.
    const Case cases[] = {{"y\n", true}, {"yes\n", true}, {"n\n", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("answers " + testing::PrintToString(std::string(c.answers)));
        // Each case needs its own install, since a yes removes the file that the next case starts
        // from.
        const test::InstallFixture install;
        const fs::path loose = install / kMossboundTomeFile;
        const Bytes before = test::readFile(loose);
        std::istringstream answers(c.answers);
        const RevertRun run = revert(install, "#3", false, answers);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(contains(run.out, "the archive copy of the artifact shows again.\nRemove it? [y/N] "))
            << run.out;
        EXPECT_EQ(fs::exists(loose), !c.removed);
        if (c.removed) {
            EXPECT_TRUE(contains(run.out, std::string("Removed ") + kMossboundTomeFile + "\n")) << run.out;
        } else {
            EXPECT_TRUE(contains(run.out, "Nothing removed.\n")) << run.out;
            EXPECT_EQ(test::readFile(loose), before);
        }
    }
}

TEST(RevertQuestion, AFileRewrittenWhileTheQuestionWaitsIsKept) {
    const test::InstallFixture install;
    const fs::path loose = install / kMossboundTomeFile;
    Bytes rewritten = test::readFile(loose);
    // XOR with 0xFF flips all eight bits, so the byte surely differs while the file keeps its
    // length; a comparison of sizes alone would miss this change.
    rewritten[100] ^= 0xFF; // a byte of the definition, the TagId kept
    AnswerAfter answer("y\n", [&] { test::writeFile(loose, rewritten); });
    std::istream answers(&answer);
    const RevertRun run = revert(install, "#3", false, answers);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(contains(run.err, "; nothing removed")) << run.err;
    // The capital R matters: the refusal itself ends in "nothing removed".
    EXPECT_FALSE(contains(run.out, "Removed ")) << run.out;
    ASSERT_TRUE(fs::exists(loose));
    EXPECT_EQ(test::readFile(loose), rewritten);
}

// The shift is done in uintmax_t because 8 * kGiB does not fit in 32 bits.
constexpr std::uintmax_t kGiB = std::uintmax_t{1} << 30;

// Writes `bytes` into the file at `path` from `offset`, past its end too (what lies between stays a hole).
void writeAt(const fs::path& path, std::uintmax_t offset, const std::string& bytes) {
    // Opening with in and out together keeps the existing contents, where out alone would truncate
    // them. A missing file is not created, and the flush below then fails.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a write error that the destructor would swallow. The assertion ends
    // only this helper, not the test that called it.
    ASSERT_TRUE(file.flush()) << path;
}

TEST(RevertQuestion, RemovesTheFileOnlyWhenEveryByteIsAsItWasWhenItAsked) {
    using Step = std::function<void(const fs::path&)>;
    const Step nothing = [](const fs::path&) {
    };
    // The tail fills offsets 232 to 331, making the file 332 bytes long.
    const Step longTail = [](const fs::path& loose) {
        writeAt(loose, 232, std::string(100, '\x11'));
    };
    const Step sparseTail = [](const fs::path& loose) {
        fs::resize_file(loose, 8 * kGiB + 232);
    };
    struct Case {
        const char* what;
        // Runs before revert starts, so the tool loads the file with this tail already in place.
        Step before;    // the file as the question is asked
        Step meanwhile; // what another program does while the question waits
        bool removed;
    };
    // Appending "more" grows the file from 232 to 236 bytes, and cutting the tail shrinks it from
    // 332 to 232. Writing at 300, or at 4 GiB in the sparse tail, changes one byte and leaves the
    // size alone, so those two cases need the tail's contents compared.
    const Case cases[] = {
        {"bytes appended", nothing, [](const fs::path& loose) { writeAt(loose, 232, "more"); }, false},
        {"a byte of the tail rewritten", longTail, [](const fs::path& loose) { writeAt(loose, 300, "\x22"); },
         false},
        {"the tail cut off", longTail, [](const fs::path& loose) { fs::resize_file(loose, 232); }, false},
        {"a byte written into a sparse tail of 8 GiB", sparseTail,
         [](const fs::path& loose) { writeAt(loose, 4 * kGiB, "\x01"); }, false},
        {"a sparse tail of 8 GiB left as it was", sparseTail, nothing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::InstallFixture install;
        const fs::path loose = install / kMossboundTomeFile;
        c.before(loose);
        // Filled in by the callback while the question waits; it stays 0 if no answer is ever
        // read.
        std::uintmax_t sizeAfter = 0;
        AnswerAfter answer("y\n", [&] {
            c.meanwhile(loose);
            sizeAfter = fs::file_size(loose);
        });
        std::istream answers(&answer);
        const RevertRun run = revert(install, "#3", false, answers);
        EXPECT_EQ(fs::exists(loose), !c.removed);
        if (c.removed) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            continue;
        }
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(contains(run.err,
                             "was changed by another program since the artifact was loaded; nothing removed"))
            << run.err;
        // Comparing sizes avoids reading 8 GiB back, and the exists check keeps file_size from
        // throwing when the file is gone.
        EXPECT_EQ(fs::exists(loose) ? fs::file_size(loose) : 0, sizeAfter);
    }
}

TEST(RevertQuestion, AnArtifactThatALooseFileAddedLeavesTheListWithYes) {
    const test::InstallFixture install;
    const fs::path loose = install / "local/artifacts/Lantern of Small Hours"; // row 31, "anew"
    // An empty stream would count as a no, so the removal below can come only from the yes option.
    std::istringstream noAnswers;
    const RevertRun run = revert(install, "anew", true, noAnswers);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "the artifact leaves the list")) << run.out;
    EXPECT_FALSE(contains(run.out, "Remove it?")) << run.out;
    EXPECT_FALSE(fs::exists(loose));

    // A new listing reads the install again, so it shows what is left on disk, not what revert
    // reported.
    const test::ToolResult list = test::runToolHere({"--root", install.root(), "list"});
    EXPECT_EQ(list.exitCode, 0) << list.lastErrorLine;
    EXPECT_FALSE(contains(list.out, "Lantern of Small Hours")) << list.out;
    EXPECT_FALSE(contains(list.out, "anew")) << list.out;
    EXPECT_TRUE(contains(list.out, "  30  ")) << list.out; // the rows before it stay
}

} // namespace
} // namespace ae
