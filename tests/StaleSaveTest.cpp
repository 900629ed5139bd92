// Saves and reverts against a disk that another program changed after the artifact was loaded: nothing is
// written over, or removed, without the caller having seen what stands there now.

#include "artifact/ArchiveCopy.h"
#include "artifact/ArtifactForm.h"
#include "artifact/ArtifactMerge.h"
#include "artifact/ArtifactSave.h"
#include "artifact/InstallLock.h"
#include "artifact/SaveTarget.h"
#include "platform/SafeFileWriter.h"
#include "support/DemoRows.h"
#include "support/FormFixture.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::FormFixture;

using test::kEmberLantern;
using test::kLanternFile;
using test::kLanternOfHours;
using test::kMossboundTome;
using test::kMossboundTomeFile;

InstallLock lockOf(const FormFixture& fixture) {
    Result<InstallLock> lock = InstallLock::acquire(fixture.globals(), InstallLock::kToolPatience);
    if (!lock) {
        throw std::runtime_error(lock.error().message);
    }
    return std::move(*lock);
}

// What a save of `form` expects: what it was loaded from, or `onDisk`, or a new file.
SaveExpectation expecting(const ArtifactForm& form, const LoadedFile* onDisk = nullptr,
                          bool asNewFile = false) {
    return {onDisk != nullptr ? *onDisk : form.loaded().file(), asNewFile};
}

// A save of `form` under the lock: the conflict it met, failing the test when it wrote.
DiskConflict conflictOf(const FormFixture& fixture, const ArtifactForm& form,
                        const std::optional<SaveExpectation>& expected = std::nullopt) {
    const InstallLock lock = lockOf(fixture);
    Result<SaveOutcome> outcome =
        saveChecked(form, expected.value_or(expecting(form)), fixture.globals(), lock);
    if (!outcome) {
        throw std::runtime_error(outcome.error().message);
    }
    if (!std::holds_alternative<DiskConflict>(*outcome)) {
        ADD_FAILURE() << "the save wrote " << std::get<SavedFile>(*outcome).path;
        return {};
    }
    return std::get<DiskConflict>(*outcome);
}

std::string savedPath(const FormFixture& fixture, const ArtifactForm& form,
                      const std::optional<SaveExpectation>& expected = std::nullopt) {
    const InstallLock lock = lockOf(fixture);
    Result<SaveOutcome> outcome =
        saveChecked(form, expected.value_or(expecting(form)), fixture.globals(), lock);
    if (!outcome || !std::holds_alternative<SavedFile>(*outcome)) {
        ADD_FAILURE() << (outcome ? "the save met a conflict" : outcome.error().message);
        return {};
    }
    return std::get<SavedFile>(*outcome).path;
}

// Another program's whole save of `row` with one number changed, as artifact-tool would write it.
void otherProgramSaves(const FormFixture& fixture, std::int32_t row, const std::string& seconds) {
    ArtifactForm other = fixture.load(row);
    other.setText(FieldId::vanishesAfterTimePeriod_Seconds, seconds);
    ASSERT_TRUE(test::saveAsLoaded(other, fixture.globals()));
}

