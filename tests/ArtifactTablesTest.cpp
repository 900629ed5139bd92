#include "query/ArtifactTables.h"

#include "artifact/ArtifactForm.h"
#include "artifact/ShownArtifact.h"
#include "catalogue/Tags.h"
#include "cli/ToolCommands.h"
#include "demo/DemoInstall.h"
#include "demo/DemoNames.h"
#include "platform/ReadOnlyFile.h"
#include "query/FieldValues.h"
#include "support/CatalogueComparison.h"
#include "support/DemoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::InstallFixture;

// The paths that ReadOnlyFile::open was asked to open while it is alive, with how often each.
class OpenCount {
public:
    OpenCount() {
        setOpenHookForTests([this](const std::string& path) {
            const std::lock_guard<std::mutex> lock(mutex_);
            ++opened_[path];
        });
    }
    ~OpenCount() { setOpenHookForTests({}); }
    OpenCount(const OpenCount&) = delete;
    OpenCount& operator=(const OpenCount&) = delete;

    std::map<std::string, int> opened() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return opened_;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, int> opened_;
};

// Whether tables kept in step with `tags` hold what tables read afresh from the disk hold.
testing::AssertionResult sameAsAFreshRead(const ArtifactTables& kept, const InstallFixture& install) {
    const Tags fresh = install.readCatalogue();
    const ArtifactTables read = ArtifactTables::of(fresh);
    if (!(kept.definitions == read.definitions)) {
        return testing::AssertionFailure() << "the definitions differ from a fresh read";
    }
    if (!(kept.usedBy == read.usedBy)) {
        return testing::AssertionFailure() << "the Used By index differs from a fresh build";
    }
    // The columns that queries read: decoded by the first comparison, kept in step by the updates after it.
    for (const Field& field : kFields) {
        if (field.kind == FieldKind::ModifierBlock) {
            continue; // its nine modifiers are fields of their own
        }
        const bool same = field.kind == FieldKind::Reference
                              ? std::ranges::equal(kept.definitions.tagIdWords(field.offset),
                                                   read.definitions.tagIdWords(field.offset))
                              : std::ranges::equal(kept.definitions.words(field.offset),
                                                   read.definitions.words(field.offset));
        if (!same) {
            return testing::AssertionFailure()
                   << "the column of " << field.name << " differs from a fresh read";
        }
    }
    return testing::AssertionSuccess();
}

TEST(ArtifactTables, HoldEveryArtifactsBytesAndWhoUsesEachTag) {
    const InstallFixture install;
    const Tags tags = install.readCatalogue();
    const ArtifactTables tables = ArtifactTables::of(tags);
    ASSERT_EQ(tables.definitions.size(), 32u);
    // A loose file's first 232 bytes, and an archive artifact's header block and definition.
    const Bytes loose = test::readFile(install / "local/artifacts/Lantern of Small Hours");
    EXPECT_TRUE(std::equal(loose.begin(), loose.begin() + 64, tables.definitions.header(31).begin()));
    EXPECT_TRUE(
        std::equal(loose.begin() + 64, loose.begin() + 232, tables.definitions.definition(31).begin()));
    const demo::InstallModel model = demo::demoModel();
    const Bytes header = demo::archiveHeaderBlock(model, TagKind::Arti, 0);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), tables.definitions.header(0).begin()));
    const Bytes& definition = model.tags(TagKind::Arti)[0].data;
    EXPECT_TRUE(std::equal(definition.begin(), definition.end(), tables.definitions.definition(0).begin()));

    // Spined Lurker (maej): monster restriction of artifact 16, monster override of artifact 10.
    const TagId lurker = TagId::fromText("maej");
    const std::vector<TagUse> uses(tables.usedBy.uses(TagKind::Mons, lurker).begin(),
                                   tables.usedBy.uses(TagKind::Mons, lurker).end());
    EXPECT_EQ(uses,
              (std::vector<TagUse>{{10, FieldId::monsterOverrideTag}, {16, FieldId::monsterRestrictionTag}}));
    EXPECT_EQ(tables.usedBy.artifactCount(TagKind::Mons, lurker), 2u);
    EXPECT_TRUE(tables.usedBy.uses(TagKind::Coll, lurker).empty()); // a TagId names a tag within its kind
    EXPECT_TRUE(tables.usedBy.uses(TagKind::Mons, TagId::noTag()).empty());
    EXPECT_TRUE(tables.usedBy.uses(TagKind::Mons, TagId{}).empty());
}

