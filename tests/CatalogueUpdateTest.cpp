/*
 * Checks that updating an already read catalogue after a change on disk leaves it equal to a fresh
 * read, and that the returned CatalogueChange tells what moved. The table-driven test arranges a
 * demo model, writes it out, reads it, changes the disk, runs a one-file or whole-folder update,
 * then compares contents and report. The expected indexes rest on archive artifacts filling 0 to
 * 30, with loose additions from 31 on. Further tests cover merged changes, logged problems, 400
 * seeded random steps and, outside Windows, linked files. The order of read, change and update
 * matters, because an update is measured against what the earlier read left.
 */
#include "catalogue/Tags.h"
#include "codec/Text.h"
#include "demo/DemoNames.h"
#include "support/CatalogueComparison.h"
#include "support/DemoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::InstallFixture;

// The demo's loose artifacts: one takes the place of archive artifact 3, the other adds artifact 31.
const std::string kRevised = "Mossbound Tome (revised)";
// Serves both as the file's name in the artifacts folder and as the name in its header, so the
// tests can build its path and check entry 31 with the same constant.
const std::string kAdded = "Lantern of Small Hours";
const TagId kAddedId = TagId::fromText("anew");

// Asks the install for the folder instead of joining a path here, so it also gives the path of a
// folder that a test has removed or not yet made.
fs::path kindFolder(const InstallFixture& install, TagKind kind) {
    return install.globals().kindFolderPath(kind);
}

Bytes looseArtifact(const std::string& name, const TagId& id) {
    return test::looseFile(TagKind::Arti, name, id);
}

// A file too short to hold a tag header's TagId.
Bytes shortFile(std::size_t size) {
    // Starts from a whole loose file and cuts its tail. The TagId takes bytes 40 to 43, so `size`
    // has to stay below 44 for the file to count as short; a larger size would keep the TagId, and
    // one beyond the whole file would pad it with zeros.
    Bytes bytes = looseArtifact("Short", TagId::fromText("shrt"));
    bytes.resize(size);
    return bytes;
}

// Makes something new at `path` while the old one still exists under a hidden name, so that the new one has
// an inode of its own, as a save that renames a new file over the old one does.
void replace(const fs::path& path, const std::function<void(const fs::path&)>& make) {
    // The old file stays alive under this name until the new one exists, because a file system may
    // hand a freed inode straight to the next file created. The leading dot makes it a hidden
    // file, a sort the catalogue passes over.
    const fs::path old = path.parent_path() / ".being replaced";
    // Looks at the name itself and does not follow a link, so a link to nothing also counts as
    // existing and is the thing moved aside, not its target.
    const bool existed = fs::exists(fs::symlink_status(path));
    if (existed) {
        fs::rename(path, old);
    }
    make(path);
    if (existed) {
        // remove_all because the thing replaced may be a folder with contents, which a plain
        // remove refuses.
        fs::remove_all(old);
    }
}

// Capturing `bytes` by reference is enough, since `replace` calls the function before it returns
// and does not keep it.
void replaceFile(const fs::path& path, const Bytes& bytes) {
    replace(path, [&bytes](const fs::path& at) { test::writeFile(at, bytes); });
}

void replaceByFolder(const fs::path& path) {
    replace(path, [](const fs::path& at) { fs::create_directory(at); });
}

void addLooseFile(demo::InstallModel& model, TagKind kind, const std::string& fileName,
                  const std::string& name, const TagId& id) {
    // The path is relative to the install's root and is built from the kind's own folder name, so
    // `fileName` is a bare name. Nothing reaches the disk here: the model has to be arranged
    // before an InstallFixture is made from it.
    model.looseFiles.push_back(
        {"local/" + std::string(kindFolderName(kind)) + "/" + fileName, test::looseFile(kind, name, id)});
}

void dropFolder(demo::InstallModel& model, const std::string& folder) {
    std::erase(model.folders, folder);
    // Takes out the folder's files too, so that no loose file in the model still names a path
    // under it. The slash added to the prefix keeps files of a sibling whose name merely begins
    // the same way: "local/monsters" does not match "local/monsters2/x".
    std::erase_if(model.looseFiles, [&folder](const demo::LooseFile& file) {
        return file.relativePath.starts_with(folder + "/");
    });
}

// What an update is to report for the kind that it updated; every other kind is to be untouched.
struct Report {
    // InPlace also covers reports with row steps, since the kind keeps its list and the steps tell
    // how it shifts. Rebuilt means that the kind's old indexes say nothing about the new list;
    // Everything stands for a full read of the catalogue.
    enum class Shape { InPlace, Rebuilt, Everything };
    Shape shape;
    // Indexes count positions after `steps` have been applied, and are compared as whole vectors,
    // so they must be written in ascending order.
    std::vector<std::size_t> changed; // in place
    bool problems = false;
    std::vector<std::size_t> reread = {}; // the entries whose file was read again
    std::vector<RowStep> steps = {};      // entries inserted or removed, the others staying in order
};

// Entries changed in place by files read again.
Report inPlace(std::vector<std::size_t> changed, bool problems = false) {
    // The copy has to be taken before `changed` is moved into the result; the two lists start out
    // equal because an entry changed by a reread file appears in both.
    std::vector<std::size_t> reread = changed;
    return {Report::Shape::InPlace, std::move(changed), problems, std::move(reread)};
}
// Files read again whose entries stay as they were.
Report rereadOnly(std::vector<std::size_t> reread) {
    return {Report::Shape::InPlace, {}, false, std::move(reread)};
}
// The index is the place the new entry takes, in the list as the steps before this one left it.
RowStep inserted(std::size_t index) {
    return {RowStep::What::Inserted, index};
}
// The index is the entry's place just before it goes, again counted after the earlier steps.
RowStep removed(std::size_t index) {
    return {RowStep::What::Removed, index};
}
// Entries inserted or removed; `reread` the entries, at their indexes after the steps, whose file was read
// again (an inserted file's among them).
Report byRows(std::vector<RowStep> steps, std::vector<std::size_t> changed = {}, bool problems = false,
              std::vector<std::size_t> reread = {}) {
    // The values follow the member order of Report, where the steps come last although they are
    // this function's first parameter.
    return {Report::Shape::InPlace, std::move(changed), problems, std::move(reread), std::move(steps)};
}
// With nothing changed, reread, moved or newly wrong, `reports` also demands that the change calls
// itself empty.
Report nothing() {
    return inPlace({});
}
// The lists stay empty because `reports` compares them for a rebuilt kind as well: a rebuild is
// not to list single entries besides.
Report rebuilt(bool problems = false) {
    return {Report::Shape::Rebuilt, {}, problems, {}};
}
Report everything() {
    return {Report::Shape::Everything, {}, true, {}};
}