TEST(StaleSave, AChangedFileIsNeverWrittenOverUnseen) {
    struct Case {
        const char* what;
        std::int32_t row;
        std::function<void(const FormFixture&)> otherWriter;
        DiskConflict::Kind kind;
        const char* path; // where the conflict was found, from the InstallRoot
    };
    const Case cases[] = {
        {"the loose file rewritten", kLanternOfHours,
         [](const FormFixture& f) { otherProgramSaves(f, kLanternOfHours, "99"); },
         DiskConflict::Kind::Changed, kLanternFile},
        {"the loose file deleted", kLanternOfHours,
         [](const FormFixture& f) { fs::remove(f.install() / kLanternFile); }, DiskConflict::Kind::Gone,
         kLanternFile},
        {"the loose file now holds another artifact", kLanternOfHours,
         [](const FormFixture& f) {
             test::writeFile(f.install() / kLanternFile,
                             test::looseFile(TagKind::Arti, "Intruder", TagId::fromText("zzzz")));
         },
         DiskConflict::Kind::OtherTagId, kLanternFile},
        {"the archive artifact saved meanwhile by another program", kEmberLantern,
         [](const FormFixture& f) { otherProgramSaves(f, kEmberLantern, "99"); }, DiskConflict::Kind::Changed,
         "local/artifacts/Ember Lantern"},
        {"a loose file with the archive artifact's TagId under another name", kEmberLantern,
         [](const FormFixture& f) {
             test::writeFile(f.install() / "local/artifacts/zz Elsewhere",
                             test::looseFile(TagKind::Arti, "Ember Lantern", TagId::fromText("aaaa")));
         },
         DiskConflict::Kind::Changed, "local/artifacts/zz Elsewhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FormFixture fixture;
        ArtifactForm mine = fixture.load(c.row);
        mine.setCheck(FieldId::cannotBeHolstered, CheckState::On);
        c.otherWriter(fixture);
        const test::TreeSnapshot before = test::snapshotTree(fixture.install() / "local", true);

        const DiskConflict conflict = conflictOf(fixture, mine);
        EXPECT_EQ(conflict.kind, c.kind);
        EXPECT_EQ(fixture.globals().relativeToRoot(conflict.path), c.path);
        EXPECT_EQ(test::snapshotTree(fixture.install() / "local", true), before)
            << "the save wrote something";
        if (c.kind != DiskConflict::Kind::Gone) {
            const Bytes onDisk = test::readFile(fixture.install() / c.path);
            EXPECT_EQ(conflict.found.bytes, Bytes(onDisk.begin(), onDisk.begin() + 232))
                << "what the user is shown";
        }
    }
}

// Files that another program changes without a new name, or moves to another: the catalogue read before
// cannot know what they hold now, and a save must not make a second file with the artifact's TagId.
TEST(StaleSave, ASaveNeverMakesASecondLooseFileWithTheArtifactsTagId) {
    constexpr const char* kOverride = kMossboundTomeFile; // another artifact's loose file
    const char kRenamed[] = "local/artifacts/Lantern, renamed";
    const auto emberLantern = [] {
        return test::looseFile(TagKind::Arti, "Ember Lantern", TagId::fromText("aaaa"));
    };
    struct Case {
        const char* what;
        std::int32_t row;
        std::function<void(const FormFixture&)> otherProgram;
        const char* path; // where the conflict is found
    };
    const Case cases[] = {
        {"another loose file rewritten in place to hold it", kEmberLantern,
         [&](const FormFixture& f) { test::writeFile(f.install() / kOverride, emberLantern()); }, kOverride},
        {"another loose file removed and made again holding it", kEmberLantern,
         [&](const FormFixture& f) {
             fs::remove(f.install() / kOverride);
             test::writeFile(f.install() / kOverride, emberLantern());
         },
         kOverride},
        {"its loose file renamed", kLanternOfHours,
         [&](const FormFixture& f) { fs::rename(f.install() / kLanternFile, f.install() / kRenamed); },
         kRenamed},
        {"its loose file renamed, and another artifact put in its place", kLanternOfHours,
         [&](const FormFixture& f) {
             fs::rename(f.install() / kLanternFile, f.install() / kRenamed);
             test::writeFile(f.install() / kLanternFile,
                             test::looseFile(TagKind::Arti, "Intruder", TagId::fromText("zzzz")));
         },
         kRenamed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FormFixture fixture;
        ArtifactForm mine = fixture.load(c.row);
        mine.setCheck(FieldId::cannotBeHolstered, CheckState::On);
        test::waitForTheFileClockToTick(fixture.install() / "local");
        c.otherProgram(fixture);
        const test::TreeSnapshot before = test::snapshotTree(fixture.install() / "local", true);

        const DiskConflict found = conflictOf(fixture, mine);
        EXPECT_EQ(found.kind, DiskConflict::Kind::Changed);
        EXPECT_EQ(fixture.globals().relativeToRoot(found.path), c.path);
        EXPECT_EQ(test::snapshotTree(fixture.install() / "local", true), before) << "a second file was made";
        // Saving as a new file does not make one either.
        EXPECT_EQ(
            fixture.globals().relativeToRoot(conflictOf(fixture, mine, expecting(mine, nullptr, true)).path),
            c.path);
    }
}

TEST(StaleSave, AFileTouchedButNotChangedSavesAsBefore) {
    const FormFixture fixture;
    ArtifactForm mine = fixture.load(kLanternOfHours);
    mine.setText(FieldId::vanishesAfterTimePeriod_Seconds, "7");
    const fs::path file = fixture.install() / kLanternFile;
    test::writeFile(file, test::readFile(file)); // the same bytes, written anew: another time, maybe an inode
    EXPECT_EQ(fs::path(savedPath(fixture, mine)).make_preferred(), fs::path(file).make_preferred());
    EXPECT_EQ(test::readFile(file), *mine.assembleFile());
}

TEST(StaleSave, TheUsersAnswersWriteOnlyWhatTheyChose) {
    // Apply My Changes: my check box onto the other program's timer; both survive.
    {
        const FormFixture fixture;
        const ArtifactForm base = fixture.load(kLanternOfHours);
        ArtifactForm mine = base;
        mine.setCheck(FieldId::cannotBeHolstered, CheckState::On);
        otherProgramSaves(fixture, kLanternOfHours, "99");
        const DiskConflict conflict = conflictOf(fixture, mine);
        const Result<ArtifactForm> theirs = formLoadedFrom(mine.loaded(), conflict.path);
        ASSERT_TRUE(theirs) << theirs.error().message;
        const ArtifactForm merged = withEditsOnto(base, mine, *theirs);
        savedPath(fixture, merged);
        const ArtifactForm now = fixture.load(kLanternOfHours);
        EXPECT_EQ(now.check(FieldId::cannotBeHolstered), CheckState::On);
        EXPECT_EQ(now.text(FieldId::vanishesAfterTimePeriod_Seconds), "99");
    }
    // Overwrite: my whole record over the file that the user saw; but not over one that changed again since.
    {
        const FormFixture fixture;
        ArtifactForm mine = fixture.load(kLanternOfHours);
        mine.setCheck(FieldId::cannotBeHolstered, CheckState::On);
        otherProgramSaves(fixture, kLanternOfHours, "99");
        const DiskConflict seen = conflictOf(fixture, mine);
        otherProgramSaves(fixture, kLanternOfHours, "98"); // while the question waited
        const DiskConflict again = conflictOf(fixture, mine, expecting(mine, &seen.found));
        EXPECT_EQ(again.kind, DiskConflict::Kind::Changed);
        savedPath(fixture, mine, expecting(mine, &again.found));
        EXPECT_EQ(test::readFile(fixture.install() / kLanternFile), *mine.assembleFile());
    }
    // Save as New File: the file that now holds another artifact stays; mine goes to a free name.
    {
        const FormFixture fixture;
        ArtifactForm mine = fixture.load(kLanternOfHours);
        const Bytes intruder = test::looseFile(TagKind::Arti, "Intruder", TagId::fromText("zzzz"));
        test::writeFile(fixture.install() / kLanternFile, intruder);
        EXPECT_EQ(conflictOf(fixture, mine).kind, DiskConflict::Kind::OtherTagId);
        const std::string path = savedPath(fixture, mine, expecting(mine, nullptr, true));
        EXPECT_EQ(fixture.globals().relativeToRoot(path), "local/artifacts/Lantern of Small Hours (anew)");
        EXPECT_EQ(test::readFile(fixture.install() / kLanternFile), intruder);
        EXPECT_EQ(test::readFile(path), *mine.assembleFile());
    }
}

TEST(StaleSave, AFileAtAnArchiveArtifactsNameThatHoldsAnotherArtifactIsLeftAlone) {
    const FormFixture fixture;
    const ArtifactForm mine = fixture.load(kEmberLantern);
    const Bytes other = test::looseFile(TagKind::Arti, "Ember Lantern", TagId::fromText("zzzz"));
    test::writeFile(fixture.install() / "local/artifacts/Ember Lantern", other);
    const std::string path = savedPath(fixture, mine);
    EXPECT_EQ(fixture.globals().relativeToRoot(path), "local/artifacts/Ember Lantern (aaaa)");
    EXPECT_EQ(test::readFile(fixture.install() / "local/artifacts/Ember Lantern"), other);
}

// A program that skips the install's lock (a sync tool, a script) and replaces the file while the save
// writes, at the fixed points of the save that the write-stage hook marks.
TEST(StaleSave, AFileReplacedWhileTheSaveWritesIsNotWrittenOverUntilTheLastCheck) {
    struct Case {
        const char* what;
        WriteStage stage;
        bool replaced; // whether the save's rename still replaces the other program's file
    };
    const Case cases[] = {
        {"after the new file is flushed", WriteStage::Flushed, false},
        {"between the last check and the rename, the moment that no check can close", WriteStage::Checked,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FormFixture fixture;
        ArtifactForm mine = fixture.load(kLanternOfHours);
        mine.setCheck(FieldId::cannotBeHolstered, CheckState::On);
        const fs::path file = fixture.install() / kLanternFile;
        ArtifactForm theirs = fixture.load(kLanternOfHours);
        theirs.setText(FieldId::vanishesAfterTimePeriod_Seconds, "99");
        const Bytes other = *theirs.assembleFile();
        setWriteStageHookForTests([&](WriteStage stage, const std::string&) {
            if (stage == c.stage) {
                test::writeFile(file.parent_path() / "sync-copy.tmp", other);
                fs::rename(file.parent_path() / "sync-copy.tmp", file);
            }
        });
        const InstallLock lock = lockOf(fixture);
        const Result<SaveOutcome> outcome = saveChecked(mine, expecting(mine), fixture.globals(), lock);
        setWriteStageHookForTests({});
        ASSERT_TRUE(outcome) << outcome.error().message;
        EXPECT_EQ(std::holds_alternative<SavedFile>(*outcome), c.replaced);
        EXPECT_EQ(test::readFile(file), c.replaced ? *mine.assembleFile() : other);
        if (!c.replaced) {
            EXPECT_EQ(std::get<DiskConflict>(*outcome).kind, DiskConflict::Kind::Changed);
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".artifact-save-"))
                << "left behind: " << entry.path();
        }
    }
}

// A loose file that cannot be read may hold the artifact: a first save must stop, naming it. On POSIX the
// file has no permissions (and a child stops being root, whom they do not bind); on Windows another program
// holds it open without sharing.
TEST(StaleSave, ALooseFileThatCannotBeReadStopsAFirstSaveAndNamesIt) {
    const FormFixture fixture;
    const fs::path unreadable = fixture.install() / "local/artifacts/zz Unreadable";
    test::writeFile(unreadable, test::looseFile(TagKind::Arti, "Unreadable", TagId::fromText("aaaa")));
    (void)lockOf(fixture); // the lock file is there, for a user who may not make it
    const test::TreeSnapshot before = test::snapshotTree(fixture.install() / "local", true);
    const ArtifactForm mine = fixture.load(kEmberLantern);
    const auto save = [&] {
        const Result<InstallLock> lock = InstallLock::acquire(fixture.globals(), InstallLock::kToolPatience);
        if (!lock) {
            return lock.error().message;
        }
        const Result<SaveOutcome> outcome = saveChecked(mine, expecting(mine), fixture.globals(), *lock);
        return outcome ? std::string("saved or met a conflict") : outcome.error().message;
    };
#ifdef _WIN32
    int held = -1;
    ASSERT_EQ(_wsopen_s(&held, unreadable.c_str(), _O_RDONLY | _O_BINARY, _SH_DENYRW, _S_IREAD), 0);
    const std::string result = save();
    _close(held);
#else
    fs::permissions(unreadable, fs::perms::none);
    fs::permissions(fixture.install().root(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add); // so that the other user reaches the install
    const test::ChildRun asAnotherUser = test::runInChild(
        [&] { return test::stopBeingRoot() ? save() : std::string("cannot stop being root"); },
        std::chrono::seconds(10));
    ASSERT_TRUE(asAnotherUser.finished);
    const std::string result = asAnotherUser.result;
    fs::permissions(unreadable, fs::perms::owner_read | fs::perms::owner_write);
#endif
    EXPECT_NE(result.find("local/artifacts/zz Unreadable cannot be opened: "), std::string::npos) << result;
    EXPECT_EQ(test::snapshotTree(fixture.install() / "local", true), before);
}

// The editor looks the TagId up in its live catalogue once that is up to date; artifact-tool, and a watch
// that cannot vouch for the catalogue, look through the folder. Both must find what a full read lists.
TEST(StaleSave, TheLookupInAnUpToDateCatalogueFindsWhatTheFolderSearchFinds) {
    const TagId lantern = TagId::fromText("aaaa"); // Ember Lantern, an archive artifact
    const auto holding = [](const char* name) {
        return test::looseFile(TagKind::Arti, name, TagId::fromText("aaaa"));
    };
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, Bytes>> files; // in "local/artifacts"
        const char* unreadable;                           // of those, the one that cannot be read
        const char* found;                                // the path found, or the start of the error
    };
    const Case cases[] = {
        {"no loose file holds it", {}, nullptr, "none"},
        {"one file holds it",
         {{"Copied Lantern", holding("Copied")}},
         nullptr,
         "local/artifacts/Copied Lantern"},
        {"two hold it: the last in name order",
         {{"A Lantern", holding("A")}, {"Z Lantern", holding("Z")}},
         nullptr,
         "local/artifacts/Z Lantern"},
        {"hidden files, folders and short files hold none",
         {{".Lantern", holding("Hidden")}, {"Short", Bytes(20, 1)}},
         nullptr,
         "none"},
#ifndef _WIN32
        {"a file that cannot be read after the one that holds it",
         {{"Copied Lantern", holding("Copied")}, {"zz Unreadable", holding("Unreadable")}},
         "zz Unreadable",
         "Could not save: "},
        {"a file that cannot be read before the one that holds it",
         {{"0 Unreadable", holding("Unreadable")}, {"Copied Lantern", holding("Copied")}},
         "0 Unreadable",
         "local/artifacts/Copied Lantern"},
        {"a file that cannot be read, and none that holds it",
         {{"0 Unreadable", holding("Unreadable")}},
         "0 Unreadable",
         "Could not save: "},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FormFixture fixture;
        fs::create_directory(fixture.install() / "local/artifacts/A Folder");
        for (const auto& [name, bytes] : c.files) {
            test::writeFile(fixture.install() / "local/artifacts" / name, bytes);
        }
        // What each search finds: the path, "none", or the error.
        const auto searches = [&]() -> std::string {
            Tags catalogue(fixture.globals());
            catalogue.ReadTagHeaders();
            std::vector<std::string> found;
            for (const KnownLooseFiles known :
                 {KnownLooseFiles{&catalogue, true}, KnownLooseFiles{&catalogue, false}, KnownLooseFiles{}}) {
                const Result<std::optional<LoadedFile>> file =
                    findLooseArtifactFile(lantern, fixture.globals(), known);
                found.push_back(!file   ? file.error().message
                                : *file ? fixture.globals().relativeToRoot((*file)->path)
                                        : "none");
            }
            return found[0] + "\n" + found[1] + "\n" + found[2];
        };
        std::string result;
#ifndef _WIN32
        if (c.unreadable != nullptr) {
            fs::permissions(fixture.install() / "local/artifacts" / c.unreadable, fs::perms::none);
            fs::permissions(fixture.install().root(), fs::perms::others_read | fs::perms::others_exec,
                            fs::perm_options::add); // so that the other user reaches the install
            const test::ChildRun asAnotherUser = test::runInChild(
                [&] { return test::stopBeingRoot() ? searches() : std::string("cannot stop being root"); },
                std::chrono::seconds(10));
            ASSERT_TRUE(asAnotherUser.finished);
            result = asAnotherUser.result;
        } else {
            result = searches();
        }
#else
        result = searches();
#endif
        const std::vector<std::string> found = test::lines(result);
        ASSERT_EQ(found.size(), 3u) << result;
        EXPECT_TRUE(found[0].starts_with(c.found)) << found[0];
        EXPECT_EQ(found[1], found[0]) << "the folder searched with the catalogue's identities";
        EXPECT_EQ(found[2], found[0]) << "the folder searched, every file read";
        if (c.unreadable != nullptr && std::string_view(c.found).starts_with("Could not save")) {
            EXPECT_NE(found[0].find(c.unreadable), std::string::npos) << found[0];
        }
    }
}

TEST(StaleSave, ALaterRowWithTheTagIdOfAnEarlierOneIsNotSaved) {
    demo::InstallModel model = demo::demoModel();
    model.tags(TagKind::Arti)[8].id = model.tags(TagKind::Arti)[7].id;
    const FormFixture fixture(model);
    const ArtifactForm later = fixture.load(8);
    ASSERT_EQ(later.loaded().earlierRowWithTagId(), 7);
    const test::TreeSnapshot before = test::snapshotTree(fixture.install() / "local", true);
    const Result<std::string> refused = test::saveAsLoaded(later, fixture.globals());
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("row 8"), std::string::npos) << refused.error().message;
    EXPECT_NE(refused.error().message.find("row 7"), std::string::npos) << refused.error().message;
    EXPECT_EQ(test::snapshotTree(fixture.install() / "local", true), before);
    EXPECT_FALSE(fixture.load(7).loaded().earlierRowWithTagId());
    EXPECT_TRUE(test::saveAsLoaded(fixture.load(7), fixture.globals()));
}

