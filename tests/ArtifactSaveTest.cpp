/*
 * Saves artifacts into an install and checks the files that result: their names, bytes,
 * permissions, owners and links, and that no temporary file stays behind. Most tests load a form
 * from a FormFixture by catalogue row, perhaps change a field, and pass it to saveAsLoaded; the
 * SafeWrite tests call writeFileAtomically and the rename functions directly. A form remembers the
 * state of the file it was loaded from, so tests prepare the folder before they load. A loose
 * artifact takes 232 bytes, and whatever an old file holds beyond them is its tail, which a save
 * keeps.
 */
#include "artifact/ArtifactSave.h"

#include "artifact/ArtifactForm.h"
#include "artifact/LeftoverTemporaries.h"
#include "artifact/SafeFileName.h"
#include "platform/SafeFileWriter.h"
#include "support/FormFixture.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>

#ifndef _WIN32
#include "platform/posix/NoReplaceRename.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::FormFixture;

// Looks at one folder, not below it. The temporary files of a save have names that begin with a
// dot, so an empty result after a save means that none was left. A folder that does not exist
// makes the iterator throw.
std::vector<std::string> hiddenFiles(const fs::path& folder) {
    std::vector<std::string> hidden;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with('.')) {
            hidden.push_back(entry.path().filename().string());
        }
    }
    return hidden;
}

// The file appears at a path built from the artifact's name, and the fixture's catalogue learns of
// it only through rereadCatalogue(). The first form is kept past that point on purpose, to try a
// save from an outdated state.
TEST(ArtifactSave, AnArchiveArtifactBecomesALooseFileThatTheCatalogueLists) {
    FormFixture fixture;
    const ArtifactForm form = fixture.load(0);
    test::LogCapture log;
    const Result<std::string> saved = test::saveAsLoaded(form, fixture.globals());
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_EQ(*saved, fixture.globals().LOCAL() + "/artifacts/Ember Lantern");
    EXPECT_EQ(test::readFile(*saved), *form.assembleFile());
    // Comparing the whole list also proves that the save logged nothing else.
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Successfuly wrote to file"});
    EXPECT_TRUE(hiddenFiles(fixture.install() / "local/artifacts").empty());

    fixture.rereadCatalogue();
    const TagEntry& entry = fixture.catalogue()->entry(TagKind::Arti, 0);
    EXPECT_TRUE(entry.isLocal());
    EXPECT_EQ(entry.path(), *saved);
    // Its header is the archive's block, unchanged, so the catalogue reads the same name and TagId.
    EXPECT_EQ(fixture.load(0).loaded().ArtiHeadData(), form.loaded().ArtiHeadData());
    // The form loaded before that save expected no loose file: saving it again would write over one that it
    // never saw, so it is refused, and the file keeps what the first save wrote.
    const Result<std::string> again = test::saveAsLoaded(form, fixture.globals());
    ASSERT_FALSE(again);
    EXPECT_NE(again.error().message.find("local/artifacts/Ember Lantern was changed by another program"),
              std::string::npos)
        << again.error().message;
    EXPECT_EQ(test::readFile(*saved), *form.assembleFile());
}

#ifndef _WIN32
// POSIX only: permission bits.
TEST(ArtifactSave, ALongerFileKeepsItsTailAndPermissions) {
    const FormFixture fixture;
    const fs::path file = fixture.install() / "local/artifacts/Lantern of Small Hours";
    // Five bytes are added to the 232 of the artifact, which gives the 237 expected below. This
    // and the change of permissions come before load(31), so the save does not meet a file that
    // changed after its form was loaded.
    Bytes contents = test::readFile(file);
    const Bytes tail{9, 8, 7, 6, 5};
    contents.insert(contents.end(), tail.begin(), tail.end());
    test::writeFile(file, contents);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ArtifactForm form = fixture.load(31);
    form.setText(FieldId::vanishesAfterTimePeriod_Seconds, "77");
    ASSERT_TRUE(test::saveAsLoaded(form, fixture.globals()));
    const Bytes written = test::readFile(file);
    ASSERT_EQ(written.size(), 237u);
    // The first 232 bytes must be the edited form's and the last five the old file's: the new
    // contents replace the front and leave the tail at its offset.
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 232), *form.assembleFile());
    EXPECT_EQ(Bytes(written.begin() + 232, written.end()), tail);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