// Compares a change with the expected report and stops at the first difference, with a message
// that says which part differs. The checks run from coarse to fine: full read, other kinds,
// rebuild, row steps, changed entries, reread entries, problems, and last whether the change calls
// itself empty.
testing::AssertionResult reports(const CatalogueChange& change, TagKind kind, const Report& expected) {
    if (expected.shape == Report::Shape::Everything) {
        // For a full read the set of rebuilt kinds and the problems flag decide; `kind` and the
        // lists in `expected` are not looked at.
        if (change.kindsRebuilt != CatalogueChange::everything().kindsRebuilt || !change.problemsChanged) {
            return testing::AssertionFailure() << "not reported as a change of everything";
        }
        return testing::AssertionSuccess();
    }
    for (TagKind other : kAllTagKinds) {
        // The updated kind is left to the checks below. For another kind, any moved, changed or
        // reread entry is a failure, which catches an update that spills over into a neighbouring
        // list.
        if (other != kind &&
            (change.entriesMoved(other) || !change.changedEntries[kindIndex(other)].empty() ||
             !change.rereadEntries[kindIndex(other)].empty())) {
            return testing::AssertionFailure() << "reports a change of the " << kindNoun(other) << " entries";
        }
    }
    const bool rebuilt = expected.shape == Report::Shape::Rebuilt;
    if (change.rebuilt(kind) != rebuilt) {
        return testing::AssertionFailure() << (rebuilt ? "not reported rebuilt" : "reported rebuilt");
    }
    // The steps are compared in sequence, not as a set: the same insertions and removals in
    // another order would carry other indexes.
    if (change.rowSteps[kindIndex(kind)] != expected.steps) {
        return testing::AssertionFailure() << "reports " << change.rowSteps[kindIndex(kind)].size()
                                           << " entries inserted or removed, not " << expected.steps.size();
    }
    if (change.changedEntries[kindIndex(kind)] != expected.changed) {
        return testing::AssertionFailure() << "reports " << change.changedEntries[kindIndex(kind)].size()
                                           << " entries changed in place, not " << expected.changed.size();
    }
    if (change.rereadEntries[kindIndex(kind)] != expected.reread) {
        return testing::AssertionFailure() << "reports " << change.rereadEntries[kindIndex(kind)].size()
                                           << " entries read again, not " << expected.reread.size();
    }
    if (change.problemsChanged != expected.problems) {
        return testing::AssertionFailure()
               << (expected.problems ? "problems not" : "problems") << " reported changed";
    }
    // Emptiness is worked out from the expectation and not stated per case. A file that was read
    // again without altering its entry counts as a change, so rereadOnly({31}) expects a change
    // that is not empty.
    const bool empty = !rebuilt && expected.steps.empty() && expected.changed.empty() &&
                       expected.reread.empty() && !expected.problems;
    if (change.empty() != empty) {
        return testing::AssertionFailure() << (empty ? "not reported empty" : "reported empty");
    }
    return testing::AssertionSuccess();
}

// Picks the call under test: OneFile passes the name that `act` returned to updateLooseFile,
// WholeFolder passes just the kind to updateKindFolder.
enum class Update { OneFile, WholeFolder };

// One row of the table. The initializers name their members, so they must keep the order declared
// here. `act` is called without a check and every row has to give one, while `arrange` may be left
// out.
struct Case {
    const char* what;
    std::function<void(demo::InstallModel&)> arrange = {}; // changes the demo install before it is written
    // The kind that is updated and whose report is checked. `act` is handed the artifacts folder
    // whatever this says, so a row for another kind finds its folder through the install.
    TagKind kind = TagKind::Arti;
    Update update = Update::OneFile;
    // Changes the disk; returns the name of the file to update (for a one-file update).
    std::function<std::string(const fs::path& artifacts, const InstallFixture&)> act;
    Report expected;
};

// The files of a one-file case; a folder case names none.
const std::string kZephyr = "Zephyr Charm";
const std::string kBroken = "Broken";
const std::string kOlderLantern = "Lantern (older copy)"; // sorts before kAdded
const std::string kNoFile;

// Ten bytes end well before the TagId at byte 40, so the install starts with a file that yields a
// problem and no entry.
void addBroken(demo::InstallModel& model) {
    model.looseFiles.push_back({"local/artifacts/" + kBroken, shortFile(10)});
}

// Gives two files the TagId of the added artifact. The one that sorts later, kAdded, is the one
// that shows as entry 31, and this one is shadowed until kAdded goes.
void addOlderLantern(demo::InstallModel& model) {
    addLooseFile(model, TagKind::Arti, kOlderLantern, "Older Lantern", kAddedId);
}

Bytes looseMonster(const std::string& name) {
    return test::looseFile(TagKind::Mons, name, TagId::fromText("moth"));
}

