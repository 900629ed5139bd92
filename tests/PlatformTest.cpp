// The platform layer as every system has it: bytes as they are, names in UTF-8, the safe save, the listing's
// file numbers, a replace that another program's open file refuses (Windows) or allows (POSIX), the digest
// of a whole file, and the watch that names what other programs changed.

#include "platform/ContentDigest.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/FolderWatch.h"
#include "platform/Process.h"
#include "platform/ReadOnlyFile.h"
#include "platform/SafeFileWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool noTemporaryLeft(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".artifact-save-")) {
            return false;
        }
    }
    return true;
}

// Every byte value, line breaks and the text-mode end-of-file byte (0x1A) among them, twice over.
Bytes everyByteValue() {
    Bytes bytes;
    for (int round = 0; round < 2; ++round) {
        for (int value = 0; value < 256; ++value) {
            bytes.push_back(static_cast<std::uint8_t>(value));
        }
    }
    return bytes;
}

TEST(Platform, EveryByteValueIsWrittenAndReadBackAsItIs) {
    const test::TempDir dir;
    const std::string path = utf8(dir / "bytes");
    const Bytes bytes = everyByteValue();
    ASSERT_TRUE(writeFileAtomically(path, bytes));
    EXPECT_EQ(test::readFile(dir / "bytes"), bytes);

    {
        const Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
        ASSERT_TRUE(file) << file.error().message;
        EXPECT_EQ(file->size(), bytes.size());
        const Result<Bytes> read = file->readAt(0, bytes.size() + 10);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, bytes);
        const Result<Bytes> middle = file->readAt(10, 3);
        ASSERT_TRUE(middle);
        EXPECT_EQ(*middle, (Bytes{10, 11, 12}));
    } // closed: Windows replaces no file that is open, even one of ours

    // A save that keeps the tail keeps every byte of it too.
    const Bytes head(256, 0x0D);
    const Status kept = writeFileAtomically(path, head, {.keepTailFrom = head.size()});
    ASSERT_TRUE(kept) << kept.error().message;
    Bytes expected = bytes;
    std::fill_n(expected.begin(), head.size(), std::uint8_t{0x0D});
    EXPECT_EQ(test::readFile(dir / "bytes"), expected);
    EXPECT_TRUE(noTemporaryLeft(dir.path()));
}

TEST(Platform, AShownPathIsInThePlatformsFormWithDotDotLeftOutOnlyAfterAFolder) {
    const test::TempDir dir;
    fs::create_directories(dir / "a/b");
    const std::string root = utf8(dir.path());
    const struct {
        std::string path;
        std::string shown;
    } cases[] = {
        {root + "/a/b/..", root + "/a"},
        {root + "/a/./b/../..", root},
        {root + "/a/b/", root + "/a/b"},
        {root + "/missing/../a", root + "/missing/../a"}, // the system would refuse it: shown as it is
        {root + "/a/../../" + dir.path().filename().string() + "/a", root + "/a"},
        {"./a/b", "a/b"},
        {".", "."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayPath(c.path), test::inPlatformForm(c.shown)) << c.path;
    }
#ifndef _WIN32
    // Through a link, ".." is the parent of what the link leads to, not the folder that holds the link.
    fs::create_directory_symlink(dir / "a/b", dir / "link");
    EXPECT_EQ(displayPath(root + "/link/.."), root + "/link/..");
#endif
}

TEST(Platform, NamesAreUtf8InAndOut) {
    const test::TempDir dir;
    const std::string name = "\xC3\x89"
                             "clat \xE2\x98\x85";
    const std::string path = utf8(dir.path()) + "/" + name;
    ASSERT_TRUE(writeFileAtomically(path, Bytes{1, 2, 3}));
    EXPECT_TRUE(fs::exists(dir.path() / test::utf8Path(name)));
    const FolderListing listing = listFolder(utf8(dir.path()));
    ASSERT_EQ(listing.items.size(), 1u);
    EXPECT_EQ(listing.items[0].name, name);
    EXPECT_TRUE(lookAt(path, Links::Follow).found());
    EXPECT_TRUE(removeFile(path));
    EXPECT_TRUE(lookAt(path, Links::Follow).missing());
}