#endif

TEST(ArtifactSave, MissingFoldersAreMade) {
    // This model has no loose files and so no local folder; the save has to make both local and
    // local/artifacts before it can write.
    demo::InstallModel model = test::archivesOnlyModel();
    const FormFixture fixture(model);
    const Result<std::string> saved = test::saveAsLoaded(fixture.load(4), fixture.globals());
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_EQ(fs::file_size(*saved), 232u);
}

TEST(ArtifactSave, SafeFileNames) {
    struct Case {
        std::string name;
        std::string file;
    };
    // A name ends at its first NUL; the explicit length 9 is what keeps the bytes after it in the
    // test string. Bytes above ASCII become UTF-8, so E9 turns into C3 A9. Separators, control
    // characters, and a dot or space at either end become underscores. Windows device names get a
    // prefix in any letter case and with any extension, but COM0 and CONSOLE are not such names.
    // An empty name falls back on the TagId in hex: "aaaa" is four times 61.
    const Case cases[] = {
        {"Ember Lantern", "Ember Lantern"},
        {std::string("Lamp\0junk", 9), "Lamp"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"tab\there\x7F", "tab_here_"},
        {".hidden", "_hidden"},
        {"..", "__"},
        {".", "_"},
        {" padded ", "_padded_"},
        {"trailing.", "trailing_"},
        {"CON", "_CON"},
        {"con.txt", "_con.txt"},
        {"Lpt9", "_Lpt9"},
        {"COM0", "COM0"},
        {"CONSOLE", "CONSOLE"},
        {"No Tag", "No Tag"},
        {"", "artifact-61616161"},
        {std::string(32, '\0'), "artifact-61616161"},
        {std::string(32, 'x'), std::string(32, 'x')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(safeFileName(c.name, TagId::fromText("aaaa")), c.file) << c.name;
    }
    // Starts at 1 because a zero byte ends the name, a case the table has already. Every other
    // single byte must give a name that can be used as a file in the folder.
    for (unsigned byte = 1; byte < 256; ++byte) {
        const std::string name =
            safeFileName(std::string(1, static_cast<char>(byte)), TagId::fromText("aaaa"));
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_NE(name, ".");
        EXPECT_FALSE(name.empty());
    }
    // A TagId goes into file names as well, so the slash and the control byte each become an
    // underscore.
    EXPECT_EQ(safeTagIdText(TagId::fromText("a/b\x01")), "a_b_");
}

// Follows the choice of name as each candidate is taken: first the plain name, then the name with
// the TagId, then that with a number from 2 upwards. A candidate held by something else is passed
// over, never replaced.
TEST(ArtifactSave, NeverWritesOverAFileThatHoldsAnotherArtifact) {
    const FormFixture fixture;
    const fs::path folder = fixture.install() / "local/artifacts";
    // The file has the wanted name but the TagId "else", not "aaaa", and it is the TagId that
    // makes it another artifact.
    const Bytes other = test::looseFile(TagKind::Arti, "Someone Else", TagId::fromText("else"));
    test::writeFile(folder / "Ember Lantern", other);
    const ArtifactForm form = fixture.load(0);

    const Result<std::string> first = test::saveAsLoaded(form, fixture.globals());
    ASSERT_TRUE(first) << first.error().message;
    EXPECT_EQ(fs::path(*first).filename(), "Ember Lantern (aaaa)");
    EXPECT_EQ(test::readFile(folder / "Ember Lantern"), other);

    // The first save's own file is removed to free its name for a folder, which cannot be written
    // over either.
    fs::remove(*first);
    fs::create_directory(folder / "Ember Lantern (aaaa)");
    // A tag header takes 44 bytes, so 43 are one too few to hold a TagId that could be compared.
    test::writeFile(folder / "Ember Lantern (aaaa) 2", Bytes(43, 'a')); // too short to be this artifact
    const Result<std::string> next = test::saveAsLoaded(form, fixture.globals());
    ASSERT_TRUE(next);
    EXPECT_EQ(fs::path(*next).filename(), "Ember Lantern (aaaa) 3");
}

#ifndef _WIN32
// POSIX only: links.
// A loose file that is a link (a mod manager's, say) is read through, and its save puts a regular file of its
// own in the link's place, with the linked file's permissions and tail; the file that the link named is left
// as it was.
TEST(ArtifactSave, ALinkedLooseFileIsReplacedByAFileOfItsOwnAndWhatItNamedIsKept) {
    // Both kinds of link run through the same steps, since a save that wrote in place would change
    // the linked file in either case.
    for (const bool symbolic : {true, false}) {
        SCOPED_TRACE(symbolic ? "a symbolic link" : "a hard link");
        FormFixture fixture;
        const fs::path linked = fixture.install() / "local/artifacts/Lantern of Small Hours";
        const fs::path real = fixture.install() / "elsewhere/real file";
        fs::create_directories(real.parent_path());
        // The loose file itself moves away and the link takes its old path, so the catalogue finds
        // the same artifact as before, now through the link.
        fs::rename(linked, real);
        Bytes original = test::readFile(real);
        original.insert(original.end(), {'t', 'a', 'i', 'l'});
        test::writeFile(real, original);
        fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        if (symbolic) {
            fs::create_symlink(real, linked);
        } else {
            fs::create_hard_link(real, linked);
        }
        fixture.rereadCatalogue();

        ArtifactForm form = fixture.load(31);
        form.setText(FieldId::vanishesAfterTimePeriod_Seconds, "4321");
        const Result<std::string> saved = test::saveAsLoaded(form, fixture.globals());
        ASSERT_TRUE(saved) << saved.error().message;
        EXPECT_EQ(*saved, linked.string());
        // symlink_status does not follow links, so a link left in place would be reported as one.
        // The link count covers the other case: a file still shared with the real one would have a
        // count of 2.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(linked)));
        EXPECT_EQ(fs::hard_link_count(linked), 1u);
        EXPECT_EQ(fs::status(linked).permissions(), fs::status(real).permissions());
        const Bytes written = test::readFile(linked);
        // The edited field is a big-endian 16-bit number at offset 114 of the file.
        EXPECT_EQ(readBig16(written, 114), 4321);
        EXPECT_EQ(Bytes(written.end() - 4, written.end()), Bytes({'t', 'a', 'i', 'l'}));
        EXPECT_EQ(test::readFile(real), original) << "the file that the link named changed";
    }
}

// POSIX only: holes, laid out with pwrite and ftruncate and counted in st_blocks.
// Tails kept by the safe write: the old file is laid out with holes (ftruncate) and runs of data (pwrite).
struct Piece {
    // Counted from the start of the file, not from the start of the tail.
    std::uint64_t offset;
    std::string bytes;
};

// Pieces must lie within size. The first 232 bytes need no piece, because layOut fills them
// itself.
struct OldFileLayout {
    const char* what;
    std::optional<std::uint64_t> size; // none: no old file
    std::vector<Piece> pieces;
};

constexpr std::uint64_t kMiB = 1 << 20;

// Needs a layout that has a size. A failed ASSERT returns from this function only; the test that
// called it is marked as failed but goes on.
void layOut(const fs::path& path, const OldFileLayout& layout) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    // The filler differs from the new contents, so old bytes that survive a write show up. An old
    // file of 100 bytes gets 100 of them, a longer one 232.
    const std::string head(std::min<std::uint64_t>(*layout.size, kLooseArtifactFileSize), '\xAA');
    ASSERT_EQ(::pwrite(file, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    // Extending a file this way writes nothing, so the ranges that no piece covers later remain
    // holes on file systems that support them.
    ASSERT_EQ(::ftruncate(file, static_cast<off_t>(*layout.size)), 0);
    for (const Piece& piece : layout.pieces) {
        ASSERT_EQ(::pwrite(file, piece.bytes.data(), piece.bytes.size(), static_cast<off_t>(piece.offset)),
                  static_cast<ssize_t>(piece.bytes.size()));
    }
    ASSERT_EQ(::close(file), 0);
}

// st_blocks counts units of 512 bytes whatever the block size of the file system. Unlike the
// file's length, it leaves holes out. A file that cannot be examined counts as 0.
std::uint64_t allocatedBytes(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<std::uint64_t>(status.st_blocks) * 512 : 0;
}

TEST(SafeWrite, KeepsWhatTheOldFileHoldsPastTheNewContentsWithItsHoles) {
    // The sizes go around the boundary at 232: none, below, equal and above. The large layouts put
    // data at offsets such as 5 MiB + 1, off any block boundary, and one ends in data that reaches
    // the last byte: 6 MiB - 3 plus three bytes.
    const OldFileLayout layouts[] = {
        {"no old file", std::nullopt, {}},
        {"an old file shorter than the new contents", 100, {}},
        {"an old file just as long", kLooseArtifactFileSize, {}},
        {"a short tail", 237, {{232, "\x09\x08\x07\x06\x05"}}},
        {"data right after the new contents, a hole, data, and a hole at the end",
         8 * kMiB,
         {{232, "first"}, {5 * kMiB + 1, "second"}}},
        {"a tail that begins with a hole and ends with data",
         6 * kMiB,
         {{3 * kMiB, "deep"}, {6 * kMiB - 3, "end"}}},
    };
    const std::string contents(kLooseArtifactFileSize, '\xC3');
    const ByteView newBytes(reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size());
    for (const OldFileLayout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        const test::TempDir dir;
        const fs::path path = dir / "artifact";
        Bytes expected(contents.begin(), contents.end());
        std::uint64_t allocatedBefore = 0;
        if (layout.size) {
            layOut(path, layout);
            // The expected result is the old file with its front overwritten. Holes read as zeros.
            // An old file of 100 bytes grows to 232 and is replaced completely; one of 237 keeps
            // its length and its last five bytes.
            expected = test::readFile(path);
            expected.resize(std::max<std::size_t>(expected.size(), contents.size()));
            std::copy(contents.begin(), contents.end(), expected.begin());
            allocatedBefore = allocatedBytes(path);
        }

        const Status written = writeFileAtomically(path, newBytes, {.keepTailFrom = kLooseArtifactFileSize});
        ASSERT_TRUE(written) << written.error().message;
        // Compared as a bool because EXPECT_EQ would print megabytes of bytes on failure.
        EXPECT_TRUE(test::readFile(path) == expected) << "the file holds other bytes";
        // The 8192 bytes of slack allow for small differences in allocation, and for the new file
        // itself where there was none before. Filling any of the holes, which are megabytes long,
        // would go far beyond it.
        EXPECT_LE(allocatedBytes(path), allocatedBefore + 8192) << "a hole was filled";
        EXPECT_TRUE(hiddenFiles(dir.path()).empty());
    }
}

#endif

// With mustBeNew, a taken name is an error and not a replacement. The link that leads nowhere is
// the subtle case: a check that follows links would call the path free, yet the link itself stands
// there and must stay.
TEST(SafeWrite, AFileThatMustBeNewNeverReplacesWhatStandsThere) {
    struct Case {
        const char* what;
        void (*before)(const fs::path& path);
        bool writes;
    };
    const Case cases[] = {
        {"nothing there", [](const fs::path&) {}, true},
        {"a file there",
         [](const fs::path& path) {
             test::writeFile(path, Bytes{1, 2, 3});
         },
         false},
#ifndef _WIN32 // links are POSIX only here
        {"a link to nothing there", [](const fs::path& path) { fs::create_symlink("nowhere", path); }, false},
#endif
    };
    const Bytes contents(kLooseArtifactFileSize, 0x5C);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir dir;
        const fs::path path = dir / "new file";
        c.before(path);
        // Taken after the case has set up its folder, so that a refused write can be shown to have
        // changed nothing at all.
        const test::TreeSnapshot before = test::snapshotTree(dir.path());

        const Status written = writeFileAtomically(path.string(), contents, {.mustBeNew = true});
        EXPECT_TRUE(hiddenFiles(dir.path()).empty()) << "a temporary file was left behind";
        if (c.writes) {
            ASSERT_TRUE(written) << written.error().message;
            EXPECT_EQ(test::readFile(path), contents);
            continue;
        }
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error().message, "Could not write " + path.string() +
                                               ": a file appeared there meanwhile; nothing was replaced");
        EXPECT_EQ(test::snapshotTree(dir.path()), before);
        // Looks at the link itself; fs::exists(path) would follow it and report that nothing is
        // there.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
    }
}