std::vector<Case> updateCases() {
    using K = TagKind;
    using U = Update;
    using Act = std::function<std::string(const fs::path&, const InstallFixture&)>;
    // Writes a loose artifact over the file or as a new one (a rewrite keeps the inode).
    const auto writes = [](const std::string& file, const std::string& name, const TagId& id) -> Act {
        // Captures copies, because the returned function runs long after `writes` has ended and
        // the strings made from literals in the table are gone by then.
        return [=](const fs::path& artifacts, const InstallFixture&) {
            test::writeFile(artifacts / file, looseArtifact(name, id));
            return file;
        };
    };
    const auto removes = [](const std::string& file) -> Act {
        return [=](const fs::path& artifacts, const InstallFixture&) {
            // Removing a name that does not exist is no error for fs::remove, which the row "Never
            // There" depends on.
            fs::remove(artifacts / file);
            return file;
        };
    };
    // The TagId that kRevised shares with archive artifact 3. Writing it again keeps the
    // replacement at index 3.
    const TagId third = demo::demoTagId(K::Arti, 3);
    // Belongs to an archive entry that no loose file replaces at the start, so a new file carrying
    // it changes entry 7 without adding a row.
    const TagId seventh = demo::demoTagId(K::Arti, 7);
    // Added entries stand after index 30 in an order that matches their file names: "Aa Added"
    // lands at 31 and pushes the lantern to 32, "Zz Added" lands at 32 behind it. Row steps are
    // expected when an entry simply comes or goes. A rebuild is expected when a file's TagId
    // changes, when two loose files share a TagId and the set of them changes, or when an entry
    // without a TagId is removed.
    return {
        // One file.
        {.what = "rewritten with its TagId and a new name: an added entry",
         .act = writes(kAdded, "Lantern Renamed", kAddedId),
         .expected = inPlace({31})},
        {.what = "rewritten with its TagId and a new name: an archive entry's replacement",
         .act = writes(kRevised, "Mossbound Tome (third)", third),
         .expected = inPlace({3})},
        {.what = "rewritten with its TagId and a new name: a collection",
         .kind = K::Coll,
         .act =
             [](const fs::path&, const InstallFixture& install) {
                 // Uses the TagId of collection 0, so the entry expected to change is 0 and no row
                 // moves.
                 const Bytes file = test::looseFile(K::Coll, "Amber Keep Again", demo::demoTagId(K::Coll, 0));
                 test::writeFile(kindFolder(install, K::Coll) / "Amber Keep Restored", file);
                 return std::string("Amber Keep Restored");
             },
         .expected = inPlace({0})},
        {.what = "rewritten with the same bytes",
         .act =
             [](const fs::path& artifacts, const InstallFixture&) {
                 // The file is written anew with identical bytes. The one-file update reads it
                 // again, finds entry 31 equal to what it held, and so lists it as reread but not
                 // as changed.
                 test::writeFile(artifacts / kAdded, test::readFile(artifacts / kAdded));
                 return kAdded;
             },
         .expected = rereadOnly({31})},
        {.what = "rewritten with another TagId",
         .act = writes(kAdded, "Lantern", demo::demoTagId(K::Arti, 9)),
         .expected = rebuilt()},
        {.what = "a new file replacing an archive entry",
         .act = writes(kZephyr, "Zephyr", seventh),
         .expected = inPlace({7})},
        {.what = "a new file whose entry comes after the added ones",
         .act = writes("Zz Added", "Zz", TagId::fromText("zadd")),
         .expected = byRows({inserted(32)}, {}, false, {32})},
        {.what = "a new file whose entry comes before the added ones",
         .act = writes("Aa Added", "Aa", TagId::fromText("aadd")),
         .expected = byRows({inserted(31)}, {}, false, {31})},
        {.what = "a new file whose entry comes between added ones",
         .arrange =
             [](demo::InstallModel& model) {
                 // Before the update the lantern is at 31 and this lamp at 32. "Lime Lamp" sorts
                 // between them, takes 32 and moves this one to 33.
                 addLooseFile(model, K::Arti, "Moth Lamp", "Moth Lamp", TagId::fromText("mlmp"));
             },
         .act = writes("Lime Lamp", "Lime Lamp", TagId::fromText("llmp")),
         .expected = byRows({inserted(32)}, {}, false, {32})},
        {.what = "a new file with no TagId (FF FF FF FF)",
         .act = writes("Zz Nothing", "Nothing", TagId::noTag()),
         .expected = byRows({inserted(32)}, {}, false, {32})},
        {.what = "a new file with no TagId (00 00 00 00) before one with FF FF FF FF",
         .arrange =
             [](demo::InstallModel& model) {
                 // Sits at 32 before the update. The new file "Nil" then takes 32 and this entry
                 // moves to 33; the zero bytes of its TagId do not bring "Nil" ahead of the
                 // lantern at 31.
                 addLooseFile(model, K::Arti, "Zz Nothing", "Nothing", TagId::noTag());
             },
         .act = writes("Nil", "Nil", TagId{}),
         .expected = byRows({inserted(32)}, {}, false, {32})},
        {.what = "a second file with a loose file's TagId, after it",
         .act = writes("Lantern second", "Second Lantern", kAddedId),
         .expected = rebuilt()},
        {.what = "a second file with a loose file's TagId, before it",
         .act = writes("Lantern (draft)", "Draft Lantern", kAddedId),
         .expected = rebuilt()},
        {.what = "a shadowed file rewritten with its TagId",
         .arrange = addOlderLantern,
         .act = writes(kOlderLantern, "Oldest Lantern", kAddedId),
         .expected = nothing()},
        {.what = "removed: the archive entry shows again",
         .act = removes(kRevised),
         .expected = byRows({}, {3})}, // changed in place, with no file read again
        {.what = "removed: an earlier file with its TagId shows again",
         .arrange = addOlderLantern,
         .act = removes(kAdded),
         .expected = rebuilt()},
        {.what = "removed: an added entry goes and the later ones move up",
         .arrange =
             [](demo::InstallModel& model) {
                 // At 32 until the lantern goes, then at 31. That shift follows from removed(31)
                 // alone, so the lamp is neither listed as changed nor read again.
                 addLooseFile(model, K::Arti, "Moth Lamp", "Moth Lamp", TagId::fromText("mlmp"));
             },
         .act = removes(kAdded),
         .expected = byRows({removed(31)})},
        {.what = "removed: an added entry with no TagId goes",
         .arrange =
             [](demo::InstallModel& model) {
                 // Unlike its insertion, which a single row step describes, the removal of an
                 // entry without a TagId is expected as a rebuild of the kind.
                 addLooseFile(model, K::Arti, "Zz Nothing", "Nothing", TagId::noTag());
             },
         .act = removes("Zz Nothing"),
         .expected = rebuilt()},
        {.what = "replaced by a folder",
         .act =
             [](const fs::path& artifacts, const InstallFixture&) {
                 // A folder under a loose file's name gives no entry, so row 31 goes, and it is
                 // noted as a problem, so the problems change too.
                 replaceByFolder(artifacts / kAdded);
                 return kAdded;
             },
         .expected = byRows({removed(31)}, {}, true)},
        {.what = "replaced by a short file",
         .act =
             [](const fs::path& artifacts, const InstallFixture&) {
                 // Twenty bytes do not reach the TagId, so the outcome is that of the folder
                 // above: the row goes and a problem comes.
                 replaceFile(artifacts / kAdded, shortFile(20));
                 return kAdded;
             },
         .expected = byRows({removed(31)}, {}, true)},
        {.what = "a short file made whole, replacing an archive entry",
         .arrange = addBroken,
         .act = writes(kBroken, "Mended", demo::demoTagId(K::Arti, 12)),
         .expected = inPlace({12}, true)},
        {.what = "a short file made shorter",
         .arrange = addBroken,
         .act =
             [](const fs::path& artifacts, const InstallFixture&) {
                 // There is no entry before or after, yet going from 10 bytes to 3 is still
                 // expected to alter the problems, so a report with no indexes but with the
                 // problems flag set is right here.
                 test::writeFile(artifacts / kBroken, shortFile(3));
                 return kBroken;
             },
         .expected = inPlace({}, true)},
        {.what = "a hidden file",
         .act = writes(".Lantern of Small Hours.new", "Temporary", kAddedId),
         .expected = nothing()},
        {.what = "a name that is not there", .act = removes("Never There"), .expected = nothing()},
        {.what = "a name that is a path",
         .arrange = [](demo::InstallModel& model) { model.folders.push_back("local/artifacts/sub"); },
         .act = writes("sub/inner", "Inner", TagId::fromText("innr")),
         .expected = nothing()},

        // The whole folder.
        {.what = "nothing changed",
         .update = U::WholeFolder,
         .act = [](const fs::path&, const InstallFixture&) { return kNoFile; },
         .expected = nothing()},
        {.what = "a file renamed over with its TagId, and a new file replacing an archive entry",
         .update = U::WholeFolder,
         .act =
             [=](const fs::path& artifacts, const InstallFixture&) {
                 // Has to give the file a new inode: a folder update does not read again a file
                 // rewritten in place, and entry 31 would keep its old name.
                 replaceFile(artifacts / kAdded, looseArtifact("Lantern Renamed", kAddedId));
                 // A plain write will do here, as this name was not in the folder before and so
                 // has no earlier identity to be confused with.
                 test::writeFile(artifacts / kZephyr, looseArtifact("Zephyr", seventh));
                 return kNoFile;
             },
         .expected = inPlace({7, 31})},
        {.what = "several changes at once",
         .update = U::WholeFolder,
         .act =
             [=](const fs::path& artifacts, const InstallFixture&) {
                 // Of the six changes below, two alter entries (3 and 7) and one removes a row
                 // (31). The short file and the folder yield no entry, just problems, and the
                 // hidden file yields nothing. The removal at 31 lies behind 3 and 7, so their
                 // indexes stay.
                 replaceFile(artifacts / kRevised, looseArtifact("Mossbound Tome (third)", third));
                 test::writeFile(artifacts / kZephyr, looseArtifact("Zephyr", seventh));
                 fs::remove(artifacts / kAdded);
                 test::writeFile(artifacts / kBroken, shortFile(20));
                 replaceByFolder(artifacts / "A Folder");
                 test::writeFile(artifacts / ".hidden", looseArtifact("Hidden", TagId::fromText("hide")));
                 return kNoFile;
             },
         .expected = byRows({removed(31)}, {3, 7}, true, {3, 7})},
        {.what = "files that come and go between added entries",
         .arrange =
             [](demo::InstallModel& model) {
                 addLooseFile(model, K::Arti, "Moth Lamp", "Moth Lamp", TagId::fromText("mlmp"));
             },
         .update = U::WholeFolder,
         .act =
             [](const fs::path& artifacts, const InstallFixture&) {
                 // Starting from lantern 31 and Moth Lamp 32: "Aa Added" goes in at 31, giving Aa,
                 // lantern, Moth. The lantern, now at 32, goes, giving Aa, Moth. "Zz Added" goes
                 // in at 33. Files 31 and 33 were read; Moth Lamp is back at 32 unread.
                 test::writeFile(artifacts / "Aa Added", looseArtifact("Aa", TagId::fromText("aadd")));
                 fs::remove(artifacts / kAdded);
                 test::writeFile(artifacts / "Zz Added", looseArtifact("Zz", TagId::fromText("zadd")));
                 return kNoFile;
             },
         .expected = byRows({inserted(31), removed(32), inserted(33)}, {}, false, {31, 33})},

        // Kind folders that come or go: a full read.
        {.what = "the kind folder removed",
         .kind = K::Proj,
         .update = U::WholeFolder,
         .act =
             [](const fs::path&, const InstallFixture& install) {
                 fs::remove_all(kindFolder(install, K::Proj));
                 return kNoFile;
             },
         .expected = everything()},
        {.what = "the kind folder replaced by a file",
         .kind = K::Stli,
         .update = U::WholeFolder,
         .act =
             [](const fs::path&, const InstallFixture& install) {
                 fs::remove_all(kindFolder(install, K::Stli));
                 // Puts a plain file at the path where the kind's folder was, so the path exists
                 // but cannot be listed as a folder.
                 test::writeFile(install / "local/string lists", Bytes{1, 2, 3});
                 return kNoFile;
             },
         .expected = everything()},
        {.what = "the artifacts folder removed, and one of its files updated",
         .act =
             [](const fs::path& artifacts, const InstallFixture&) {
                 // The update is asked for one file, but its whole folder is gone, which is
                 // expected to lead to a full read and not to the removal of one entry.
                 fs::remove_all(artifacts);
                 return kAdded;
             },
         .expected = everything()},
        {.what = "a kind folder that appears",
         .arrange = [](demo::InstallModel& model) { dropFolder(model, "local/monsters"); },
         .kind = K::Mons,
         .update = U::WholeFolder,
         .act =
             [](const fs::path&, const InstallFixture& install) {
                 // The arranged model has no monsters folder, so this write is what makes it
                 // appear after the catalogue was read without it.
                 test::writeFile(kindFolder(install, K::Mons) / "Moth", looseMonster("Moth"));
                 return kNoFile;
             },
         .expected = everything()},
        {.what = "the collections folder removed, and a monster's file updated",
         .kind = K::Mons,
         .act =
             [](const fs::path&, const InstallFixture& install) {
                 // The missing folder is of another kind than the one updated. An update of a
                 // monster's file is still expected to notice it and to report everything.
                 fs::remove_all(kindFolder(install, K::Coll));
                 test::writeFile(kindFolder(install, K::Mons) / "Moth", looseMonster("Moth"));
                 return std::string("Moth");
             },
         .expected = everything()},
        {.what = "a kind folder that was not read, the collections folder being missing",
         .arrange = [](demo::InstallModel& model) { dropFolder(model, "local/collections"); },
         .kind = K::Mons,
         .act =
             [](const fs::path&, const InstallFixture& install) {
                 // Here the collections folder is missing from the start, so the first read
                 // already left the monsters unread, and a single file cannot be fitted into a
                 // list that was not read.
                 test::writeFile(kindFolder(install, K::Mons) / "Moth", looseMonster("Moth"));
                 return std::string("Moth");
             },
         .expected = everything()},
    };
}