TEST(Platform, AReplacedFileShowsAnotherNumberInTheListing) {
    const test::TempDir dir;
    const std::string path = utf8(dir / "file");
    ASSERT_TRUE(writeFileAtomically(path, Bytes{1}));
    const PathLook first = lookAt(path, Links::DoNotFollow);
    ASSERT_TRUE(first.found());
    EXPECT_EQ(first.type, FileType::Regular);
    EXPECT_EQ(listFolder(utf8(dir.path())).items.at(0).inode, first.identity.inode);

    ASSERT_TRUE(writeFileAtomically(path, Bytes{2}));
    const PathLook second = lookAt(path, Links::DoNotFollow);
    EXPECT_FALSE(second.identity.sameFileAs(first.identity));
    EXPECT_EQ(listFolder(utf8(dir.path())).items.at(0).inode, second.identity.inode);

    EXPECT_EQ(lookAt(utf8(dir.path()), Links::Follow).type, FileType::Folder);
    EXPECT_EQ(listFolder(path).problem, "a file, not a folder");
    EXPECT_TRUE(listFolder(utf8(dir / "missing")).missing);
}

TEST(Platform, AFileThatMustBeNewIsRefusedWhereOneStands) {
    const test::TempDir dir;
    const std::string path = utf8(dir / "taken");
    test::writeFile(dir / "taken", Bytes{7});
    const Status written = writeFileAtomically(path, Bytes{8}, {.mustBeNew = true});
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find("a file appeared there meanwhile"), std::string::npos);
    EXPECT_EQ(test::readFile(dir / "taken"), Bytes{7});
    EXPECT_TRUE(noTemporaryLeft(dir.path()));
}

// Windows refuses to replace a file that another program holds open without sharing its removal, as the C
// runtime's own streams do; POSIX replaces the name and leaves the reader its old file.
TEST(Platform, AFileHeldOpenElsewhereIsReplacedOrRefusedWithItsName) {
    const test::TempDir dir;
    const std::string path = utf8(dir / "held");
    test::writeFile(dir / "held", Bytes{1, 2, 3});
    std::ifstream reader(dir / "held", std::ios::binary);
    ASSERT_TRUE(reader);
    const Status written = writeFileAtomically(path, Bytes{4, 5, 6});
#ifdef _WIN32
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message.rfind("Could not write " + path + ": ", 0), 0u)
        << written.error().message;
    EXPECT_NE(written.error().message.find("another program holds it open"), std::string::npos)
        << written.error().message;
    EXPECT_EQ(test::readFile(dir / "held"), (Bytes{1, 2, 3}));
#else
    ASSERT_TRUE(written) << written.error().message;
    EXPECT_EQ(test::readFile(dir / "held"), (Bytes{4, 5, 6}));
#endif
    EXPECT_TRUE(noTemporaryLeft(dir.path()));
}

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

// A file of `length` bytes, zero (a hole, where the file system keeps them) but for its pieces.
struct FileLayout {
    std::uint64_t length;
    std::vector<std::pair<std::uint64_t, std::string>> pieces;
};

void layOut(const fs::path& path, const FileLayout& layout) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).close();
    fs::resize_file(path, layout.length);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    for (const auto& [offset, bytes] : layout.pieces) {
        file.seekp(static_cast<std::streamoff>(offset));
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_TRUE(file.flush()) << path;
}

