// The platform layer as every system has it: bytes as they are, names in UTF-8, the safe save, the listing's
// file numbers, a replace that another program's open file refuses (Windows) or allows (POSIX), and the
// digest of a whole file.

#include "platform/ContentDigest.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/Process.h"
#include "platform/ReadOnlyFile.h"
#include "platform/SafeFileWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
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

} // namespace
} // namespace ae