// Makes a new install per row, so no row sees another's changes. A row fails if the updated
// catalogue differs from one read afresh, or if the report differs from the expected one; both are
// EXPECTs, so the remaining rows still run.
TEST(CatalogueUpdate, EqualsAFreshReadAndReportsWhatChanged) {
    for (const Case& c : updateCases()) {
        SCOPED_TRACE(c.what);
        demo::InstallModel model = demo::demoModel();
        // Calling an empty std::function throws, and most rows leave this one out.
        if (c.arrange) {
            c.arrange(model);
        }
        // Writes the model to disk, so it has to come after `arrange`: later edits of the model
        // would have no effect.
        const InstallFixture install(model);
        Tags tags = install.readCatalogue();
        // Must run between the first read and the update. The name it returns is used for a
        // one-file update and ignored for a folder.
        const std::string fileName = c.act(kindFolder(install, TagKind::Arti), install);
        const CatalogueChange change = c.update == Update::OneFile ? tags.updateLooseFile(c.kind, fileName)
                                                                   : tags.updateKindFolder(c.kind);
        EXPECT_TRUE(test::sameContents(tags, install.readCatalogue()));
        EXPECT_TRUE(reports(change, c.kind, c.expected));
    }
}

// Marks the boundary between the two updates. A folder update tells by a file's identity whether
// to read it again, so a rewrite that keeps the inode goes unseen until the file itself is
// updated.
TEST(CatalogueUpdate, FolderUpdateLeavesAFileRewrittenInPlaceToTheFileUpdate) {
    const InstallFixture install;
    Tags tags = install.readCatalogue();
    const fs::path lantern = kindFolder(install, TagKind::Arti) / kAdded;
    test::writeFile(lantern, looseArtifact("Lantern Renamed", kAddedId)); // same inode
    // An empty change is expected although the file on disk already differs; at this moment the
    // catalogue lags behind the disk.
    EXPECT_TRUE(tags.updateKindFolder(TagKind::Arti).empty());
    EXPECT_EQ(untilFirstNul(Tags::NoTagCheck(tags.entry(TagKind::Arti, 31).name)), kAdded); // not read again
    // The one-file update reads the file whatever its inode, and brings entry 31 level with the
    // disk.
    EXPECT_TRUE(reports(tags.updateLooseFile(TagKind::Arti, kAdded), TagKind::Arti, inPlace({31})));
    EXPECT_TRUE(test::sameContents(tags, install.readCatalogue()));
}

