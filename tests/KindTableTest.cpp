/*
 * Pins the tables of tag kinds and archives to literal values, so that an entry moved, reordered
 * or resized in them shows up as a failure. A demo install is built in a temporary folder, Globals
 * is made from its root, and the paths, names and header ranges it gives are compared with the
 * literals. The archives are checked first, then the kinds row by row, with the lookup functions
 * and named accessors held to the same values as the tables. Each row also feeds the argument
 * parser, whose remaining refusals close the test.
 */
#include "cli/ToolCommands.h"
#include "demo/DemoInstall.h"
#include "install/Globals.h"
#include "install/TagKind.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace ae {
namespace {

std::string upperCase(std::string_view text) {
    std::string upper(text);
    // The lambda takes an unsigned char because toupper is defined only for that range and EOF; a
    // negative char would fall outside it.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// Raises the first character only. The text must not be empty, since front() needs a character to
// refer to; every argument in the expected table has one.
std::string capitalised(std::string_view text) {
    std::string first(text);
    first.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(first.front())));
    return first;
}

// The install's layout kind by kind, in catalogue order, as the README gives it, with the named accessors
// of Globals that the other code and the older tools' names use.
TEST(KindTable, EveryKindAndArchiveIsWhereTheInstallsLayoutPutsIt) {
    using K = TagKind;
    struct Expected {
        TagKind kind;
        const char* noun;
        const char* argument;
        const char* folder;
        const char* archive;
        std::uint32_t start;
        std::uint32_t length;
        // Plain function pointers, callable without a Globals object, so each accessor can stand
        // in the table beside the value it must return.
        std::uint32_t (*namedStart)();
        std::uint32_t (*namedLength)();
        std::size_t entries;
        std::set<TagKind> nestsIn;
    };
    // Rows are matched to kTagKinds by position, so their order is part of what is tested.
    const Expected expected[] = {
        {K::Arti,
         "artifact",
         "artifact",
         "artifacts",
         "small install",
         0x30D0,
         0x7C0,
         &Globals::ARTI_HEADER_START,
         &Globals::ARTI_HEADER_LENGTH,
         31,
         {}},
        {K::Coll,
         "collection",
         "collection",
         "collections",
         "large install",
         0x80,
         0x6A00,
         &Globals::COLL_HEADER_START,
         &Globals::COLL_HEADER_LENGTH,
         424,
         {K::Arti}},
        {K::Mons,
         "monster",
         "monster",
         "monsters",
         "small install",
         0x17BD0,
         0x2500,
         &Globals::MONS_HEADER_START,
         &Globals::MONS_HEADER_LENGTH,
         148,
         {K::Arti, K::Coll}},
        {K::Proj,
         "projectile",
         "projectile",
         "projectiles",
         "small install",
         0x23090,
         0x9540,
         &Globals::PROJ_HEADER_START,
         &Globals::PROJ_HEADER_LENGTH,
         597,
         {K::Arti, K::Coll}},
        {K::Stli,
         "string list",
         "string-list",
         "string lists",
         "international small install",
         0xF3C0,
         0x4D80,
         &Globals::STLI_HEADER_START,
         &Globals::STLI_HEADER_LENGTH,
         310,
         {K::Arti, K::Coll}},
    };
    const char* const archives[] = {"small install", "large install", "international small install"};

    const test::TempDir dir;
    ASSERT_TRUE(demo::makeDemoInstall(dir.str()));
    const Globals globals = Globals::fromInstallRoot(dir.str());

    // Both sizes must agree before the loop, which uses one index for the two arrays. ASSERT ends
    // the test here, where EXPECT would let the loop run past the shorter one.
    ASSERT_EQ(kArchives.size(), std::size(archives));
    for (std::size_t i = 0; i < kArchives.size(); ++i) {
        SCOPED_TRACE(archives[i]);
        const ArchiveRow& row = kArchives[i];
        EXPECT_EQ(archiveIndex(row.archive), i);
        EXPECT_STREQ(row.fileName, archives[i]);
        EXPECT_EQ((globals.*row.path)(), globals.TAGS() + "/" + archives[i]);
        // Equal addresses, not just equal text: the row's accessor and archivePath must refer to
        // the same string.
        EXPECT_EQ(&(globals.*row.path)(), &globals.archivePath(row.archive));
    }

    ASSERT_EQ(kTagKinds.size(), std::size(expected));
    ASSERT_EQ(kAllTagKinds.size(), std::size(expected));
    for (std::size_t i = 0; i < kTagKinds.size(); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.noun);
        const TagKindRow& row = kTagKinds[i];
        EXPECT_EQ(row.kind, e.kind);
        EXPECT_EQ(kAllTagKinds[i], e.kind);
        EXPECT_EQ(kindIndex(e.kind), i);
        // The lookup must hand back the table's own row, not a copy of it.
        EXPECT_EQ(&kindRow(e.kind), &row);

        EXPECT_EQ(kindNoun(e.kind), e.noun);
        EXPECT_EQ(kindArgument(e.kind), e.argument);
        EXPECT_EQ(kindFolderName(e.kind), e.folder);
        EXPECT_EQ(kTagKindNames[i].folder, e.folder);
        EXPECT_EQ(kTagKindNames[i].noun, e.noun);
        EXPECT_EQ(globals.kindFolderPath(e.kind), globals.LOCAL() + "/" + e.folder + "/");

        EXPECT_STREQ(Globals::archiveName(e.kind), e.archive);
        EXPECT_EQ(globals.archivePath(e.kind), globals.TAGS() + "/" + e.archive);
        EXPECT_EQ(Globals::headerStart(e.kind), e.start);
        EXPECT_EQ(Globals::headerLength(e.kind), e.length);
        EXPECT_EQ(e.namedStart(), e.start);
        EXPECT_EQ(e.namedLength(), e.length);
        // The remainder is checked as well because integer division drops a partial block: 0x7C0
        // is 1984 bytes, which makes exactly 31 blocks of 64.
        EXPECT_EQ(e.length % Globals::kHeaderBlockSize, 0u);
        EXPECT_EQ(e.length / Globals::kHeaderBlockSize, e.entries);

        // The demo install's archive holds the whole table, and no other table of that archive overlaps it.
        EXPECT_LE(std::uintmax_t{e.start} + e.length,
                  fs::file_size(test::utf8Path(globals.archivePath(e.kind))));
        for (const TagKindRow& other : kTagKinds) {
            if (other.kind != e.kind && other.archive == row.archive) {
                // A range ends just before start + length, so tables that touch are allowed. The
                // artifacts' table ends at 0x30D0 + 0x7C0 = 0x3890, below the monsters' start at
                // 0x17BD0.
                EXPECT_TRUE(other.headerStart + other.headerLength <= e.start ||
                            e.start + e.length <= other.headerStart)
                    << "overlaps the " << other.noun << " header table";
            }
        }

        // Asking for every kind makes an extra kind in the row fail as surely as a missing one.
        for (TagKind outer : kAllTagKinds) {
            EXPECT_EQ(row.nestsIn.contains(outer), e.nestsIn.contains(outer)) << kindNoun(outer);
        }

        // For string lists these are string-list, STRING-LIST and String-list; the hyphen has no
        // upper case and stays.
        for (const std::string& typed :
             {std::string(e.argument), upperCase(e.argument), capitalised(e.argument)}) {
            EXPECT_EQ(kindFromArgument(typed), e.kind) << typed;
        }
        EXPECT_EQ(kindFromArgument(e.folder), std::nullopt) << "the folder's name is no argument";
    }
    // String lists are the one kind whose noun and argument differ, and the noun's blank is not
    // taken for the hyphen.
    EXPECT_EQ(kindFromArgument("string list"), std::nullopt);
    EXPECT_EQ(kindFromArgument(""), std::nullopt);
    EXPECT_EQ(kindArguments(), "{artifact,collection,monster,projectile,string-list}");
}

} // namespace
} // namespace ae