TEST(StaleRevert, RemovesOnlyTheFileAsItWasPlanned) {
    const FormFixture fixture;
    constexpr std::int32_t kOverride = kMossboundTome; // a loose file over an archive artifact
    const fs::path file = fixture.install() / "local/artifacts/Mossbound Tome (revised)";
    {
        const Result<RevertPlan> plan = planRevert(*fixture.catalogue(), kOverride);
        ASSERT_TRUE(plan) << plan.error().message;
        otherProgramSaves(fixture, kOverride, "99");
        const Result<std::optional<DiskConflict>> removed = carryOutRevert(*plan, lockOf(fixture));
        ASSERT_TRUE(removed) << removed.error().message;
        ASSERT_TRUE(*removed);
        EXPECT_EQ((*removed)->kind, DiskConflict::Kind::Changed);
        EXPECT_TRUE(fs::exists(file));
    }
    {
        const Result<RevertPlan> plan = planRevert(*fixture.catalogue(), kOverride);
        ASSERT_TRUE(plan);
        const Result<std::optional<DiskConflict>> removed = carryOutRevert(*plan, lockOf(fixture));
        ASSERT_TRUE(removed && !*removed);
        EXPECT_FALSE(fs::exists(file));
    }
}

} // namespace
} // namespace ae

namespace ae {
namespace {

TEST(Leftovers, ASaveClearsOnlyThoseAMinuteOldAndCheckNamesThem) {
    test::FormFixture fixture;
    const fs::path folder = fixture.install() / "local/artifacts";
    const fs::path old = folder / ".artifact-save-old00000";
    const fs::path fresh = folder / ".artifact-save-fresh000";
    test::writeFile(old, Bytes(100, 1));
    test::writeFile(fresh, Bytes(100, 2));
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::minutes(2));