// Updates merged one after another, as the editor takes a burst of them: the entries changed or read again
// by an earlier one move with the rows that a later one inserts and removes, and one removed is dropped.
TEST(CatalogueUpdate, MergedChangesMoveTheEntriesChangedAndReadAgainWithTheRows) {
    // The earlier change ends with changed {3} and reread {3, 31, 33}. The later one inserts at
    // 31, which makes the reread ones {3, 32, 34}, and removes 34, which leaves {3, 32}. Adding
    // the later one's own {2, 31} gives {2, 3, 31, 32}.
    CatalogueChange change;
    change.noteChanged(TagKind::Arti, 3);
    change.noteReread(TagKind::Arti, 3);
    change.noteReread(TagKind::Arti, 31);
    change.noteReread(TagKind::Arti, 33);
    // Brings the noted indexes into ascending order before they are merged.
    change.sortChanged();
    CatalogueChange later;
    later.noteInserted(TagKind::Arti, 31); // the earlier 31 and 33 move down
    later.noteRemoved(TagKind::Arti, 34);  // the earlier 33 goes
    later.noteChanged(TagKind::Arti, 0);
    later.noteReread(TagKind::Arti, 2);
    // The later change counts its own indexes after its own steps, so this 31 is the row it
    // inserted and is not shifted by the merge. The earlier 31 is another entry, by then at 32.
    later.noteReread(TagKind::Arti, 31);
    change.merge(later);
    EXPECT_EQ(change.rowSteps[kindIndex(TagKind::Arti)], (std::vector<RowStep>{inserted(31), removed(34)}));
    // Ascending, each once, as a table's update takes them.
    EXPECT_EQ(change.changedEntries[kindIndex(TagKind::Arti)], (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(change.rereadEntries[kindIndex(TagKind::Arti)], (std::vector<std::size_t>{2, 3, 31, 32}));

    // A reread alone has to keep a change from being empty, or a caller that skips empty changes
    // would miss that a file was read.
    CatalogueChange onlyRead;
    onlyRead.noteReread(TagKind::Arti, 3);
    EXPECT_FALSE(onlyRead.empty());
    // Once either side rebuilds the kind, the merged change is a rebuild and the reread indexes
    // are dropped, as they would point into a list that no longer exists.
    later.noteRebuilt(TagKind::Arti);
    change.merge(later);
    EXPECT_TRUE(change.rebuilt(TagKind::Arti));
    EXPECT_TRUE(change.rereadEntries[kindIndex(TagKind::Arti)].empty());
}

TEST(CatalogueUpdate, LogsOnlyProblemsThatAreNew) {
    // Has to exist before the first read, so that the problem found there is captured and counted.
    test::LogCapture log;
    demo::InstallModel model = demo::demoModel();
    model.looseFiles.push_back({"local/artifacts/Broken", shortFile(10)});
    const InstallFixture install(model);
    const fs::path artifacts = kindFolder(install, TagKind::Arti);
    Tags tags = install.readCatalogue();
    // Counts afresh at each call, through a reference to the capture. The ": " after the path
    // matters: without it, messages on "Broken 2" would count for "Broken" as well.
    const auto times = [&log](const fs::path& path) {
        return std::count_if(
            log.messages().begin(), log.messages().end(),
            [&path](const std::string& message) { return message.starts_with(path.string() + ": "); });
    };
    ASSERT_EQ(times(artifacts / "Broken"), 1);

    // From here on, four updates run while "Broken" stays as it is: a file, a folder, a file and a
    // full read. None may log it a second time.
    test::writeFile(artifacts / kAdded, looseArtifact("Lantern Renamed", kAddedId));
    tags.updateLooseFile(TagKind::Arti, kAdded);
    test::writeFile(artifacts / "Broken 2", shortFile(5));
    tags.updateKindFolder(TagKind::Arti);
    // The folder update just before has already logged this file, so reading the same short file
    // again must add no message.
    tags.updateLooseFile(TagKind::Arti, "Broken 2");
    fs::remove_all(kindFolder(install, TagKind::Proj));
    EXPECT_TRUE(reports(tags.updateKindFolder(TagKind::Proj), TagKind::Proj, everything())); // a full read
    EXPECT_EQ(times(artifacts / "Broken"), 1);
    EXPECT_EQ(times(artifacts / "Broken 2"), 1);
    // One message for each of the two short files. The total also shows that neither the renamed
    // lantern nor the removed folder logged anything.
    EXPECT_EQ(log.messages().size(), 2u);

    // The same path now fails for a different reason. Problems are told apart by more than their
    // path, so this one is logged, and the count for "Broken" goes from 1 to 2.
    replaceByFolder(artifacts / "Broken"); // skipped for another reason: a new problem
    tags.updateLooseFile(TagKind::Arti, "Broken");
    ASSERT_EQ(times(artifacts / "Broken"), 2);
    EXPECT_TRUE(log.contains("Broken: skipped (a folder, not a file)"));
}

// Random changes to a few names in two kind folders of the demo install, each followed by an update of the
// file or of the whole folder, and now and then the monsters folder taken away or put back.
class RandomChanges {
public:
    // Keeps a reference, so the install has to outlive this object.
    explicit RandomChanges(const InstallFixture& install) : install_(install) {}

    // Both kinds' TagIds in one list, handed to sameContents for its comparison with a fresh read.
    const std::vector<TagId>& allIds() const { return allIds_; }

    // Changes the disk and updates `tags`; returns what it did.
    std::string step(Tags& tags, CatalogueChange& change) {
        // About 3 steps in 100 move the monsters folder instead of changing files. It is renamed
        // and not deleted, so its files come back as they were left.
        if (chance(3)) {
            const fs::path monsters = kindFolder(install_, TagKind::Mons);
            const fs::path away = install_ / "local/.monsters away";
            fs::rename(monstersAway_ ? away : monsters, monstersAway_ ? monsters : away);
            // Flipped after the rename, which still needs the old value to choose its direction;
            // the text returned below describes the new state.
            monstersAway_ = !monstersAway_;
            change = tags.updateKindFolder(TagKind::Mons);
            return monstersAway_ ? "monsters folder taken away" : "monsters folder put back";
        }
        // While the monsters folder is away, just artifacts are changed, since writing a monster
        // would need the folder. Otherwise artifacts are chosen 60 times in 100.
        const TagKind kind = monstersAway_ || chance(60) ? TagKind::Arti : TagKind::Mons;
        const fs::path folder = kindFolder(install_, kind);
        if (chance(60)) {
            const std::string& name = pick(kNames);
            // A rewrite in place is allowed because the one-file update that follows reads the
            // file whatever its inode.
            const std::string did = change1(kind, folder / test::utf8Path(name), true);
            change = tags.updateLooseFile(kind, name);
            return did + ", then that file updated";
        }
        // Several names at once, each changed once and given a new inode, as the folder update expects.
        std::vector<std::string> names = kNames;
        // Shuffling and then cutting the copy gives 1 to 4 different names. Picking at random
        // could repeat one, and the text returned would then describe states that the update did
        // not see.
        std::shuffle(names.begin(), names.end(), random_);
        names.resize(1 + random_() % 4);
        std::string did;
        for (const std::string& name : names) {
            // No rewriting in place here: the folder update would not read such a file again, and
            // the comparison with a fresh read would fail.
            did += change1(kind, folder / test::utf8Path(name), false) + "; ";
        }
        change = tags.updateKindFolder(kind);
        return did + "then the folder updated";
    }

private:
    // The remainder runs from 0 to 99, so chance(3) holds for 0, 1 and 2; 0 would make it never
    // hold and 100 always.
    bool chance(std::uint32_t percent) { return random_() % 100 < percent; }

    // `items` must not be empty, as the remainder by a size of zero is undefined. The result
    // refers into `items` and lives as long as it does.
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[random_() % items.size()];
    }

    // The TagId that the file at `path` holds (as a save of it keeps it), or a new one.
    TagId tagIdOf(const fs::path& path) {
        // Names that are missing, or that a previous step made into a folder, hold nothing to read
        // and fall through to the fixed TagId.
        if (fs::is_regular_file(fs::symlink_status(path))) {
            // 44 bytes are the least that contain offsets 40 to 43, where the TagId lies. Files
            // cut by an earlier step have at most 43 and take the fallback.
            if (const Bytes bytes = test::readFile(path); bytes.size() >= 44) {
                return TagId{{bytes[40], bytes[41], bytes[42], bytes[43]}};
            }
        }
        return TagId::fromText("rnd4");
    }

    // Makes one random change to one path and returns a description for the test's trace. Of ten
    // equally likely values, 0 to 4 write a file, 5 and 6 cut it short, 7 and 8 remove it, and 9
    // makes a folder. The path may be a file, a folder or absent beforehand, and each branch copes
    // with all three.
    std::string change1(TagKind kind, const fs::path& path, bool mayRewriteInPlace) {
        const std::string where = std::string(kindNoun(kind)) + " \"" + path.filename().string() + "\"";
        const std::uint32_t what = static_cast<std::uint32_t>(random_() % 10);
        if (what < 5) {
            // Keeping the file's TagId 40 times in 100 leads to entries changed in place; drawing
            // from the small pool leads to clashes, replaced archive entries and changed TagIds.
            const TagId id = chance(40) ? tagIdOf(path) : pick(ids_[kind == TagKind::Arti ? 0 : 1]);
            const std::string name = pick(kHeaderNames);
            const Bytes file = test::looseFile(kind, name, id);
            // Writing in place needs a regular file to write over. A folder of that name goes to
            // replaceFile, which moves it aside first.
            if (mayRewriteInPlace && fs::is_regular_file(fs::symlink_status(path)) && chance(50)) {
                test::writeFile(path, file);
                return where + " rewritten in place as " + name + " " + id.chars();
            }
            replaceFile(path, file);
            return where + " written as " + name + " " + id.chars();
        }
        if (what < 7) {
            // Gives 0 to 43 bytes, so the file may be empty but the last byte of the TagId is
            // missing at any size drawn.
            const std::size_t size = random_() % 44;
            replaceFile(path, shortFile(size));
            return where + " cut to " + std::to_string(size) + " bytes";
        }
        if (what < 9) {
            // remove_all takes folders as well as files and accepts a path that is not there.
            fs::remove_all(path);
            return where + " removed";
        }
        replaceByFolder(path);
        return where + " made a folder";
    }

    // With just eight names the steps keep returning to the same files, which is what brings out
    // shadowing and replacement. The accented name is split in two literals because "c" is a
    // hexadecimal digit and would otherwise be read as part of the escape before it.
    inline static const std::vector<std::string> kNames = {"Alpha",
                                                           "Beta",
                                                           "Gamma",
                                                           "delta",
                                                           "\xC3\x89"
                                                           "clat",
                                                           kAdded,
                                                           kRevised,
                                                           "Lamplit Moth"};
    // So few names that a rewrite sometimes repeats the old contents, which covers files read
    // again without a change.
    inline static const std::vector<std::string> kHeaderNames = {"One", "Two", "Three"};

    const InstallFixture& install_;
    // A fixed seed, so a failing step number can be reached again by running the test anew. The
    // order that std::shuffle makes of it may still differ between standard libraries.
    std::mt19937 random_{20261230u};
    bool monstersAway_ = false;
    // Artifacts at index 0, monsters at 1, as `change1` picks them. The artifacts' pool has
    // archive TagIds, the added one, new ones and both forms of no TagId; "rnd1" is in both pools,
    // so the two kinds can hold the same TagId.
    const std::array<std::vector<TagId>, 2> ids_ = {{
        {demo::demoTagId(TagKind::Arti, 0), demo::demoTagId(TagKind::Arti, 1),
         demo::demoTagId(TagKind::Arti, 3), kAddedId, TagId::fromText("rnd1"), TagId::fromText("rnd2"),
         TagId::noTag(), TagId{}},
        {demo::demoTagId(TagKind::Mons, 0), demo::demoTagId(TagKind::Mons, 1), TagId::fromText("mnew"),
         TagId::fromText("rnd1"), TagId::fromText("rnd3")},
    }};
    // Has to stay below `ids_`: members are initialized in the order they are declared, and this
    // one copies from it.
    const std::vector<TagId> allIds_ = [this] {
        std::vector<TagId> all = ids_[0];
        all.insert(all.end(), ids_[1].begin(), ids_[1].end());
        return all;
    }();
};

// Whether `change` names every difference between the catalogue before and after the update: every entry of a
// kind not rebuilt that is not among its changed entries is as it was, and so are the problems unless it says
// they changed.
testing::AssertionResult reportsEverythingThatChanged(const CatalogueChange& change, const Tags& before,
                                                      const Tags& after) {
    // Tests one direction: a change that goes unreported fails, while a report of changed problems
    // that turn out equal is let through.
    if (!change.problemsChanged && after.problems() != before.problems()) {
        return testing::AssertionFailure() << "problems changed without being reported";
    }
    for (TagKind kind : kAllTagKinds) {
        // A rebuilt kind promises nothing about single entries, so there is nothing to compare.
        if (change.rebuilt(kind)) {
            continue;
        }
        // Must be ascending, because the search below is a binary search.
        const std::vector<std::size_t>& changed = change.changedEntries[kindIndex(kind)];
        // The entries before, moved as the row steps say; none where one was inserted.
        std::vector<const TagEntry*> moved;
        // Pointers and not copies, so `before` must stay unaltered while they are in use. An
        // entry's pointer keeps its identity as the steps shift it.
        for (const TagEntry& entry : before.entries(kind)) {
            moved.push_back(&entry);
        }
        for (const RowStep& step : change.rowSteps[kindIndex(kind)]) {
            // Inserting at the end is allowed, so an index equal to the size is fine for an
            // insertion but not for a removal. With 32 entries, inserted(32) appends and
            // removed(32) is refused.
            if (step.index > moved.size() ||
                (step.what == RowStep::What::Removed && step.index == moved.size())) {
                return testing::AssertionFailure() << "a row step past the " << kindNoun(kind) << " entries";
            }
            const auto at = moved.begin() + static_cast<std::ptrdiff_t>(step.index);
            if (step.what == RowStep::What::Inserted) {
                // A null stands for a row with no counterpart in `before`; the step itself has
                // reported it.
                moved.insert(at, nullptr);
            } else {
                moved.erase(at);
            }
        }
        // Checked before the loop, which indexes `moved` by the positions of `after` and would run
        // past its end if the sizes differed.
        if (after.entries(kind).size() != moved.size()) {
            return testing::AssertionFailure()
                   << "the " << kindNoun(kind) << " count changed otherwise than the row steps say";
        }
        for (std::size_t i = 0; i < after.entries(kind).size(); ++i) {
            const bool reported =
                moved[i] == nullptr || std::binary_search(changed.begin(), changed.end(), i);
            // Entry `i` after the update is set against the one that the steps brought to `i`, so
            // an entry that merely moved counts as unchanged.
            if (!reported && !(after.entry(kind, i) == *moved[i])) {
                return testing::AssertionFailure()
                       << kindNoun(kind) << " " << i << " changed without being reported";
            }
        }
    }
    // Shadowed files have no entry of their own, so the loop above cannot see them; an empty
    // change has to mean that they stand as before too.
    if (change.empty() && after.shadowedLooseFiles() != before.shadowedLooseFiles()) {
        return testing::AssertionFailure() << "the shadowed files changed in an empty change";
    }
    return testing::AssertionSuccess();
}

// Runs 400 random steps on one install, so later steps meet the leftovers of earlier ones. After
// each it compares the log with the new problems, the catalogue with a fresh read, and the report
// with the difference from the previous state. ASSERTs end the run at the first failure, as later
// steps would build on a wrong state.
TEST(CatalogueUpdate, RandomChangesKeepItEqualToAFreshRead) {
    const InstallFixture install;
    test::LogCapture log;
    Tags tags = install.readCatalogue();
    RandomChanges changes(install);
    Tags before = tags;
    for (int step = 0; step < 400; ++step) {
        // A copy, since the step below updates `tags` and its problems with it.
        const std::vector<CatalogueProblem> problemsBefore = tags.problems();
        // Taken anew at each step, so that whatever the fresh read at the end of the previous step
        // logged stays out of this step's share.
        const std::size_t loggedBefore = log.messages().size();
        CatalogueChange change;
        const std::string did = changes.step(tags, change);
        SCOPED_TRACE("step " + std::to_string(step) + ": " + did);

        // Logged: the problems that are new, each once.
        std::vector<std::string> logged(log.messages().begin() + static_cast<std::ptrdiff_t>(loggedBefore),
                                        log.messages().end());
        std::vector<std::string> newProblems;
        for (const CatalogueProblem& problem : tags.problems()) {
            // A problem that was there before the step must not be logged again, so just those
            // without an equal among the earlier ones are expected.
            if (std::find(problemsBefore.begin(), problemsBefore.end(), problem) == problemsBefore.end()) {
                newProblems.push_back(problem.describe());
            }
        }
        // Both sides are sorted because the order of the messages is not under test, just which
        // ones there are and how often.
        std::sort(logged.begin(), logged.end());
        std::sort(newProblems.begin(), newProblems.end());
        ASSERT_EQ(logged, newProblems);

        // Comes after the log was looked at, because this fresh read may log problems of its own.
        ASSERT_TRUE(test::sameContents(tags, install.readCatalogue(), changes.allIds()));
        ASSERT_TRUE(reportsEverythingThatChanged(change, before, tags));
        // Moved forward last, as the check above still needs the state from before this step.
        before = tags;
    }
}

#ifndef _WIN32
// POSIX only: links.
// A loose file that another name can change (a symbolic link, a file with hard links) changes without a
// report from a watch of its folder: the catalogue keeps such files, however it learnt of them, and tells
// which of them stand otherwise than as read, looking at no other file.
TEST(CatalogueUpdate, LinkedLooseFilesThatChangedThroughAnotherNameAreFoundByTheirIdentity) {
    // The three ways the catalogue can come to know of a linked file. Each must leave it able to
    // tell later that the file changed.
    enum class Learnt { FullRead, FileUpdate, FolderUpdate };
    struct LinkCase {
        const char* what;
        Learnt learnt;
        // Puts the loose files in place, with `elsewhere` a folder outside the install.
        void (*make)(const fs::path& folder, const fs::path& elsewhere);
        // The other program's change, through the other name.
        void (*change)(const fs::path& folder, const fs::path& elsewhere);
        // In sorted order, as the found names are sorted before the comparison. An empty list
        // marks the row without links.
        std::vector<std::string> changed; // what changedLinkedLooseFiles then names
        bool linkedAfter;                 // whether a linked file is left once those are read again
    };
    // Static, so that the lambdas in the table can use it without a capture; with a capture they
    // would not convert to the plain function pointers of LinkCase.
    static const auto rewrite = [](const fs::path& file) {
        test::writeFile(file, looseArtifact("Rewritten", TagId::fromText("aaaa")));
    };
    const LinkCase cases[] = {
        {"no links: a file rewritten in place is the watch's to report",
         Learnt::FullRead,
         [](const fs::path&, const fs::path&) {},
         [](const fs::path& folder, const fs::path&) { rewrite(folder / kAdded); },
         {},
         false},
        {"a symbolic link, its file rewritten in place",
         Learnt::FullRead,
         [](const fs::path& folder, const fs::path& elsewhere) {
             // The link's own entry in the folder does not alter when its target is rewritten,
             // which is why a watch of the folder has nothing to report.
             fs::create_symlink(elsewhere / "staged", folder / "Linked");
         },
         [](const fs::path&, const fs::path& elsewhere) { rewrite(elsewhere / "staged"); },
         {"Linked"},
         true},
        {"a symbolic link, its file replaced by a rename",
         Learnt::FileUpdate,
         [](const fs::path& folder, const fs::path& elsewhere) {
             fs::create_symlink(elsewhere / "staged", folder / "Linked");
         },
         [](const fs::path&, const fs::path& elsewhere) {
             // Gives the target a new inode while the link still names the same path, so the
             // change shows in the file that the link leads to.
             replaceFile(elsewhere / "staged", looseArtifact("New", TagId::fromText("aaaa")));
         },
         {"Linked"},
         true},
        {"a symbolic link to nothing, whose file comes",
         Learnt::FolderUpdate,
         [](const fs::path& folder, const fs::path& elsewhere) {
             // The link leads nowhere when the catalogue learns of it. It must be remembered even
             // so, since the file it names comes into being later.
             fs::create_symlink(elsewhere / "missing", folder / "Linked");
         },
         [](const fs::path&, const fs::path& elsewhere) { rewrite(elsewhere / "missing"); },
         {"Linked"},
         true},
        {"a hard link, rewritten through the other name",
         Learnt::FolderUpdate,
         [](const fs::path& folder, const fs::path& elsewhere) {
             // A hard link is a second name for the same inode, so both names have to be on one
             // file system.
             fs::create_hard_link(elsewhere / "staged", folder / "Linked");
         },
         [](const fs::path&, const fs::path& elsewhere) { rewrite(elsewhere / "staged"); },
         {"Linked"},
         true},
        {"two names in the folder, rewritten through one",
         Learnt::FileUpdate,
         [](const fs::path& folder, const fs::path&) {
             // Both names lie in the artifacts folder and share one inode, so a rewrite through
             // either changes both, and both are expected to be named.
             fs::create_hard_link(folder / kAdded, folder / "Second Name");
         },
         [](const fs::path& folder, const fs::path&) { rewrite(folder / "Second Name"); },
         {kAdded, "Second Name"},
         true},
        {"a hard link whose other name goes",
         Learnt::FullRead,
         [](const fs::path& folder, const fs::path& elsewhere) {
             // The contents stay the same when the other name goes, but the inode's count of names
             // falls from 2 to 1. The file is named as changed once, and after it is read again it
             // no longer counts as linked.
             fs::create_hard_link(elsewhere / "staged", folder / "Linked");
         },
         [](const fs::path&, const fs::path& elsewhere) { fs::remove(elsewhere / "staged"); },
         {"Linked"},
         false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const InstallFixture install;
        const test::TempDir elsewhere;
        const fs::path folder = kindFolder(install, TagKind::Arti);
        test::writeFile(elsewhere / "staged", looseArtifact("Staged", TagId::fromText("zlnk")));
        // Made without reading, so that the FullRead rows can put their links in place before the
        // first read; the other rows read first and learn of the links by an update.
        Tags tags(install.globals());
        if (c.learnt != Learnt::FullRead) {
            tags.ReadTagHeaders();
        }
        c.make(folder, elsewhere.path());
        switch (c.learnt) {
        case Learnt::FullRead:
            tags.ReadTagHeaders();
            break;
        case Learnt::FileUpdate:
            // Goes through the folder's files one by one, as the row does not say which name its
            // link has.
            for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
                (void)tags.updateLooseFile(TagKind::Arti, file.path().filename().string());
            }
            break;
        case Learnt::FolderUpdate:
            (void)tags.updateKindFolder(TagKind::Arti);
            break;
        }
        EXPECT_EQ(tags.hasLinkedLooseFiles(), !c.changed.empty());
        // Guards against a false alarm: right after the links were learnt, none may seem changed.
        EXPECT_TRUE(tags.changedLinkedLooseFiles().empty()) << "nothing changed yet";

        // Without the wait, a rewrite could fall within the same tick as the read and leave the
        // file with the time it already had, so that it would look unchanged.
        test::waitForTheFileClockToTick(folder);
        c.change(folder, elsewhere.path());
        std::vector<std::string> changed;
        for (const LooseFileName& file : tags.changedLinkedLooseFiles()) {
            EXPECT_EQ(file.kind, TagKind::Arti);
            changed.push_back(file.name);
        }
        std::sort(changed.begin(), changed.end());
        EXPECT_EQ(changed, c.changed);
        // Updates the files just named, as a caller would, which brings the kept identities up to
        // date; the check after the loop expects no name to be left over.
        for (const std::string& name : changed) {
            (void)tags.updateLooseFile(TagKind::Arti, name);
        }
        EXPECT_TRUE(tags.changedLinkedLooseFiles().empty());
        EXPECT_EQ(tags.hasLinkedLooseFiles(), c.linkedAfter);
        // In the row without links the lantern was rewritten and nothing told the catalogue, so it
        // rightly differs from a fresh read there.
        if (!c.changed.empty()) {
            EXPECT_TRUE(test::sameContents(tags, install.readCatalogue()));
        }
    }
}
#endif

} // namespace
} // namespace ae