// The catalogue's read of a loose artifact file is the tables' read of it: `list --where` opens each once.
TEST(ArtifactTables, ListWhereOpensEachLooseArtifactFileOnce) {
    const InstallFixture install;
    const Globals globals = install.globals();
    const std::string folder = globals.kindFolderPath(TagKind::Arti);
    std::map<std::string, int> opened;
    {
        const OpenCount count;
        std::ostringstream out;
        std::ostringstream err;
        ListOptions options;
        options.where = "not cannotBeHolstered and initialCharges<3 and collection!=caac";
        ASSERT_EQ(runList(globals, options, {out, err}), kExitSuccess) << err.str();
        ASSERT_FALSE(out.str().empty());
        opened = count.opened();
    }
    std::size_t looseFiles = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(test::utf8Path(folder))) {
        SCOPED_TRACE(file.path().string());
        ++looseFiles;
        const std::u8string name = file.path().filename().u8string();
        EXPECT_EQ(opened[folder + std::string(name.begin(), name.end())], 1);
    }
    EXPECT_GE(looseFiles, 2u);
}

// Random changes to the loose artifacts of the demo install, each followed by an update of the catalogue
// (of the file, or of the whole folder) and then of the tables.
class ArtifactChanges {
public:
    explicit ArtifactChanges(const InstallFixture& install)
        : folder_(install.globals().kindFolderPath(TagKind::Arti)) {}

    std::string step(Tags& tags, CatalogueChange& change) {
        // Each step in a tick of the file clock of its own, so that no two writes of one file look alike.
        test::waitForTheFileClockToTick(folder_);
        if (chance(60)) {
            const std::string& name = pick(kNames);
            const std::string did = changeOne(folder_ / test::utf8Path(name), true);
            change = tags.updateLooseFile(TagKind::Arti, name);
            return did + ", then that file updated";
        }
        std::vector<std::string> names = kNames;
        std::shuffle(names.begin(), names.end(), random_);
        names.resize(1 + random_() % 3);
        std::string did;
        for (const std::string& name : names) {
            did += changeOne(folder_ / test::utf8Path(name), false) + "; ";
        }
        change = tags.updateKindFolder(TagKind::Arti);
        return did + "then the folder updated";
    }

private:
    bool chance(std::uint32_t percent) { return random_() % 100 < percent; }

    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[random_() % items.size()];
    }

    Bytes definition() {
        demo::ArtifactValues values;
        values.flagWord = static_cast<std::uint16_t>(random_() & 0x7FFF);
        values.collection = pick(kCollections);
        values.monsterRestrictionTag = pick(kMonsters);
        values.monsterOverrideTag = pick(kMonsters);
        values.projectile = pick(kProjectiles);
        values.initialCharges = static_cast<std::uint16_t>(random_() % 50);
        values.fillerSeed = static_cast<std::uint8_t>(random_());
        return demo::artifactDefinition(values);
    }

    Bytes looseFile(const TagId& id) {
        return demo::looseTagFile(demo::tagHeaderBlock(pick(kHeaderNames), id, 0, 168), definition());
    }

    // The header that the file at `path` holds now, when it holds a whole one.
    std::optional<Bytes> headerOf(const fs::path& path) {
        if (fs::is_regular_file(fs::symlink_status(path))) {
            if (Bytes bytes = test::readFile(path); bytes.size() >= 64) {
                bytes.resize(64);
                return bytes;
            }
        }
        return std::nullopt;
    }

    void replaceFile(const fs::path& path, const Bytes& bytes) {
        // A new inode, as a save's rename gives: the old file stays until the new one is there.
        const fs::path old = path.parent_path() / ".being replaced";
        const bool existed = fs::exists(fs::symlink_status(path));
        if (existed) {
            fs::rename(path, old);
        }
        test::writeFile(path, bytes);
        if (existed) {
            fs::remove_all(old);
        }
    }

    std::string changeOne(const fs::path& path, bool mayRewriteInPlace) {
        const std::string where = "\"" + path.filename().string() + "\"";
        const std::uint32_t what = static_cast<std::uint32_t>(random_() % 10);
        const std::optional<Bytes> header = headerOf(path);
        if (what < 3 && header && mayRewriteInPlace) {
            // The same header, another definition: the catalogue's entry stays as it was.
            Bytes file = *header;
            const Bytes data = definition();
            file.insert(file.end(), data.begin(), data.end());
            test::writeFile(path, file);
            return where + " given another definition in place";
        }
        if (what < 7) {
            const TagId id = pick(kTagIds);
            const Bytes file = looseFile(id);
            if (mayRewriteInPlace && header && chance(50)) {
                test::writeFile(path, file);
                return where + " rewritten in place with the TagId " + id.chars();
            }
            replaceFile(path, file);
            return where + " written with the TagId " + id.chars();
        }
        if (what < 8) {
            const std::size_t size = 44 + random_() % (232 - 44);
            Bytes file = looseFile(pick(kTagIds));
            file.resize(size);
            replaceFile(path, file);
            return where + " cut to " + std::to_string(size) + " bytes";
        }
        if (what < 9) {
            fs::remove_all(path);
            return where + " removed";
        }
        replaceFile(path, Bytes(20, 1));
        return where + " too short for a header";
    }

    inline static const std::vector<std::string> kNames = {
        "Alpha", "Beta", "Gamma", "Lantern of Small Hours", "Mossbound Tome (revised)", "zeta"};
    inline static const std::vector<std::string> kHeaderNames = {"One", "Two"};
    inline static const std::vector<TagId> kTagIds = {
        demo::demoTagId(TagKind::Arti, 0), demo::demoTagId(TagKind::Arti, 3), TagId::fromText("anew"),
        TagId::fromText("rnd1"), TagId::fromText("rnd2")};
    inline static const std::vector<TagId> kCollections = {TagId::fromText("caac"), TagId::fromText("cadu"),
                                                           TagId::fromText("gone"), TagId::noTag()};
    inline static const std::vector<TagId> kMonsters = {TagId::fromText("maej"), TagId::fromText("maap"),
                                                        TagId::fromText("zzzz"), TagId{}};
    inline static const std::vector<TagId> kProjectiles = {TagId::fromText("paaf"), TagId::fromText("maej"),
                                                           TagId::noTag()};

    fs::path folder_;
    std::mt19937 random_{20261231u};
};