TEST(Platform, AFilesDigestFollowsEveryByteAndTheLengthButNotWhereItsHolesAre) {
    const std::string zeros(kMiB, '\0');
    struct Case {
        const char* what;
        FileLayout first;
        FileLayout second;
        bool same;
    };
    const Case cases[] = {
        {"zeros written or left as a hole",
         {4 * kMiB, {{0, "head"}, {kMiB, zeros}, {3 * kMiB, "tail"}}},
         {4 * kMiB, {{0, "head"}, {3 * kMiB, "tail"}}},
         true},
        {"one byte changed past the first block",
         {4 * kMiB, {{0, "head"}, {3 * kMiB, "tail"}}},
         {4 * kMiB, {{0, "head"}, {3 * kMiB, "tai!"}}},
         false},
        {"two bytes swapped", {4, {{0, "abcd"}}}, {4, {{0, "abdc"}}}, false},
        {"the same bytes one place later", {4, {{0, "abc"}}}, {4, {{1, "abc"}}}, false},
        {"a zero byte more at the end", {4, {{0, "abcd"}}}, {5, {{0, "abcd"}}}, false},
        {"an empty file and a zero byte", {0, {}}, {1, {}}, false},
#ifndef _WIN32 // Windows reads a hole's every byte
        {"data past a hole of 8 GiB, with a part of the hole written as zeros",
         {8 * kGiB + 4, {{0, "head"}, {8 * kGiB, "tail"}}},
         {8 * kGiB + 4, {{0, "head"}, {4 * kGiB, zeros}, {8 * kGiB, "tail"}}},
         true},
        {"a byte changed past a hole of 8 GiB",
         {8 * kGiB + 4, {{0, "head"}, {8 * kGiB, "tail"}}},
         {8 * kGiB + 4, {{0, "head"}, {8 * kGiB, "tai!"}}},
         false},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir dir;
        layOut(dir / "first", c.first);
        layOut(dir / "second", c.second);
        const Result<ContentDigest> first = digestFileContent(utf8(dir / "first"));
        const Result<ContentDigest> second = digestFileContent(utf8(dir / "second"));
        ASSERT_TRUE(first) << first.error().message;
        ASSERT_TRUE(second) << second.error().message;
        EXPECT_EQ(first->length, c.first.length);
        EXPECT_EQ(second->length, c.second.length);
        EXPECT_EQ(*first == *second, c.same);
    }
}

TEST(Platform, OnlyAFileHasADigest) {
    const test::TempDir dir;
    const Result<ContentDigest> folder = digestFileContent(utf8(dir.path()));
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error().message, "a folder, not a file");
    const Result<ContentDigest> missing = digestFileContent(utf8(dir / "missing"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message.rfind("cannot be opened: ", 0), 0u) << missing.error().message;
}

TEST(Platform, TheRunningProgramIsFound) {
    const std::string program = runningProgramPath();
    ASSERT_FALSE(program.empty());
    EXPECT_TRUE(lookAt(program, Links::Follow).found()) << program;
    EXPECT_NE(parentFolder(program), ".");
}

using Change = FolderWatch::Change;
using Event = FolderWatch::Event;

#ifdef _WIN32
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;
#endif

// Whether `expected` occurs in `events` in this order, other events between them.
bool occursInOrder(const std::vector<Event>& events, const std::vector<Event>& expected) {
    auto next = expected.begin();
    for (const Event& event : events) {
        if (next != expected.end() && event == *next) {
            ++next;
        }
    }
    return next == expected.end();
}

std::string shown(const std::vector<Event>& events) {
    std::string text;
    for (const Event& event : events) {
        text += "{" + std::to_string(event.watch) + " \"" + event.name + "\" " +
                std::to_string(static_cast<int>(event.change)) + "} ";
    }
    return text;
}

// A folder "watched" holding the file "target", and a folder "elsewhere" beside it, with a watch.
class FolderWatchTest : public testing::Test {
protected:
    void SetUp() override {
        Result<FolderWatch> created = FolderWatch::create();
        ASSERT_TRUE(created) << created.error().message;
        watch.emplace(std::move(*created));
        fs::create_directories(dir / "elsewhere");
        remakeTarget();
    }