#ifndef _WIN32
// POSIX only: the rename without replacing (renameat2, link), and owners and groups.
// The rename that never replaces, and its fallback for file systems that refuse RENAME_NOREPLACE, when the
// new name is free and when a file took it just before.
TEST(SafeWrite, PuttingAFileInPlaceWithoutReplacing) {
    using Place = int (*)(const std::string&, const std::string&);
    for (const auto& [how, place] : {std::pair<const char*, Place>{"renameat2", renameWithoutReplacing},
                                     std::pair<const char*, Place>{"link and unlink", linkThenUnlink}}) {
        for (const bool taken : {false, true}) {
            SCOPED_TRACE(std::string(how) + (taken ? ", the name taken" : ", the name free"));
            const test::TempDir dir;
            test::writeFile(dir / "from", Bytes{1});
            if (taken) {
                test::writeFile(dir / "to", Bytes{2});
            }
            // When the name is taken, the call must return EEXIST, leave the source where it was
            // and keep the 2 in the target. When it is free, the source is gone and its 1 is found
            // under the new name.
            EXPECT_EQ(place((dir / "from").string(), (dir / "to").string()), taken ? EEXIST : 0);
            EXPECT_EQ(fs::exists(dir / "from"), taken);
            EXPECT_EQ(test::readFile(dir / "to"), Bytes{static_cast<std::uint8_t>(taken ? 2 : 1)});
        }
    }
}