TEST(ArtifactTables, RandomChangesKeepThemEqualToAFreshRead) {
    const InstallFixture install;
    Tags tags = install.readCatalogue();
    ArtifactTables tables = ArtifactTables::of(tags);
    ArtifactChanges changes(install);
    // The changes add and remove loose files, which the catalogue inserts and removes in place: the tables
    // must follow those row steps, not only rebuilds.
    std::array<bool, 2> stepsSeen{}; // inserted, removed
    for (int step = 0; step < 200; ++step) {
        CatalogueChange change;
        const std::string did = changes.step(tags, change);
        SCOPED_TRACE("step " + std::to_string(step) + ": " + did);
        ASSERT_TRUE(test::sameContents(tags, install.readCatalogue()));
        for (const RowStep& rowStep : change.rowSteps[kindIndex(TagKind::Arti)]) {
            stepsSeen[rowStep.what == RowStep::What::Inserted ? 0 : 1] = true;
        }
        const OpenCount count;
        const TableChange changed = tables.update(tags, change);
        // The rows read again come from the catalogue's reads: the table opens only a file that the
        // catalogue kept nothing of (too short), for the words of what is wrong with it.
        for (const auto& opened : count.opened()) {
            const std::string& path = opened.first;
            const auto& entries = tags.entries(TagKind::Arti);
            const auto shown = std::ranges::find_if(
                entries, [&path](const TagEntry& entry) { return entry.isLocal() && entry.path() == path; });
            if (shown != entries.end()) {
                EXPECT_EQ(
                    tags.shownFileStart(TagKind::Arti, static_cast<std::size_t>(shown - entries.begin())),
                    nullptr)
                    << path << " was opened again";
            }
        }
        // Rows inserted or removed in place are followed in place, never by starting over.
        if (!change.rebuilt(TagKind::Arti)) {
            EXPECT_FALSE(changed.rebuilt);
        }
        ASSERT_TRUE(sameAsAFreshRead(tables, install));
    }
    EXPECT_TRUE(stepsSeen[0]) << "no change inserted an entry in place";
    EXPECT_TRUE(stepsSeen[1]) << "no change removed an entry in place";
}

