/*
 * Builds small installs on disk, reads a catalogue from them and checks which entries come out, in
 * which rows and under which names. Most tests alter a demo model before InstallFixture writes it,
 * or alter the written folders before readCatalogue looks at them; an alteration made after the
 * read shows only once the catalogue is read or updated again. Archive entries come first in their
 * stored order, and a loose file then either takes over the row with its TagId or is appended. The
 * later tests go below that level, to the threaded reading of loose headers and to the index from
 * TagId to row.
 */
#include "catalogue/LooseFileCache.h"
#include "catalogue/LooseHeader.h"
#include "catalogue/TagIdIndex.h"
#include "catalogue/Tags.h"
#include "codec/Text.h"
#include "demo/DemoNames.h"
#include "platform/FolderListing.h"
#include "support/DemoFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::InstallFixture;

// The order is artifacts, collections, monsters, projectiles, stli; the expected arrays in the
// tests below rely on it.
std::array<std::int32_t, 5> counts(const Tags& tags) {
    return {tags.artiHeaderLength(), tags.collHeaderLength(), tags.monsHeaderLength(),
            tags.projHeaderLength(), tags.stliHeaderLength()};
}

std::size_t localCount(const Tags& tags, TagKind kind) {
    std::size_t local = 0;
    for (const TagEntry& entry : tags.entries(kind)) {
        if (entry.isLocal()) {
            ++local;
        }
    }
    return local;
}

// NoTagCheck keeps a 32-byte name whole, padding included, so the text has to be cut at its first
// NUL before it can equal a plain name. A name whose first four bytes are zero comes out as "No
// Tag".
std::string nameOf(const TagEntry& entry) {
    return std::string(untilFirstNul(Tags::NoTagCheck(entry.name)));
}