    // "watched/target" as it was at the start, made writable again should a case have taken that away.
    void remakeTarget() {
        const fs::path target = dir / "watched/target";
        if (fs::exists(target)) {
            fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
        }
        test::writeFile(target, Bytes{1});
    }

    // What the watch reports of what was done so far. Linux queues an event as the change is made, so one
    // read, which never waits, must take it all. Under Wine the host's watch tells Wine's server a moment
    // later, so there the reads go on until `expected` has come (ten seconds at most).
    Result<FolderWatch::Pending> reported(const std::vector<Event>& expected) {
        return reportedUntil(
            [&](const FolderWatch::Pending& pending) { return occursInOrder(pending.events, expected); });
    }
    Result<FolderWatch::Pending> reportedUntil(const std::function<bool(const FolderWatch::Pending&)>& done) {
        Result<FolderWatch::Pending> pending = watch->readPending();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (kOnWindows && pending && !done(*pending) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Result<FolderWatch::Pending> more = watch->readPending();
            if (!more) {
                return more;
            }
            pending->events.insert(pending->events.end(), more->events.begin(), more->events.end());
            pending->overflowed = pending->overflowed || more->overflowed;
        }
        return pending;
    }

    FolderWatch::WatchId watched(Result<FolderWatch::WatchId> id) {
        EXPECT_TRUE(id) << id.error().message;
        return id ? *id : 0;
    }

    test::TempDir dir;
    std::optional<FolderWatch> watch;
};

// Windows says only that an entry was modified, not whether its bytes or its attributes changed.
constexpr Change kAttributesChange = kOnWindows ? Change::Written : Change::Attributes;
// Windows reports a move from another folder as an entry added, and one to another folder as one removed.
constexpr Change kMovedIn = kOnWindows ? Change::Created : Change::MovedIn;
constexpr Change kMovedOut = kOnWindows ? Change::Removed : Change::MovedOut;

