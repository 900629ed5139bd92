// The platform layer as every system has it: bytes as they are, names in UTF-8, the safe save, the listing's
// file numbers, and a replace that another program's open file refuses (Windows) or allows (POSIX).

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

TEST(Platform, TheRunningProgramIsFound) {
    const std::string program = runningProgramPath();
    ASSERT_FALSE(program.empty());
    EXPECT_TRUE(lookAt(program, Links::Follow).found()) << program;
    EXPECT_NE(parentFolder(program), ".");
}

} // namespace
} // namespace ae