// Constructing Tags from the globals reads nothing, even though the archives are already on disk;
// the rows appear only after a read.
TEST(Catalogue, EmptyUntilRead) {
    const InstallFixture install(test::archivesOnlyModel());
    const Tags tags(install.globals());
    EXPECT_EQ(counts(tags), (std::array<std::int32_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Tags::NoTagCheck(Bytes{'a', 'b', 'c', 'd'}), "abcd"); // answered without a catalogue
}

TEST(Catalogue, ArchivesAloneGiveTheFullTablesInOrder) {
    const InstallFixture install(test::archivesOnlyModel());
    const Tags tags = install.readCatalogue();
    EXPECT_EQ(counts(tags), (std::array<std::int32_t, 5>{31, 424, 148, 597, 310}));
    EXPECT_TRUE(tags.problems().empty());
    const demo::InstallModel model = test::archivesOnlyModel();
    for (TagKind kind : kAllTagKinds) {
        EXPECT_EQ(localCount(tags, kind), 0u);
        // A sample of the rows is enough to catch a shift in order: of 424 collections it checks
        // 12 (0, 37, up to 407), but of the 31 artifacts only row 0.
        for (std::size_t i = 0; i < tags.entries(kind).size(); i += 37) {
            const TagEntry& entry = tags.entry(kind, i);
            EXPECT_EQ(entry.tagId, demo::demoTagId(kind, i));
            EXPECT_EQ(nameOf(entry), demo::demoTagName(kind, i));
            EXPECT_EQ(entry.length(), model.tags(kind)[i].data.size());
        }
    }
    // A copy of an entry, as the list and the editor get it.
    const TagEntry copy = tags.artiDataAtIndex(2);
    // artiDataAtIndex counts from zero, as entry does, unlike artiStringForTag, whose answers
    // count from one.
    EXPECT_EQ(copy.tagId, tags.entry(TagKind::Arti, 2).tagId);
    EXPECT_EQ(copy.position, tags.entry(TagKind::Arti, 2).position);
}

TEST(Catalogue, EachArchiveMissingOnItsOwn) {
    struct Case {
        const char* archive;
        std::array<std::int32_t, 5> counts;
    };
    // Each row shows what one archive supplies: without "small install" the artifacts, monsters
    // and projectiles drop to 0, while the collections (424) and stli (310) stay, since they come
    // from the other two.
    const Case cases[] = {
        {"small install", {0, 424, 0, 0, 310}},
        {"large install", {31, 0, 148, 597, 310}},
        {"international small install", {31, 424, 148, 597, 0}},
    };
    for (const Case& c : cases) {
        const InstallFixture install(test::archivesOnlyModel());
        fs::remove(install / (std::string("tags/") + c.archive));
        const Tags tags = install.readCatalogue();
        EXPECT_EQ(counts(tags), c.counts) << c.archive;
        EXPECT_TRUE(tags.problems().empty()) << c.archive; // a missing archive is not a problem
    }
}

// A kind's loose files are read only if the folders it nests in exist too. Without the artifacts
// folder nothing local is read, and without the collections folder the monsters are passed over
// although their own folder is there. The stli folder needs those two but neither monsters nor
// projectiles, as the fourth case shows.
TEST(Catalogue, LocalFoldersNestAsTheKindsAreRead) {
    // Which kind folders exist -> which kinds get their loose file.
    struct Case {
        std::set<TagKind> folders;
        std::set<TagKind> read;
    };
    using K = TagKind;
    const Case cases[] = {
        {{K::Coll, K::Mons}, {}},
        {{K::Arti, K::Mons}, {K::Arti}},
        {{K::Arti, K::Coll}, {K::Arti, K::Coll}},
        {{K::Arti, K::Coll, K::Stli}, {K::Arti, K::Coll, K::Stli}},
        {{K::Arti, K::Coll, K::Mons, K::Proj, K::Stli}, {K::Arti, K::Coll, K::Mons, K::Proj, K::Stli}},
    };
    for (const Case& c : cases) {
        demo::InstallModel model = test::archivesOnlyModel();
        model.folders.push_back("local");
        for (TagKind kind : c.folders) {
            const std::string folder = "local/" + std::string(kindFolderName(kind));
            model.folders.push_back(folder);
            model.looseFiles.push_back(
                {folder + "/Extra", test::looseFile(kind, "Extra", TagId::fromText("zzzz"))});
        }
        const InstallFixture install(model);
        const Tags tags = install.readCatalogue();
        for (TagKind kind : kAllTagKinds) {
            // Each folder holds one loose file with a TagId of its own, so the local count is 1
            // for a kind that is read and 0 otherwise, which is just what count gives on a set.
            EXPECT_EQ(localCount(tags, kind), c.read.count(kind)) << kindFolderName(kind);
        }
    }
}

TEST(Catalogue, NoTagsFolderStillReadsLocalArtifacts) {
    demo::InstallModel model = demo::demoModel();
    const InstallFixture install(model);
    fs::remove_all(install / "tags");
    const Tags tags = install.readCatalogue();
    // With archives present the revised artifact would take over row 3; here there is no row to
    // replace, so it becomes a row of its own.
    EXPECT_EQ(tags.artiHeaderLength(), 2); // the revised and the added artifact, both appended
    for (const TagEntry& entry : tags.entries(TagKind::Arti)) {
        EXPECT_TRUE(entry.isLocal());
        EXPECT_EQ(entry.signedPosition(), -1);
    }
    EXPECT_EQ(tags.collHeaderLength(), 1);
}

TEST(Catalogue, LooseFileReplacesTheArchiveEntryInPlace) {
    demo::InstallModel model = test::archivesOnlyModel();
    model.folders.push_back("local/artifacts");
    const TagId fifth = demo::demoTagId(TagKind::Arti, 5);
    // The file name and the name in the header differ on purpose: the entry's name must come from
    // the header and its path from the file.
    model.looseFiles.push_back(
        {"local/artifacts/my copy", test::looseFile(TagKind::Arti, "Changed Name", fifth)});
    const InstallFixture install(model);
    const Tags tags = install.readCatalogue();
    ASSERT_EQ(tags.artiHeaderLength(), 31);
    const TagEntry& entry = tags.entry(TagKind::Arti, 5);
    EXPECT_EQ(entry.tagId, fifth);
    EXPECT_EQ(nameOf(entry), "Changed Name");
    EXPECT_TRUE(entry.isLocal());
    EXPECT_EQ(entry.signedPosition(), -1);
    EXPECT_EQ(entry.path(), install.globals().LOCAL() + "/artifacts/my copy");
    // The lookup answers with the row plus one, so row 5 gives 6 and 0 is left free to mean that
    // nothing matched.
    EXPECT_EQ(tags.artiStringForTag(fifth.chars()), 6);
    // The archive's entry is kept beside the loose one that took its row, and can still be asked
    // for; a row that nothing replaced gives null.
    const TagEntry* archived = tags.replacedArchiveEntry(TagKind::Arti, 5);
    ASSERT_NE(archived, nullptr);
    EXPECT_FALSE(archived->isLocal());
    EXPECT_EQ(nameOf(*archived), demo::demoTagName(TagKind::Arti, 5));
    EXPECT_EQ(tags.replacedArchiveEntry(TagKind::Arti, 4), nullptr);
}

TEST(Catalogue, LastOfTwoLooseFilesWithOneTagIdWinsInSortedOrder) {
    demo::InstallModel model = test::archivesOnlyModel();
    model.folders.push_back("local/artifacts");
    const TagId id = TagId::fromText("dupe");
    // Written in the reverse of their sorted order: the outcome must not depend on the file system.
    model.looseFiles.push_back({"local/artifacts/b second", test::looseFile(TagKind::Arti, "B", id)});
    model.looseFiles.push_back({"local/artifacts/a first", test::looseFile(TagKind::Arti, "A", id)});
    model.looseFiles.push_back(
        {"local/artifacts/.hidden", test::looseFile(TagKind::Arti, "Hidden", TagId::fromText("hide"))});
    const InstallFixture install(model);
    const Tags tags = install.readCatalogue();
    // 31 archive rows and one for "dupe". The two files share that row, and the hidden file adds
    // none, or there would be 33.
    ASSERT_EQ(tags.artiHeaderLength(), 32);
    const TagEntry& added = tags.entry(TagKind::Arti, 31);
    EXPECT_EQ(nameOf(added), "B");
    EXPECT_EQ(added.path(), install.globals().LOCAL() + "/artifacts/b second");
    // The losing file is not dropped silently: it is recorded with its path and the row of the
    // file that won.
    ASSERT_EQ(tags.shadowedLooseFiles().size(), 1u);
    EXPECT_EQ(tags.shadowedLooseFiles()[0].path, install.globals().LOCAL() + "/artifacts/a first");
    EXPECT_EQ(tags.shadowedLooseFiles()[0].index, 31u);
    // Only an archive entry counts as replaced. This row had a loose file before the winner, but
    // no archive entry.
    EXPECT_EQ(tags.replacedArchiveEntry(TagKind::Arti, 31), nullptr);
    EXPECT_EQ(tags.artiStringForTag("hide"), 0);
}

TEST(Catalogue, ReadingAgainRebuildsFromTheDiskAsItIsNow) {
    const InstallFixture install;
    Tags tags = install.readCatalogue();
    EXPECT_TRUE(tags.entry(TagKind::Arti, 3).isLocal());
    fs::remove(install / "local/artifacts/Mossbound Tome (revised)");
    tags.ReadTagHeaders();
    // The count is 32 before and after, because the revised file had replaced row 3 rather than
    // added one; with it gone the archive's entry shows again. The one extra row is the demo's
    // other loose artifact.
    EXPECT_EQ(tags.artiHeaderLength(), 32);
    EXPECT_FALSE(tags.entry(TagKind::Arti, 3).isLocal());
    EXPECT_EQ(nameOf(tags.entry(TagKind::Arti, 3)), "Mossbound Tome");
}

TEST(Catalogue, NoTagCheckKeepsEveryByteUnlessTheFirstFourSayNoTag) {
    EXPECT_EQ(Tags::NoTagCheck(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), "No Tag");
    EXPECT_EQ(Tags::NoTagCheck(Bytes{0, 0, 0, 0}), "No Tag");
    EXPECT_EQ(Tags::NoTagCheck(Bytes{'a', 'b', 'c', 'd'}), "abcd");
    // The length is passed so that the string keeps its leading NULs; built from the literal alone
    // it would end at the first one and be empty.
    EXPECT_EQ(Tags::NoTagCheck(Bytes{0, 0, 0, 1}), std::string("\0\0\0\1", 4));
    EXPECT_EQ(Tags::NoTagCheck(Bytes{0xFF, 0xFF, 0xFF, 0xFE}), "\xFF\xFF\xFF\xFE");
    Bytes name(32, 0);
    // A non-zero byte beyond the first four does not count: the name still reads as "No Tag". Once
    // the first byte is set, all 32 bytes come back, NULs included.
    name[10] = 'x';
    EXPECT_EQ(Tags::NoTagCheck(name), "No Tag");
    name[0] = 'L';
    EXPECT_EQ(Tags::NoTagCheck(name).size(), 32u);
}

TEST(Catalogue, StringForTagFindsTheFirstMatchingEntry) {
    demo::InstallModel model = test::archivesOnlyModel();
    auto& collections = model.tags(TagKind::Coll);
    // Row 7 now repeats the id of row 3, so the lookup below must answer 4 (row 3 plus one) and
    // not 8.
    collections[7].id = collections[3].id;    // a duplicate TagId
    collections[20].id = TagId{{0, 0, 0, 1}}; // not no tag: four characters
    const InstallFixture plain(model);
    const Tags tags = plain.readCatalogue();
    EXPECT_EQ(tags.collStringForTag("No Tag"), 0);
    EXPECT_EQ(tags.collStringForTag(collections[3].id.chars()), 4);
    EXPECT_EQ(tags.collStringForTag(std::string("\0\0\0\1", 4)), 21);
    EXPECT_EQ(tags.collStringForTag("zzzz"), 0);
    // A text shorter than four characters matches nothing; it is not taken as the start of an id.
    EXPECT_EQ(tags.collStringForTag("caa"), 0);
    EXPECT_EQ(tags.monsStringForTag(collections[3].id.chars()), 0); // each kind has its own entries

    // Both spellings of no tag read as "No Tag", so the search for that text stops at the earlier,
    // row 12, and answers 13. `collections` refers into `model`, so the second install is built
    // with these edits.
    collections[12].id = TagId{{0, 0, 0, 0}};
    collections[15].id = TagId::noTag();
    const InstallFixture withNoTags(model);
    EXPECT_EQ(withNoTags.readCatalogue().collStringForTag("No Tag"), 13);
}

// Read as signed, this position is -1, the same as a loose file's. Whether an entry is local must
// therefore not be decided from its position, or this archive entry would be taken for a file.
TEST(Catalogue, PositionFfffffffStaysAnArchiveEntry) {
    demo::InstallModel model = test::archivesOnlyModel();
    model.tags(TagKind::Arti)[4].positionField = 0xFFFFFFFF;
    const InstallFixture install(model);
    const Tags tags = install.readCatalogue();
    const TagEntry& entry = tags.entry(TagKind::Arti, 4);
    EXPECT_EQ(entry.signedPosition(), -1);
    EXPECT_FALSE(entry.isLocal());
    EXPECT_EQ(entry.length(), 168u);
}

#ifndef _WIN32
// POSIX only: named pipes, sockets and links.
TEST(Catalogue, OddFilesInAKindFolderAreSkippedAndNamed) {
    test::LogCapture log;
    demo::InstallModel model = test::archivesOnlyModel();
    model.folders.push_back("local/artifacts/a folder");
    const Bytes good = test::looseFile(TagKind::Arti, "Good", TagId::fromText("good"));
    model.looseFiles.push_back({"local/artifacts/good", good});
    // The boundary on both sides: 44 bytes are enough for an entry, while 43 are skipped with the
    // size in the reason.
    model.looseFiles.push_back({"local/artifacts/exactly 44", Bytes(good.begin(), good.begin() + 44)});
    model.looseFiles.push_back({"local/artifacts/short", Bytes(good.begin(), good.begin() + 43)});
    model.looseFiles.push_back({"local/artifacts/empty", {}});
    const InstallFixture install(model);
    const std::string folder = install.globals().LOCAL() + "/artifacts/";
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // reader that opened it like an ordinary file would hang the test.
    ASSERT_EQ(mkfifo((folder + "a pipe").c_str(), 0600), 0);
    fs::create_symlink("nowhere", folder + "a dangling link");
    fs::create_symlink("good", folder + "a link");
    // A link to itself can never be resolved, so opening it fails in another way than the dangling
    // link, and the two must give different reasons.
    fs::create_symlink("a loop", folder + "a loop");
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder + "a socket";
    // sun_path is a fixed array and copy writes no terminator. A strictly shorter path leaves at
    // least one zero byte from the initialisation above to end it.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the socket's file in the folder; closing the descriptor later does
    // not remove it.
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const Tags tags = install.readCatalogue();
    close(socketFd);

    // "good", "exactly 44" and "a link" read (all three share one TagId: the last in sorted order wins).
    ASSERT_EQ(tags.artiHeaderLength(), 32);
    EXPECT_EQ(tags.entry(TagKind::Arti, 31).path(), folder + "good");
    std::map<std::string, std::string> skipped;
    for (const CatalogueProblem& problem : tags.problems()) {
        // Keyed by the bare file name. A file that was not reported gets an empty reason from
        // operator[] below, so its check fails instead of crashing.
        skipped[problem.path.substr(folder.size())] = problem.reason;
        EXPECT_TRUE(log.contains(problem.describe()));
    }
    EXPECT_NE(skipped["a folder"].find("a folder, not a file"), std::string::npos);
    EXPECT_NE(skipped["a pipe"].find("a named pipe"), std::string::npos);
    EXPECT_NE(skipped["a dangling link"].find("does not exist"), std::string::npos);
    EXPECT_NE(skipped["a loop"].find("cannot be opened"), std::string::npos);
    EXPECT_NE(skipped["short"].find("43 bytes"), std::string::npos);
    EXPECT_NE(skipped["empty"].find("0 bytes"), std::string::npos);
    EXPECT_NE(skipped["a socket"].find("a socket"), std::string::npos);
    // count adds no key, so this asks whether the three good files were reported without creating
    // entries for them.
    EXPECT_EQ(skipped.count("good") + skipped.count("a link") + skipped.count("exactly 44"), 0u);
}

#endif

// A kind folder of many files is read by several threads at once; what each file gives is what reading it
// alone gives, in the listing's order.
TEST(Catalogue, AFolderOfManyFilesReadsAsEachFileReadAlone) {
    const InstallFixture install;
    const fs::path folder = install / "local/artifacts";
    for (int i = 0; i < 5000; ++i) {
        const std::string name = "Many " + std::to_string(i);
        // Five each of folders, short files and hidden names are scattered among the ordinary
        // files: i = 7, 1007, up to 4007 are folders, and the next two numbers give the others.
        if (i % 1000 == 7) {
            fs::create_directory(folder / name);
        } else if (i % 1000 == 8) {
            test::writeFile(folder / name, Bytes(20, 1)); // too short for a TagId
        } else {
            // The remainder keeps the id within four characters, so 4321 gives "m321"; ids repeat
            // across files, which does not matter here because headers are read per file and not
            // merged into rows.
            test::writeFile(
                folder / (i % 1000 == 9 ? "." + name : name),
                test::looseFile(TagKind::Arti, name, TagId::fromText("m" + std::to_string(i % 1000))));
        }
    }
    const std::string prefix = install.globals().kindFolderPath(TagKind::Arti);
    // The kind folder's path ends in a separator, which is dropped for the listing and kept for
    // joining names. Results are compared by position, so the stored order serves as well as a
    // sorted one.
    const FolderListing listing = listFolder(prefix.substr(0, prefix.size() - 1), ListingOrder::AsStored);
    const std::vector<LooseHeader> headers = readLooseHeaders(
        prefix, listing.items, [](std::string_view name) { return isHiddenName(name); }, true);
    ASSERT_EQ(headers.size(), listing.items.size());
    for (std::size_t i = 0; i < headers.size(); ++i) {
        SCOPED_TRACE(listing.items[i].name);
        // A name that the predicate passes over must still hold its place in the result, as an
        // empty header; otherwise every later header would be paired with the wrong file.
        const LooseHeader alone = isHiddenName(listing.items[i].name)
                                      ? LooseHeader{}
                                      : readLooseHeader(prefix + listing.items[i].name, true);
        EXPECT_EQ(headers[i].name, alone.name);
        EXPECT_EQ(headers[i].tagId, alone.tagId);
        EXPECT_EQ(headers[i].skipReason, alone.skipReason);
        EXPECT_EQ(headers[i].identity, alone.identity);
        // Asserted rather than expected, because the lines below follow both pointers once one is
        // known to be set.
        ASSERT_EQ(headers[i].start == nullptr, alone.start == nullptr);
        if (alone.start) {
            EXPECT_EQ(headers[i].start->bytes, alone.start->bytes);
            EXPECT_EQ(headers[i].start->identity, alone.identity);
        }
    }
}

TEST(Catalogue, FoldersThatAreFilesPassThePresenceTestAndListEmpty) {
    struct Case {
        const char* asFile;
        std::int32_t artifacts;
        std::int32_t collections;
    };
    // With "tags" as a file the counts are those of an install without archives, 2 and 1; with
    // "local" as a file only the archives' 31 and 424 remain.
    const Case cases[] = {{"tags", 2, 1}, {"local", 31, 424}, {"local/artifacts", 31, 424}};
    for (const Case& c : cases) {
        const InstallFixture install;
        // The folder has to go first, since a file cannot be written under the name of an existing
        // folder.
        fs::remove_all(install / c.asFile);
        test::writeFile(install / c.asFile, Bytes{1, 2, 3});
        const Tags tags = install.readCatalogue();
        EXPECT_EQ(tags.artiHeaderLength(), c.artifacts) << c.asFile;
        EXPECT_EQ(tags.collHeaderLength(), c.collections) << c.asFile;
        // Unlike an archive that is merely missing, which is no problem, a file in a folder's
        // place has to be reported.
        ASSERT_FALSE(tags.problems().empty()) << c.asFile;
        EXPECT_NE(tags.problems().front().reason.find("a file, not a folder"), std::string::npos);
    }
}

} // namespace
} // namespace ae