TEST_F(FolderWatchTest, WhatAnotherProgramDoesToAFileIsReportedForItsName) {
    struct Case {
        const char* what;
        void (*act)(const fs::path& folder, const fs::path& elsewhere);
        std::vector<Change> expected;
    };
    const Case cases[] = {
        {"written in place",
         [](const fs::path& folder, const fs::path&) { test::writeFile(folder / "target", {2}); },
         {Change::Written}},
        {"removed and made again (on ext4, under the same inode)",
         [](const fs::path& folder, const fs::path&) {
             fs::remove(folder / "target");
             test::writeFile(folder / "target", {3});
         },
         {Change::Removed, Change::Created, Change::Written}},
        {"renamed in, over it",
         [](const fs::path& folder, const fs::path& elsewhere) {
             test::writeFile(elsewhere / "new", {4});
             fs::rename(elsewhere / "new", folder / "target");
         },
         {kMovedIn}},
        {"renamed out",
         [](const fs::path& folder, const fs::path& elsewhere) {
             fs::rename(folder / "target", elsewhere / "target");
         },
         {kMovedOut}},
        {"made read-only",
         [](const fs::path& folder, const fs::path&) {
             fs::permissions(folder / "target", fs::perms::owner_read, fs::perm_options::replace);
         },
         {kAttributesChange}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        remakeTarget();
        const FolderWatch::WatchId id = watched(watch->watchFolder(utf8(dir / "watched")));
        c.act(dir / "watched", dir / "elsewhere");
        std::vector<Event> expected;
        for (const Change change : c.expected) {
            expected.push_back({id, "target", change});
        }
        const Result<FolderWatch::Pending> pending = reported(expected);
        ASSERT_TRUE(pending) << pending.error().message;
        EXPECT_TRUE(occursInOrder(pending->events, expected)) << shown(pending->events);
        for (const Event& event : pending->events) {
            EXPECT_EQ(event.name, "target") << "only the file that changed is named";
        }
        EXPECT_FALSE(pending->overflowed);
        watch->unwatch(id);
        fs::remove(dir / "elsewhere/target");
    }
}

TEST_F(FolderWatchTest, AWatchedFileOrFolderIsReportedItselfAndItsWatchEndsWhenItGoes) {
    struct Case {
        const char* what;
        bool folder; // the folder "watched" is watched, else its file "target"
        void (*act)(const fs::path& root);
        Change expected;
        bool ends; // the watch ends with it
    };
    std::vector<Case> cases = {
        {"a file written in place", false,
         [](const fs::path& root) { test::writeFile(root / "watched/target", {2}); }, Change::Written, false},
        {"a file made read-only", false,
         [](const fs::path& root) {
             fs::permissions(root / "watched/target", fs::perms::owner_read, fs::perm_options::replace);
         },
         kAttributesChange, false},
        {"a file removed", false, [](const fs::path& root) { fs::remove(root / "watched/target"); },
         Change::Removed, true},
        // A file replaced by a rename over it is a new file at the path: the watch of the old one ends. On
        // Windows, which watches the name, the watch goes on and reports the new file.
        {"a file replaced by a rename over it", false,
         [](const fs::path& root) {
             test::writeFile(root / "elsewhere/new", {5});
             fs::rename(root / "elsewhere/new", root / "watched/target");
         },
         kOnWindows ? kMovedIn : Change::Removed, !kOnWindows},
    };
    if (!kOnWindows) {
        // Wine's watch of a removed folder says nothing of the removal, and goes on to report the names of a
        // folder made again at its path.
        cases.push_back({"a folder removed", true,
                         [](const fs::path& root) { fs::remove_all(root / "watched"); }, Change::Removed,
                         true});
        // Windows reports no move of a watched folder itself; the watch of its parent does.
        cases.push_back({"a folder moved", true,
                         [](const fs::path& root) { fs::rename(root / "watched", root / "elsewhere/moved"); },
                         Change::MovedOut, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        remakeTarget();
        const std::string path = utf8(dir / (c.folder ? "watched" : "watched/target"));
        const FolderWatch::WatchId id = watched(c.folder ? watch->watchFolder(path) : watch->watchFile(path));
        c.act(dir.path());
        const Result<FolderWatch::Pending> pending = reported({{id, "", c.expected}});
        ASSERT_TRUE(pending) << pending.error().message;
        EXPECT_TRUE(occursInOrder(pending->events, {{id, "", c.expected}})) << shown(pending->events);

        // Written where the file or folder is now, or made again at the path: nothing more of this watch. A
        // file made last, in a folder watched besides, marks the end of what there is to report.
        fs::create_directories(dir / "watched");
        remakeTarget();
        if (fs::exists(dir / "elsewhere/moved")) {
            test::writeFile(dir / "elsewhere/moved/target", Bytes{7});
        }
        const FolderWatch::WatchId marks = watched(watch->watchFolder(utf8(dir / "elsewhere")));
        test::writeFile(dir / "elsewhere/marker", Bytes{});
        const Result<FolderWatch::Pending> after = reported({{marks, "marker", Change::Created}});
        ASSERT_TRUE(after);
        EXPECT_TRUE(occursInOrder(after->events, {{marks, "marker", Change::Created}}));
        watch->unwatch(marks);
        if (c.ends) {
            EXPECT_TRUE(std::none_of(after->events.begin(), after->events.end(), [&](const Event& event) {
                return event.watch == id;
            })) << shown(after->events);
        }
        watch->unwatch(id);
        fs::remove_all(dir / "elsewhere");
        fs::create_directories(dir / "elsewhere");
    }
}

TEST_F(FolderWatchTest, EverythingQueuedIsTakenInOneCallThatNeverWaits) {
    const FolderWatch::WatchId folder = watched(watch->watchFolder(utf8(dir / "watched")));
    const FolderWatch::WatchId gone = watched(watch->watchFolder(utf8(dir / "elsewhere")));
    watch->unwatch(gone);
    // More than one read of the system takes on POSIX; on Windows no more than one report holds (64 KiB),
    // for with more it would say that it dropped some.
    const int files = kOnWindows ? 200 : 1200;
    std::vector<Event> expected;
    for (int i = 0; i < files; ++i) {
        const std::string name = "a loose file with a name of some length " + std::to_string(i);
        test::writeFile(dir / ("watched/" + name), Bytes{1});
        test::writeFile(dir / ("elsewhere/" + name), Bytes{1});
        expected.push_back({folder, name, Change::Written});
    }
    const Result<FolderWatch::Pending> pending = reported(expected);
    ASSERT_TRUE(pending) << pending.error().message;
    EXPECT_TRUE(occursInOrder(pending->events, expected));
    EXPECT_FALSE(pending->overflowed);
    EXPECT_TRUE(std::all_of(pending->events.begin(), pending->events.end(), [&](const Event& event) {
        return event.watch == folder;
    })) << "an ended watch reports nothing";

    const Result<FolderWatch::Pending> nothing = watch->readPending();
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->events.empty()) << shown(nothing->events);
}

TEST_F(FolderWatchTest, WhatCannotBeWatchedSaysWhy) {
    const Result<FolderWatch::WatchId> missing = watch->watchFolder(utf8(dir / "missing"));
    ASSERT_FALSE(missing);
    EXPECT_FALSE(missing.error().message.empty());
    EXPECT_FALSE(watch->watchFile(utf8(dir / "missing")));
    const Result<FolderWatch::WatchId> file = watch->watchFolder(utf8(dir / "watched/target"));
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error().message, "not a folder");
}

#ifndef _WIN32
TEST_F(FolderWatchTest, AWatchOfALinkFollowsItToItsFile) {
    fs::create_symlink(dir / "watched/target", dir / "elsewhere/link");
    const FolderWatch::WatchId id = watched(watch->watchFile(utf8(dir / "elsewhere/link")));
    test::writeFile(dir / "watched/target", Bytes{2});
    const Result<FolderWatch::Pending> pending = watch->readPending();
    ASSERT_TRUE(pending);
    EXPECT_TRUE(occursInOrder(pending->events, {{id, "", Change::Written}})) << shown(pending->events);
}
#endif

// The system keeps so much of what it has to report, then drops the rest and says so: the kernel a number of
// events for one watch (max_queued_events), Windows what fits in the bytes of one report (64 KiB here).
TEST_F(FolderWatchTest, ReportsThatTheSystemDroppedAreToldOfAndTheWatchGoesOn) {
    const FolderWatch::WatchId id = watched(watch->watchFolder(utf8(dir / "watched")));
#ifdef _WIN32
    // Each name is reported as added and as modified, about 100 bytes each: some three reports' worth.
    for (int i = 0; i < 1000; ++i) {
        test::writeFile(dir / ("watched/a loose file with a name of some length " + std::to_string(i)),
                        Bytes{1});
    }
#else
    const std::optional<long> limit = test::watchQueueLimit();
    if (!limit || *limit > 1'000'000) {
        GTEST_SKIP() << "the system's queue of events is too long to fill here";
    }
    test::writeFile(dir / "watched/other", Bytes{1});
    test::changeAttributesByTurns(dir / "watched/target", dir / "watched/other", *limit + 10);
#endif
    const Result<FolderWatch::Pending> overflowed =
        reportedUntil([](const FolderWatch::Pending& pending) { return pending.overflowed; });
    ASSERT_TRUE(overflowed);
    EXPECT_TRUE(overflowed->overflowed);

    test::writeFile(dir / "watched/target", Bytes{2});
    const Result<FolderWatch::Pending> after = reported({{id, "target", Change::Written}});
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->overflowed);
    EXPECT_TRUE(occursInOrder(after->events, {{id, "target", Change::Written}})) << shown(after->events);
}

} // namespace
} // namespace ae