// The values that the list's field columns and `list --columns` show are read from the table; they are to
// be what `show` prints for the artifact loaded from the same bytes: every field of every artifact, with
// references to a tag that is gone, to no tag in both its spellings and to a tag that two entries share,
// counts and ranges at their ends, and a row that could not be read.
TEST(ArtifactTables, FieldValuesAreWhatShowPrintsForTheArtifactLoadedFromTheSameBytes) {
    demo::InstallModel model = demo::demoModel();
    demo::ArtifactValues odd;
    odd.projectile = TagId::fromText("gone");
    odd.collection = TagId{{0, 0, 0, 0}};
    odd.monsterOverrideTag = model.tags(TagKind::Mons)[3].id;
    odd.initialCharges = 0xFFFF;
    odd.initialChargeCount = 0xFFFF;
    odd.vanishSeconds = 0xFFFF;
    odd.modifiers = {0xFF, 0xFF, 0x00, 0xFF, 0x01, 0x00, 0x7F, 0x80, 0x00, 0x05, 0xFE, 0x01};
    model.tags(TagKind::Arti)[2].data = demo::artifactDefinition(odd);
    model.tags(TagKind::Mons)[4].id = model.tags(TagKind::Mons)[3].id; // two monsters with one TagId
    odd = {};
    odd.initialCharges = 3; // a first charge with a count of 0 shows as its own last charge
    model.tags(TagKind::Arti)[5].data = demo::artifactDefinition(odd);
    const InstallFixture install(model);
    fs::resize_file(install / "local/artifacts/Lantern of Small Hours", 200); // cannot be read
    const auto tags = std::make_shared<Tags>(install.readCatalogue());
    const ArtifactTables tables = ArtifactTables::of(*tags);

    ASSERT_EQ(tables.definitions.size(), 32u);
    for (std::size_t row = 0; row < tables.definitions.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const Result<ArtifactForm> form =
            ArtifactForm::load(HeaderArray{tags->artiDataAtIndex(static_cast<std::int32_t>(row)),
                                           static_cast<std::int32_t>(row)},
                               tags, tags->globals());
        ASSERT_EQ(form.ok(), tables.definitions.isRead(row));
        if (!form) {
            continue;
        }
        const ShownArtifact shown = ShownArtifact::of(*form);
        for (const ShownArtifact::FieldText& expected : shown.fieldTexts()) {
            EXPECT_EQ(shownFieldText(*tags, tables.definitions, row, expected.id), expected.value)
                << expected.field;
        }
        for (FieldId id : kReferenceFields) {
            EXPECT_EQ(referenceTagText(tables.definitions, row, id), shown.references[field(id).index]);
        }
    }
    EXPECT_EQ(shownFieldText(*tags, tables.definitions, 2, FieldId::projectile),
              "gone  gone (not in the catalogue)");
    EXPECT_EQ(fieldNumber(tables.definitions, 2, FieldId::initialCharges_To), 0xFFFF + 0xFFFF - 1);
}

// The tables read on another thread from a copy of the catalogue's entries while the catalogue goes on
// changing, then matched to the catalogue as it is once they are handed over.
TEST(ArtifactTables, ReadFromACopyElsewhereAndMatchedToTheCatalogueAfter) {
    const InstallFixture install;
    Tags tags = install.readCatalogue();
    ArtifactChanges changes(install);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::future<ArtifactTables> reading =
            std::async(std::launch::async, ArtifactTables::read, DefinitionSources::of(tags));
        for (int step = 0; step < 3; ++step) {
            CatalogueChange change;
            changes.step(tags, change);
        }
        ArtifactTables tables = reading.get();
        tables.reconcile(tags);
        ASSERT_TRUE(sameAsAFreshRead(tables, install));
    }
}

} // namespace
} // namespace ae