namespace ae {
namespace {

TEST(TagIdIndex, KeepsTheFirstIndexOfEachIdThroughGrowth) {
    TagIdIndex index;
    EXPECT_FALSE(index.find(TagId{}));
    // Room for 4 against 5000 ids forces the index to grow many times while it is being filled.
    index.reserve(4);
    for (std::uint32_t i = 0; i < 5000; ++i) {
        TagId id;
        // The products are all different and stay below 2^32 (the largest is 4999 * 7919 =
        // 39587081), so each id belongs to one i.
        writeBig32(id.bytes, 0, i * 7919);
        index.insertFirst(id, i);
        index.insertFirst(id, i + 100000); // a later entry with the same id does not replace the first
    }
    for (std::uint32_t i = 0; i < 5000; ++i) {
        TagId id;
        writeBig32(id.bytes, 0, i * 7919);
        ASSERT_EQ(index.find(id), i);
    }
    EXPECT_EQ(index.find(TagId{}), 0u); // the all-zero id is a key like any other
    // No-tag is no product from the loop, so finding it would mean that the index matched an id it
    // was never given.
    EXPECT_FALSE(index.find(TagId::noTag()));
    index.clear();
    EXPECT_FALSE(index.find(TagId{}));
}

// The catalogue passes over hidden names, but keeps those of our saves' temporary files, so that a save can
// look for what a killed save left behind without listing the folder: a full read and a relisting find them
// afresh, and a watch's reports add and take them away in between.
TEST(Catalogue, KnowsTheSavesTemporaryFilesOfItsLastListingAndThoseReportedSince) {
    const InstallFixture install;
    const std::string folder = install.globals().kindFolderPath(TagKind::Arti);
    // Only the first name is kept. The second has the prefix but five characters after it where
    // the kept ones have eight, and the third lacks the prefix.
    for (const char* name : {".artifact-save-listed00", ".artifact-save-short", ".hidden", "Loose Lantern"}) {
        test::writeFile(install / ("local/artifacts/" + std::string(name)), Bytes(232, 1));
    }
    Tags tags = install.readCatalogue();
    EXPECT_EQ(tags.saveTemporaries(TagKind::Arti),
              std::vector<std::string>{folder + ".artifact-save-listed00"});
    EXPECT_TRUE(tags.saveTemporaries(TagKind::Coll).empty());

    // true reports a file that appeared and false one that went. The second report is ignored
    // because its name is not of the save's form, although it claims that the file is there.
    tags.noteSaveTemporary(TagKind::Arti, ".artifact-save-new00000", true);
    tags.noteSaveTemporary(TagKind::Arti, ".hidden-but-not-ours", true);
    tags.noteSaveTemporary(TagKind::Arti, ".artifact-save-listed00", false);
    EXPECT_EQ(tags.saveTemporaries(TagKind::Arti),
              std::vector<std::string>{folder + ".artifact-save-new00000"});

    test::writeFile(install / "local/artifacts/.artifact-save-later000", Bytes{});
    // The relisting overrides the reports: new00000 was never on disk and drops out, while
    // listed00, reported as gone, is still there and returns.
    tags.updateLooseFolders(); // the listing holds the files as they stand
    EXPECT_EQ(
        tags.saveTemporaries(TagKind::Arti),
        (std::vector<std::string>{folder + ".artifact-save-later000", folder + ".artifact-save-listed00"}));
    fs::remove(install / "local/artifacts/.artifact-save-later000");
    // A full read lists the folder again too, so the file just removed is forgotten without a
    // report.
    tags.ReadTagHeaders();
    EXPECT_EQ(tags.saveTemporaries(TagKind::Arti),
              std::vector<std::string>{folder + ".artifact-save-listed00"});
}

} // namespace
} // namespace ae