// Owners: the tests run as root here; a save as root, and saves by a user that may or may not set the old
// file's group.
constexpr uid_t kOtherUser = 4321;
constexpr gid_t kOtherGroup = 8765;

struct Owner {
    uid_t user;
    gid_t group;
};

// lstat reports on a link itself, not on what it names. EXPECT is used because ASSERT needs a
// function that returns void; after a failure the result is 0:0, the ids of root.
Owner ownerOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return {status.st_uid, status.st_gid};
}

// Owners are compared as text, so a failure prints both pairs, such as 4321:8765.
std::string describe(const Owner& owner) {
    return std::to_string(owner.user) + ":" + std::to_string(owner.group);
}

void changeOwner(const fs::path& path, const Owner& owner) {
    ASSERT_EQ(::lchown(path.c_str(), owner.user, owner.group), 0) << path;
}

// A process running as root makes files that belong to root, so without a step that hands them
// over, the user of the install would lose them to root. The two blocks cover a file that had an
// owner and files that take theirs from the folder above.
TEST(SaveOwners, AsRootAReplacedFileKeepsItsOwnerAndANewOneTakesItsFolders) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give files to other users";
    }
    const Owner other{kOtherUser, kOtherGroup};
    {
        SCOPED_TRACE("a loose file saved over");
        const FormFixture fixture;
        const fs::path file = fixture.install() / "local/artifacts/Lantern of Small Hours";
        changeOwner(file, other);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const Result<std::string> saved = test::saveAsLoaded(fixture.load(31), fixture.globals());
        ASSERT_TRUE(saved) << saved.error().message;
        EXPECT_EQ(describe(ownerOf(file)), describe(other));
        EXPECT_EQ(fs::status(file).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    {
        SCOPED_TRACE("a first save into an install that has no local folder yet");
        const FormFixture fixture(test::archivesOnlyModel());
        // Only the install's root folder changes hands here. The new folders and the file must
        // each get that owner, passed down level by level.
        changeOwner(fixture.install() / "", other);
        const Result<std::string> saved = test::saveAsLoaded(fixture.load(0), fixture.globals());
        ASSERT_TRUE(saved) << saved.error().message;
        for (const fs::path& made :
             {fixture.install() / "local", fixture.install() / "local/artifacts", fs::path(*saved)}) {
            EXPECT_EQ(describe(ownerOf(made)), describe(other)) << made;
        }
    }
}

// A user who is not root cannot give a file away, so the replaced file belongs to the saver. Its
// group can be kept only if the saver is a member of it.
TEST(SaveOwners, AUserKeepsTheOldFilesGroupWhenAMemberOfIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "root is needed to make the files of another user and to become that user";
    }
    constexpr uid_t kSaver = 3456;
    constexpr gid_t kSaversGroup = 6543;
    struct Case {
        const char* what;
        std::vector<gid_t> groups; // the saver's supplementary groups
        gid_t expectedGroup;
    };
    const Case cases[] = {
        {"a member of the old file's group", {kOtherGroup}, kOtherGroup},
        {"not a member: the saver's own group", {}, kSaversGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FormFixture fixture;
        const fs::path folder = fixture.install() / "local/artifacts";
        const fs::path file = folder / "Lantern of Small Hours";
        const fs::path root(fixture.install().root());
        // Walks from local/artifacts up to the install's root, that folder included, and stops at
        // its parent. Replacing a file needs write permission on its folder, not on the file, so
        // the file's own owner and mode can stay as they are.
        for (fs::path up = folder; up != root.parent_path(); up = up.parent_path()) {
            fs::permissions(up, fs::perms::all); // the saver may pass every folder and write the last
        }
        changeOwner(file, {kOtherUser, kOtherGroup});
        ArtifactForm form = fixture.load(31);
        form.setText(FieldId::vanishesAfterTimePeriod_Seconds, "99");

        // Giving up root cannot be undone within a process, so the save runs in a child and the
        // test itself stays root. The child reports by a string, since a failed assertion there
        // would not count in this process.
        const test::ChildRun save = test::runInChild(
            [&]() -> std::string {
                // The order is needed: once setuid has given up root, the process may no longer
                // set its groups. An empty list drops the supplementary groups that were inherited
                // from root.
                if (::setgroups(c.groups.size(), c.groups.data()) != 0 || ::setgid(kSaversGroup) != 0 ||
                    ::setuid(kSaver) != 0) {
                    return "cannot become the saver";
                }
                test::LogCapture quiet;
                const Result<std::string> saved = test::saveAsLoaded(form, fixture.globals());
                return saved ? "saved" : saved.error().message;
            },
            std::chrono::seconds(10));
        ASSERT_TRUE(save.finished);
        ASSERT_EQ(save.result, "saved");
        // The user is 3456 in both cases. The group is 8765 for a member and 6543, the saver's
        // own, for the other.
        EXPECT_EQ(describe(ownerOf(file)), describe({kSaver, c.expectedGroup}));
        EXPECT_EQ(readBig16(test::readFile(file), 114), 99);
    }
}

#endif

#ifndef _WIN32
// POSIX only: links, and file times set with utimensat.
// Leftover temporary files: only regular files whose names are exactly of the pattern, never links.
TEST(LeftoverTemporaries, AreTheSavesOwnOldEnoughOnesAndNothingElse) {
    enum class Kind { File, Folder, Link };
    // listed and removed differ for one entry: the fresh file fits the pattern and is reported,
    // but is too young to be deleted.
    struct Entry {
        const char* name;
        Kind kind;
        int hoursOld;
        bool listed;
        bool removed;
    };
    // The pattern is the prefix followed by exactly eight lower-case letters or digits. The misses
    // each break one part of it: seven or nine characters, capitals, a dash, no leading dot. The
    // folder and the link have fitting names and are left out for their kind.
    const Entry entries[] = {
        {".artifact-save-abcd1234", Kind::File, 2, true, true},
        {".artifact-save-0000zzzz", Kind::File, 48, true, true},
        {".artifact-save-young000", Kind::File, 0, true, false}, // perhaps a save running now
        {".artifact-save-abcd123", Kind::File, 2, false, false},
        {".artifact-save-abcd12345", Kind::File, 2, false, false},
        {".artifact-save-ABCD1234", Kind::File, 2, false, false},
        {".artifact-save-abcd-234", Kind::File, 2, false, false},
        {"artifact-save-abcd1234", Kind::File, 2, false, false},
        {".artifact-save-folder00", Kind::Folder, 2, false, false},
        {".artifact-save-link0000", Kind::Link, 2, false, false}, // to "Ember Lantern", an old file
        {"Ember Lantern", Kind::File, 2, false, false},
    };
    const test::TempDir dir;
    for (const Entry& entry : entries) {
        const fs::path path = dir / entry.name;
        switch (entry.kind) {
        case Kind::File:
            test::writeFile(path, Bytes{1});
            break;
        case Kind::Folder:
            fs::create_directory(path);
            break;
        case Kind::Link:
            fs::create_symlink("Ember Lantern", path);
            break;
        }
        const timespec written{::time(nullptr) - entry.hoursOld * 3600, 0};
        const timespec times[2] = {written, written};
        // AT_SYMLINK_NOFOLLOW sets the time of the link itself. Following it would fail here,
        // because its target is made only by a later entry.
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << entry.name;
    }

    std::map<std::string, std::chrono::seconds> listed;
    for (const LeftoverTemporary& leftover : leftoverTemporaries(dir.str())) {
        listed[fs::path(leftover.path).filename().string()] = leftover.age;
        EXPECT_EQ(fs::path(leftover.path).parent_path(), dir.path());
    }
    std::size_t toRemove = 0;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        // An ASSERT, so that the lookup by listed[...] below never adds an entry that was missing.
        ASSERT_EQ(listed.contains(entry.name), entry.listed);
        if (entry.listed) {
            // Five seconds of tolerance cover the time between setting the file's time and reading
            // its age: two hours is 7200 seconds, give or take 5.
            EXPECT_NEAR(static_cast<double>(listed[entry.name].count()), entry.hoursOld * 3600, 5);
        }
        toRemove += entry.removed ? 1 : 0;
    }

    // With a limit of one minute, the files of 2 and 48 hours go and the one just made stays, so
    // toRemove is 2.
    EXPECT_EQ(removeLeftoverTemporaries(dir.str(), std::chrono::minutes(1)), toRemove);
    for (const Entry& entry : entries) {
        EXPECT_EQ(fs::exists(fs::symlink_status(dir / entry.name)), !entry.removed) << entry.name;
    }
    // This exists call follows the link, so it holds only if both the link and "Ember Lantern" are
    // still there.
    EXPECT_TRUE(fs::exists(dir / ".artifact-save-link0000")) << "the link's file is kept";
}

#endif

} // namespace
} // namespace ae