    const test::ProgramRun check = test::runTool({"--root", fixture.install().root(), "check"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("local/artifacts/.artifact-save-old00000: left behind by a save"),
              std::string::npos)
        << check.out;

    // The save looks at the temporary files that the catalogue it was loaded with listed.
    fixture.rereadCatalogue();
    ASSERT_TRUE(test::saveAsLoaded(fixture.load(kLanternOfHours), fixture.globals()));
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(fresh)) << "a save of another program of ours may be writing it";

    // artifact-tool finds them in its own read of the install.
    const fs::path another = folder / ".artifact-save-another0";
    test::writeFile(another, Bytes(100, 3));
    fs::last_write_time(another, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    const test::ProgramRun set =
        test::runTool({"--root", fixture.install().root(), "set", "#" + std::to_string(kLanternOfHours),
                       "vanishesAfterTimePeriod_Seconds=77"});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    EXPECT_FALSE(fs::exists(another));
    EXPECT_TRUE(fs::exists(fresh));
}

} // namespace
} // namespace ae

namespace ae {
namespace {

constexpr std::chrono::seconds kTimeLimit{10};

TEST(InstallLock, OneHolderAtATimeAndNeverAHangOnWhatStandsInItsPlace) {
    const test::FormFixture fixture;
    const Globals globals = fixture.globals();
    const fs::path lockFile = fixture.install() / "local/.artifact-editor.lock";
    {
        const Result<InstallLock> held = InstallLock::acquire(globals, InstallLock::kToolPatience);
        ASSERT_TRUE(held) << held.error().message;
        EXPECT_TRUE(fs::is_regular_file(lockFile));
        const Result<InstallLock> second = InstallLock::acquire(globals, std::chrono::milliseconds(200));
        ASSERT_FALSE(second);
        EXPECT_TRUE(InstallLock::isBusy(second.error())) << second.error().message;
        EXPECT_NE(second.error().message.find("for the whole wait of 0.2 seconds"), std::string::npos)
            << second.error().message;
    }
    EXPECT_TRUE(InstallLock::acquire(globals, std::chrono::milliseconds(0))) << "released with its holder";

    fs::remove(lockFile);
    fs::create_directory(lockFile);
    const Result<InstallLock> onAFolder = InstallLock::acquire(globals, InstallLock::kToolPatience);
    ASSERT_FALSE(onAFolder);
    EXPECT_NE(onAFolder.error().message.find(".artifact-editor.lock"), std::string::npos)
        << onAFolder.error().message;
}

// A cleaning tool (or `git clean`) that removes the lock file while a save holds it must not let a second
// program take the lock beside the first.
TEST(InstallLock, RemovingTheLockFileWhileItIsHeldDoesNotBreakTheLock) {
    const test::FormFixture fixture;
    const Globals globals = fixture.globals();
    const fs::path lockFile = fixture.install() / "local/.artifact-editor.lock";
    {
        const Result<InstallLock> held = InstallLock::acquire(globals, InstallLock::kToolPatience);
        ASSERT_TRUE(held) << held.error().message;
        std::error_code removal; // Windows refuses to remove a file that is held open without sharing that
        fs::remove(lockFile, removal);
        const Result<InstallLock> second = InstallLock::acquire(globals, std::chrono::milliseconds(50));
        ASSERT_FALSE(second) << "two holders at once";
        EXPECT_TRUE(InstallLock::isBusy(second.error())) << second.error().message;
    }
    EXPECT_TRUE(InstallLock::acquire(globals, std::chrono::milliseconds(0)));
}

#ifndef _WIN32
// A shared install: the lock file that one user made serves another, who may only read it.
TEST(InstallLock, ALockFileThatAnotherUserMadeServesEveryUserOfTheInstall) {
    const test::FormFixture fixture;
    const Globals globals = fixture.globals();
    fs::permissions(fixture.install().root(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    const fs::path local = fixture.install() / "local";
    (void)InstallLock::acquire(globals, InstallLock::kToolPatience); // made by this user
    fs::permissions(local / ".artifact-editor.lock",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read,
                    fs::perm_options::replace);
    const test::ChildRun other = test::runInChild(
        [&] {
            if (!test::stopBeingRoot()) {
                return std::string("cannot stop being root");
            }
            const Result<InstallLock> lock = InstallLock::acquire(globals, InstallLock::kToolPatience);
            return lock ? std::string("locked") : lock.error().message;
        },
        kTimeLimit);
    ASSERT_TRUE(other.finished);
    EXPECT_EQ(other.result, "locked");

    // A new lock file of a folder that the group may write to is the group's as well.
    fs::remove(local / ".artifact-editor.lock");
    fs::permissions(local, fs::perms::group_write, fs::perm_options::add);
    const mode_t umaskBefore = ::umask(077);
    (void)InstallLock::acquire(globals, InstallLock::kToolPatience);
    ::umask(umaskBefore);
    const fs::perms made = fs::status(local / ".artifact-editor.lock").permissions();
    EXPECT_EQ(made & (fs::perms::group_read | fs::perms::group_write),
              fs::perms::group_read | fs::perms::group_write);
}

// A lock file that this user may not open or make leaves the folder's lock to serve alone: the save goes on,
// it still waits for a holder that locks the same way, and the file is left as it is. Another user is a
// child that stops being root.
TEST(InstallLock, ALockFileThatCannotBeOpenedLeavesTheFoldersLockToServeAlone) {
    struct LockCase {
        const char* what;
        bool localWritable;
        // The mode of a lock file that is there, none when there is none: root's at 0600 is another user's
        // for the user "nobody"; one that is not root reads its own no more at 0200.
        std::optional<fs::perms> lockFile;
    };
    const fs::perms unreadable =
        ::geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::owner_write;
    const LockCase cases[] = {
        {"no write permission in local, and no lock file", false, std::nullopt},
        {"another user's lock file, which may not be read", true, unreadable},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FormFixture fixture;
        const Globals globals = fixture.globals();
        const fs::path local = fixture.install() / "local";
        const fs::path lockFile = local / ".artifact-editor.lock";
        if (c.lockFile) {
            (void)lockOf(fixture);
            fs::permissions(lockFile, *c.lockFile, fs::perm_options::replace);
        }
        fs::permissions(fixture.install().root(), fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add); // so that the other user reaches the install
        fs::permissions(local / "artifacts", fs::perms::all, fs::perm_options::replace);
        fs::permissions(local,
                        c.localWritable
                            ? fs::perms::all
                            : fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::replace);
        const auto statusOfLockFile = [&] {
            struct stat status {};
            return ::lstat(lockFile.c_str(), &status) == 0
                       ? std::to_string(status.st_ino) + " " + std::to_string(status.st_mode) + " " +
                             std::to_string(status.st_uid)
                       : std::string("none");
        };
        const std::string before = statusOfLockFile();
        const auto asAnotherUser = [&](const std::function<std::string()>& body) {
            const test::ChildRun run = test::runInChild(
                [&] { return test::stopBeingRoot() ? body() : std::string("cannot stop being root"); },
                kTimeLimit);
            EXPECT_TRUE(run.finished);
            return run.result;
        };
        {
            // A program that locks as ours do holds the folder's lock (and here makes no lock file).
            const int holder = ::open(local.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_EQ(::flock(holder, LOCK_EX), 0);
            const std::string busy = asAnotherUser([&] {
                const Result<InstallLock> lock = InstallLock::acquire(globals, std::chrono::milliseconds(50));
                return lock                                ? std::string("locked beside the holder")
                       : InstallLock::isBusy(lock.error()) ? std::string("busy")
                                                           : lock.error().message;
            });
            ::close(holder);
            EXPECT_EQ(busy, "busy");
        }
        const std::string saved = asAnotherUser([&] {
            ArtifactForm form = fixture.load(kLanternOfHours);
            form.setText(FieldId::vanishesAfterTimePeriod_Seconds, "4321");
            const Result<std::string> path = test::saveAsLoaded(form, globals);
            return path ? globals.relativeToRoot(*path) : path.error().message;
        });
        EXPECT_EQ(saved, kLanternFile);
        EXPECT_EQ(readBig16(test::readFile(fixture.install() / kLanternFile), 114), 4321);
        EXPECT_EQ(statusOfLockFile(), before) << "the lock file was made, removed or replaced";
        fs::permissions(local, fs::perms::all, fs::perm_options::replace);
    }
}

// POSIX only: a holder in a forked child, and named pipes.
TEST(InstallLock, ADyingHolderReleasesItAndNothingInItsPlaceMakesItHang) {
    const test::FormFixture fixture;
    const Globals globals = fixture.globals();
    const fs::path lockFile = fixture.install() / "local/.artifact-editor.lock";
    // A holder that dies releases it too.
    [[maybe_unused]] const test::ChildRun dies = test::runInChild(
        [&] {
            const Result<InstallLock> held = InstallLock::acquire(globals, InstallLock::kToolPatience);
            std::_Exit(held ? 0 : 1); // ends without running any destructor
            return std::string();
        },
        kTimeLimit);
    EXPECT_TRUE(InstallLock::acquire(globals, std::chrono::milliseconds(0)));

    const struct {
        const char* what;
        void (*put)(const fs::path&);
    } impostors[] = {
        {"a link",
         [](const fs::path& path) {
             fs::create_symlink("/etc/hostname", path);
         }},
        {"a named pipe",
         [](const fs::path& path) {
             ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
         }},
        {"a folder",
         [](const fs::path& path) {
             fs::create_directory(path);
         }},
    };
    for (const auto& impostor : impostors) {
        SCOPED_TRACE(impostor.what);
        fs::remove(lockFile);
        impostor.put(lockFile);
        const test::ChildRun tried = test::runInChild(
            [&] {
                const Result<InstallLock> lock = InstallLock::acquire(globals, InstallLock::kToolPatience);
                return lock ? std::string("locked") : lock.error().message;
            },
            kTimeLimit);
        ASSERT_TRUE(tried.finished) << "it hung";
        EXPECT_NE(tried.result.find(".artifact-editor.lock"), std::string::npos) << tried.result;
        EXPECT_EQ(tried.result.find("locked"), std::string::npos);
        fs::remove(lockFile);
    }
}
#endif

} // namespace
} // namespace ae
