// The windows while other programs change the install: the list and the reference boxes follow the disk,
// an open artifact whose file changes is reloaded or asked about, and a save never writes over a change
// that the user has not seen.

#include "artifact/InstallLock.h"
#include "query/ArtifactTables.h"
#include "support/CatalogueComparison.h"
#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "support/RunProgram.h"
#include "windows/common/Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::EditorSession;

using test::kEmberLantern;
using test::kLanternFile;
using test::kLanternOfHours;

// artifact-tool, run as another program would run it on the session's install.
void toolSets(EditorSession& session, const std::string& artifact, const std::string& edit) {
    const test::ProgramRun run =
        test::runTool({"--root", session.fixture().install().root(), "set", artifact, edit});
    ASSERT_EQ(run.exitCode, 0) << run.err;
}

// Writes a file as artifact-tool and most programs save one: a new file renamed over the old.
void replaceFile(const fs::path& path, const Bytes& bytes) {
    const fs::path temporary = path.parent_path() / ".replacing";
    test::writeFile(temporary, bytes);
    fs::rename(temporary, path);
}

testing::AssertionResult catalogueIsTheDisks(EditorSession& session) {
    Tags fresh(session.fixture().globals());
    fresh.ReadTagHeaders();
    return test::sameContents(session.app().tagHeaders(), fresh);
}

bool listShows(EditorSession& session, const QString& name) {
    const QAbstractItemModel& list = *session.table().model();
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.index(row, 0).data().toString() == name) {
            return true;
        }
    }
    return false;
}

// The artifact of `row` as the disk holds it now.
ArtifactForm onDisk(EditorSession& session, int row) {
    session.fixture().rereadCatalogue();
    return session.fixture().load(row);
}

QWidget* bar(EditorSession& session) {
    return session.editorControl<QWidget>("diskChangeBar");
}

TEST(EditorDisk, TheListAndTheReferenceBoxesFollowOtherProgramsFiles) {
    EditorSession session;
    session.open(kEmberLantern);
    QComboBox* collection = session.editorControl<QComboBox>("collection");
    const int collections = collection->count();
    const int rows = session.table().model()->rowCount();

    test::writeFile(session / "local/collections/Added Collection",
                    test::looseFile(TagKind::Coll, "Added Collection", TagId::fromText("cnew")));
    EXPECT_TRUE(test::waitUntil([&] { return collection->count() == collections + 1; }));
    EXPECT_EQ(collection->itemText(collections), "Added Collection");
    EXPECT_TRUE(catalogueIsTheDisks(session));

    const fs::path added = session / "local/artifacts/Added Relic";
    test::writeFile(added, test::looseFile(TagKind::Arti, "Added Relic", TagId::fromText("rnew")));
    EXPECT_TRUE(test::waitUntil([&] { return session.table().model()->rowCount() == rows + 1; }));
    EXPECT_TRUE(catalogueIsTheDisks(session));

    replaceFile(added, test::looseFile(TagKind::Arti, "Renamed Relic", TagId::fromText("rnew")));
    EXPECT_TRUE(test::waitUntil([&] { return listShows(session, "Renamed Relic"); }));
    EXPECT_TRUE(catalogueIsTheDisks(session));

    fs::remove(added);
    fs::remove(session / "local/collections/Added Collection");
    EXPECT_TRUE(test::waitUntil(
        [&] { return session.table().model()->rowCount() == rows && collection->count() == collections; }));
    EXPECT_TRUE(catalogueIsTheDisks(session));
    EXPECT_FALSE(session.editorWindow().isWindowModified()) << "the lists changed, not the artifact";
}

TEST(EditorDisk, OnlyArchivesAndKindFoldersThatComeOrGoMakeTheCatalogueReadEverythingAgain) {
    EditorSession session;
    QSignalSpy rebuilt(session.table().model(), &QAbstractItemModel::modelReset);
    // Files of no kind in the install's own folders, as the lock file, the game or a sync tool leave them.
    test::writeFile(session / "notes.txt", Bytes{'n'});
    test::writeFile(session / "local/.sync-state", Bytes{'s'});
    test::writeFile(session / "tags/readme", Bytes{'r'});
    test::waitForTheDisk();
    EXPECT_EQ(rebuilt.count(), 0);

    fs::rename(session / "local/projectiles", session / "local/projectiles.old");
    EXPECT_TRUE(test::waitUntil([&] { return rebuilt.count() > 0; }));
    EXPECT_TRUE(catalogueIsTheDisks(session));
}

// What another program does to a loose file that no window shows, keeping its inode or not, is seen without
// F5.
TEST(EditorDisk, ALooseFileCopiedOverRemadeOrRenamedIsSeenWithoutRefresh) {
    struct Case {
        const char* what;
        void (*change)(const fs::path& folder, const Bytes& bytes);
        const char* listed; // the name that the list shows afterwards
    };
    const Case cases[] = {
        {"a backup copied over it, in place",
         [](const fs::path& folder, const Bytes& bytes) {
             test::writeFile(folder / "Lantern of Small Hours", bytes);
         },
         "Copied Lantern"},
        {"removed and made again (under the same inode, on ext4)",
         [](const fs::path& folder, const Bytes& bytes) {
             fs::remove(folder / "Lantern of Small Hours");
             test::writeFile(folder / "Lantern of Small Hours", bytes);
         },
         "Copied Lantern"},
        {"renamed, and another made under its name",
         [](const fs::path& folder, const Bytes& bytes) {
             fs::rename(folder / "Lantern of Small Hours", folder / "Lantern Renamed");
             test::writeFile(folder / "Lantern of Small Hours", bytes);
         },
         "Copied Lantern"},
        {"renamed in from outside the install's folders",
         [](const fs::path& folder, const Bytes& bytes) {
             test::writeFile(folder / "../../backup", bytes);
             fs::rename(folder / "../../backup", folder / "Lantern of Small Hours");
         },
         "Copied Lantern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorSession session;
        session.open(kEmberLantern);
        c.change(session / "local/artifacts",
                 test::looseFile(TagKind::Arti, "Copied Lantern", TagId::fromText("copy")));
        EXPECT_TRUE(
            test::waitUntil([&] { return listShows(session, c.listed) && catalogueIsTheDisks(session); }));
        EXPECT_TRUE(session.app().liveCatalogue().watchIsComplete());
    }
}

// A caller that must see the disk as it is (a save, say) takes in what was reported so far at once.
TEST(EditorDisk, PendingChangesAppliedNowIncludeEveryChangeMadeBeforehand) {
    EditorSession session;
    test::writeFile(session / kLanternFile,
                    test::looseFile(TagKind::Arti, "Copied Lantern", TagId::fromText("anew")));
    session.app().liveCatalogue().applyPendingChanges();
    EXPECT_TRUE(listShows(session, "Copied Lantern"));
    EXPECT_TRUE(catalogueIsTheDisks(session));
}

TEST(EditorDisk, AKindFolderMadeAgainIsWatchedAsTheOldOneWas) {
    EditorSession session;
    session.open(kEmberLantern);
    QComboBox* collection = session.editorControl<QComboBox>("collection");
    QSignalSpy rebuilt(session.table().model(), &QAbstractItemModel::modelReset);
    fs::rename(session / "local/collections", session / "collections.old");
    fs::create_directory(session / "local/collections");
    ASSERT_TRUE(test::waitUntil([&] { return rebuilt.count() > 0; }));

    test::writeFile(session / "local/collections/Added Collection",
                    test::looseFile(TagKind::Coll, "Added Collection", TagId::fromText("cnew")));
    EXPECT_TRUE(test::waitUntil([&] { return collection->findText("Added Collection") >= 0; }));
    EXPECT_TRUE(catalogueIsTheDisks(session));
}

// Past what the system keeps, its reports are dropped: the catalogue then reads the whole install again, and
// so sees a change whose report was dropped.
TEST(EditorDisk, ReportsThatTheSystemDroppedMakeTheCatalogueReadEverythingAgain) {
    const std::optional<long> limit = test::watchQueueLimit();
    if (!limit || *limit > 1'000'000) {
        GTEST_SKIP() << "the system's queue of reports is too long to fill here";
    }
    EditorSession session;
    LiveCatalogue& catalogue = session.app().liveCatalogue();
    ASSERT_TRUE(catalogue.watchIsComplete());
    QSignalSpy rebuilt(session.table().model(), &QAbstractItemModel::modelReset);
    test::LogCapture log;
    // Hidden files, which the catalogue passes over, fill the queue of the watch of "local/artifacts".
    test::writeFile(session / "local/artifacts/.first", Bytes{});
    test::writeFile(session / "local/artifacts/.second", Bytes{});
    test::changeAttributesByTurns(session / "local/artifacts/.first", session / "local/artifacts/.second",
                                  *limit + 10);
    test::writeFile(session / kLanternFile,
                    test::looseFile(TagKind::Arti, "Unreported Lantern", TagId::fromText("anew")));

    EXPECT_TRUE(test::waitUntil([&] { return listShows(session, "Unreported Lantern"); }));
    EXPECT_TRUE(catalogueIsTheDisks(session));
    EXPECT_GT(rebuilt.count(), 0) << "a full read rebuilds the list";
    EXPECT_TRUE(log.contains("dropped")) << "the lost reports are logged";
    EXPECT_TRUE(catalogue.watchIsComplete()) << "complete again after the full read";
}

TEST(EditorDisk, AChoiceStaysWithItsTagWhenTheListMovesAndWhenTheTagGoes) {
    EditorSession session;
    session.open(kEmberLantern);
    QComboBox* restriction = session.editorControl<QComboBox>("monsterRestrictionTag");
    const Tags& catalogue = session.app().tagHeaders();
    const int demoMonster = catalogue.monsHeaderLength(); // the item of the demo's one added loose monster
    const TagId demoMonsterId =
        catalogue.entry(TagKind::Mons, static_cast<std::size_t>(demoMonster - 1)).tagId;
    restriction->setCurrentIndex(demoMonster);
    const QString chosen = restriction->currentText();
    const int items = restriction->count();

    // An added monster whose file sorts first takes the demo monster's place in the list.
    test::writeFile(session / "local/monsters/0 First Monster",
                    test::looseFile(TagKind::Mons, "First Monster", TagId::fromText("mfst")));
    ASSERT_TRUE(test::waitUntil([&] { return restriction->count() == items + 1; }));
    EXPECT_EQ(restriction->currentText(), chosen);
    EXPECT_EQ(restriction->currentIndex(), demoMonster + 1);

    // Gone from the install, the chosen monster stays chosen, as a TagId that the catalogue lacks.
    for (const fs::directory_entry& file : fs::directory_iterator(session / "local/monsters")) {
        if (file.path().filename() != "0 First Monster") {
            fs::remove(file.path());
        }
    }
    ASSERT_TRUE(
        test::waitUntil([&] { return restriction->currentText().endsWith("(not in the catalogue)"); }));
    session.editorControl<QPushButton>("saveChangesButton")->click();
    ASSERT_TRUE(session.notices.empty()) << session.notices.front().details.toStdString();
    const ArtifactForm saved = onDisk(session, kEmberLantern);
    EXPECT_EQ(saved.referenceBox(FieldId::monsterRestrictionTag).selectedTagId(), demoMonsterId);
}

TEST(EditorDisk, AWindowWithoutEditsShowsTheFileAsAnotherProgramChangedIt) {
    EditorSession session;
    session.open(kLanternOfHours);
    QLineEdit* seconds = session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds");
    toolSets(session, "#31", "vanishesAfterTimePeriod_Seconds=77");
    ASSERT_TRUE(test::waitUntil([&] { return seconds->text() == "77"; }));
    EXPECT_FALSE(session.editorWindow().isWindowModified());
    EXPECT_FALSE(bar(session)->isVisible());
    EXPECT_TRUE(session.editorControl<QLabel>("diskNoticeLabel")->isVisible());

    // An archive artifact that another program saves as a loose file is shown from that file.
    session.open(kEmberLantern);
    toolSets(session, "#0", "vanishesAfterTimePeriod_Seconds=88");
    EXPECT_TRUE(test::waitUntil([&] { return seconds->text() == "88"; }));
    EXPECT_TRUE(session.editor().loadedForm()->loaded().file().isLooseFile());
}

TEST(EditorDisk, UnsavedEditsMeetAnotherProgramsChangeOnlyWithTheUsersAnswer) {
    struct Case {
        const char* what;
        int row;
        QMessageBox::StandardButton answer;
        bool mineSaved;   // the tick of the window is in the file
        bool theirsKept;  // the other program's timer is in the file
        bool windowStays; // the window stays open
    };
    const Case cases[] = {
        {"Apply My Changes", kLanternOfHours, QMessageBox::Apply, true, true, false},
        {"Overwrite", kLanternOfHours, QMessageBox::SaveAll, true, false, false},
        {"Reload", kLanternOfHours, QMessageBox::Reset, false, true, true},
        {"Cancel", kLanternOfHours, QMessageBox::Cancel, false, true, true},
        {"Apply My Changes on a first save", kEmberLantern, QMessageBox::Apply, true, true, false},
        {"Overwrite on a first save", kEmberLantern, QMessageBox::SaveAll, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorSession session;
        session.open(c.row);
        QCheckBox* holster = session.editorControl<QCheckBox>("cannotBeHolstered");
        const bool ticked = !holster->isChecked();
        holster->click();
        toolSets(session, "#" + std::to_string(c.row), "vanishesAfterTimePeriod_Seconds=99");
        ASSERT_TRUE(test::waitUntil([&] { return bar(session)->isVisible(); }));
        EXPECT_EQ(holster->isChecked(), ticked) << "the edit went";

        session.answers = {c.answer};
        session.editorControl<QPushButton>("saveChangesButton")->click();
        ASSERT_EQ(session.questions.size(), 1u);
        EXPECT_EQ(session.questions[0].title, "Changed on Disk");
        EXPECT_TRUE(session.questions[0].details.contains("Vanish"))
            << session.questions[0].details.toStdString();

        const ArtifactForm now = onDisk(session, c.row);
        EXPECT_EQ(now.check(FieldId::cannotBeHolstered) == CheckState::On, c.mineSaved ? ticked : !ticked);
        EXPECT_EQ(now.text(FieldId::vanishesAfterTimePeriod_Seconds) == "99", c.theirsKept);
        EXPECT_EQ(session.editorWindow().isVisible(), c.windowStays);
        if (c.answer == QMessageBox::Reset) {
            EXPECT_FALSE(session.editorWindow().isWindowModified());
            EXPECT_EQ(holster->isChecked(), !ticked);
        }
        if (c.answer == QMessageBox::Cancel) {
            EXPECT_TRUE(session.editorWindow().isWindowModified());
            EXPECT_EQ(holster->isChecked(), ticked);
        }
    }
}

// The bar that tells of another program's change while the window holds edits, and its three buttons.
TEST(EditorDisk, TheDiskChangeBarReloadsKeepsTheEditsOrListsTheChanges) {
    enum class Press { Reload, KeepMyEdits, ShowChanges };
    struct Case {
        const char* what;
        Press press;
        bool fileGoes; // the other program removes the file instead of changing it
    };
    const Case cases[] = {
        {"Reload", Press::Reload, false},
        {"Keep My Edits", Press::KeepMyEdits, false},
        {"Show Changes", Press::ShowChanges, false},
        {"Keep My Edits of a file that went", Press::KeepMyEdits, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorSession session;
        session.open(kLanternOfHours);
        QCheckBox* holster = session.editorControl<QCheckBox>("cannotBeHolstered");
        const bool ticked = !holster->isChecked();
        holster->click();
        if (c.fileGoes) {
            fs::remove(session / kLanternFile);
        } else {
            toolSets(session, "#31", "vanishesAfterTimePeriod_Seconds=99");
        }
        ASSERT_TRUE(test::waitUntil([&] { return bar(session)->isVisible(); }));
        auto* showChanges = session.editorControl<QPushButton>("showDiskChangesButton");
        EXPECT_EQ(showChanges->isEnabled(), !c.fileGoes) << "a file that went has no changes to list";
        const Bytes onDiskBefore = c.fileGoes ? Bytes{} : test::readFile(session / kLanternFile);

        switch (c.press) {
        case Press::Reload:
            session.editorControl<QPushButton>("reloadFromDiskButton")->click();
            EXPECT_FALSE(bar(session)->isVisible());
            EXPECT_FALSE(session.editorWindow().isWindowModified());
            EXPECT_EQ(holster->isChecked(), !ticked) << "the edit is dropped";
            EXPECT_EQ(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds")->text(), "99");
            break;
        case Press::KeepMyEdits:
            session.editorControl<QPushButton>("keepMyEditsButton")->click();
            EXPECT_FALSE(bar(session)->isVisible());
            EXPECT_TRUE(session.editorWindow().isWindowModified());
            EXPECT_EQ(holster->isChecked(), ticked);
            break;
        case Press::ShowChanges:
            showChanges->click();
            ASSERT_EQ(session.notices.size(), 1u);
            EXPECT_EQ(session.notices[0].title, "Changes on Disk");
            EXPECT_TRUE(session.notices[0].details.contains("Vanish"))
                << session.notices[0].details.toStdString();
            EXPECT_TRUE(bar(session)->isVisible());
            EXPECT_EQ(holster->isChecked(), ticked);
            break;
        }
        EXPECT_TRUE(session.questions.empty());
        EXPECT_EQ(fs::exists(session / kLanternFile), !c.fileGoes);
        if (!c.fileGoes) {
            EXPECT_EQ(test::readFile(session / kLanternFile), onDiskBefore) << "nothing was written";
        }
    }
}

TEST(EditorDisk, AFileThatWentOrHoldsAnotherArtifactIsNeverWrittenOver) {
    // What the question says, in English and in German.
    struct Case {
        const char* what;
        void (*change)(const fs::path& file);
        const char* savedAs;
        QLocale::Language language;
        const char* title;
        const char* told;
    };
    const Case cases[] = {
        {"removed", [](const fs::path& file) { fs::remove(file); }, kLanternFile, QLocale::English,
         "File Gone",
         "local/artifacts/Lantern of Small Hours is gone since the artifact was loaded.\n\nSave as New "
         "File "},
        {"another artifact's now",
         [](const fs::path& file) {
             test::writeFile(file, test::looseFile(TagKind::Arti, "Intruder", TagId::fromText("zzzz")));
         },
         "local/artifacts/Lantern of Small Hours (anew)", QLocale::German, "Datei verschwunden",
         "local/artifacts/Lantern of Small Hours enthält jetzt ein anderes Artefakt (TagId zzzz).\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Translations language{QLocale(c.language)};
        EditorSession session;
        session.open(kLanternOfHours);
        session.editorControl<QCheckBox>("cannotBeHolstered")->click();
        const fs::path file = session / kLanternFile;
        c.change(file);
        const Bytes other = fs::exists(file) ? test::readFile(file) : Bytes{};
        ASSERT_TRUE(test::waitUntil([&] { return bar(session)->isVisible(); }));

        session.answers = {QMessageBox::Save}; // Save as New File
        session.editorControl<QPushButton>("saveChangesButton")->click();
        ASSERT_EQ(session.questions.size(), 1u);
        EXPECT_EQ(session.questions[0].title, c.title);
        EXPECT_TRUE(session.questions[0].details.startsWith(QString::fromUtf8(c.told)))
            << session.questions[0].details.toStdString();
        EXPECT_TRUE(fs::exists(session / c.savedAs));
        if (!other.empty()) {
            EXPECT_EQ(test::readFile(file), other) << "the other artifact was written over";
        }
        EXPECT_FALSE(session.editorWindow().isVisible());
    }
}

// A first save looks its TagId up in the live catalogue, once it holds the install's lock and has taken in
// what the watch reported: a loose file that another program wrote a moment before is seen without waiting
// for the catalogue to settle, and so it is when the system dropped that report among many others.
TEST(EditorDisk, AFirstSaveSeesALooseFileWrittenJustBeforeEvenWhenItsReportWasDropped) {
    const std::optional<long> limit = test::watchQueueLimit();
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "its report dropped" : "reported");
        if (dropped && (!limit || *limit > 1'000'000)) {
            continue; // the system's queue of reports is too long to fill here
        }
        EditorSession session;
        session.open(kEmberLantern); // an archive artifact
        session.editorControl<QCheckBox>("cannotBeHolstered")->click();
        test::LogCapture log;
        if (dropped) {
            test::writeFile(session / "local/artifacts/.first", Bytes{});
            test::writeFile(session / "local/artifacts/.second", Bytes{});
            test::changeAttributesByTurns(session / "local/artifacts/.first",
                                          session / "local/artifacts/.second", *limit + 10);
        }
        const fs::path copied = session / "local/artifacts/Copied Lantern";
        test::writeFile(copied, test::looseFile(TagKind::Arti, "Copied Lantern", TagId::fromText("aaaa")));
        const test::TreeSnapshot before = test::snapshotTree(session / "local/artifacts", true);

        session.answers = {QMessageBox::Cancel};
        session.editorControl<QPushButton>("saveChangesButton")->click();
        ASSERT_EQ(session.questions.size(), 1u);
        EXPECT_EQ(session.questions[0].title, "Changed on Disk");
        EXPECT_EQ(test::snapshotTree(session / "local/artifacts", true), before) << "a second file was made";
        EXPECT_EQ(log.contains("dropped"), dropped);
        EXPECT_TRUE(session.editorWindow().isWindowModified());
    }
}

TEST(EditorDisk, WhileAnotherProgramSavesTheSaveAsksToTryAgain) {
    EditorSession session;
    session.open(kLanternOfHours);
    session.editorControl<QCheckBox>("cannotBeHolstered")->click();
    const Bytes before = test::readFile(session / kLanternFile);
    {
        const Result<InstallLock> held =
            InstallLock::acquire(session.fixture().globals(), InstallLock::kToolPatience);
        ASSERT_TRUE(held);
        session.answers = {QMessageBox::Cancel};
        session.editorControl<QPushButton>("saveChangesButton")->click();
    }
    ASSERT_EQ(session.questions.size(), 1u);
    EXPECT_EQ(session.questions[0].title, "Install Busy");
    EXPECT_TRUE(session.questions[0].details.contains("for the whole wait of 0.8 seconds"))
        << session.questions[0].details.toStdString();
    EXPECT_EQ(test::readFile(session / kLanternFile), before);
    EXPECT_TRUE(session.editorWindow().isWindowModified());

    session.editorControl<QPushButton>("saveChangesButton")->click(); // the lock is free again
    EXPECT_EQ(onDisk(session, kLanternOfHours).check(FieldId::cannotBeHolstered), CheckState::On);
}

// A save that was killed leaves its temporary file behind. One that appears while the install is open is
// known from the watch's report (or, when the system dropped that report, from the full read that follows),
// and the first save removes it once it is a minute old; a younger one may be another save's at work, and
// stays.
TEST(EditorDisk, AFirstSaveRemovesALeftoverThatAppearedWhileTheInstallWasOpen) {
    const std::optional<long> limit = test::watchQueueLimit();
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "its report dropped" : "reported");
        if (dropped && (!limit || *limit > 1'000'000)) {
            continue; // the system's queue of reports is too long to fill here
        }
        EditorSession session;
        session.open(kEmberLantern); // an archive artifact: its save is a first save
        session.editorControl<QCheckBox>("cannotBeHolstered")->click();
        test::LogCapture log;
        const fs::path old = session / "local/artifacts/.artifact-save-killed00";
        const fs::path young = session / "local/artifacts/.artifact-save-running";
        test::writeFile(old, Bytes(232, 1));
        fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::minutes(2));
        test::writeFile(young, Bytes(232, 2));
        if (dropped) {
            test::writeFile(session / "local/artifacts/.first", Bytes{});
            test::writeFile(session / "local/artifacts/.second", Bytes{});
            test::changeAttributesByTurns(session / "local/artifacts/.first",
                                          session / "local/artifacts/.second", *limit + 10);
        }

        session.editorControl<QPushButton>("saveChangesButton")->click();
        EXPECT_TRUE(session.questions.empty());
        EXPECT_FALSE(session.editorWindow().isWindowModified()) << "saved";
        EXPECT_FALSE(fs::exists(old));
        EXPECT_TRUE(fs::exists(young));
        EXPECT_EQ(log.contains("dropped"), dropped);
    }
}

// F5 reads the whole install on a worker while the catalogue before stays shown. What that catalogue takes
// in meanwhile (another program's file, the editor's own save) the worker's read may have missed: it is read
// again into the new catalogue as that is put in place. F5 again while a read runs makes one more read
// after it, never two at once, and the session may end while one runs.
TEST(EditorDisk, WhatChangesWhileTheWorkerReadsEverythingIsInTheCatalogueThatItBrings) {
    EditorSession session;
    LiveCatalogue& catalogue = session.app().liveCatalogue();
    session.open(kEmberLantern); // an archive artifact: its first save adds a loose file
    session.editorControl<QCheckBox>("cannotBeHolstered")->click();
    test::writeFile(session / "local/artifacts/Stub", Bytes(10, 0x41));
    test::waitForTheDisk();
    QSignalSpy started(&catalogue, &LiveCatalogue::readingStarted);
    QSignalSpy ended(&catalogue, &LiveCatalogue::readingEnded);
    test::LogCapture log;

    catalogue.rereadAll();
    ASSERT_TRUE(catalogue.reading());
    EXPECT_EQ(catalogue.upToDateCatalogue(), catalogue.tags().get())
        << "asked for with a complete watch, the catalogue shown stays the disk's while the worker reads";
    // Long enough for the worker to have read the install, whose catalogue waits in the event loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    test::writeFile(session / "local/artifacts/Late",
                    test::looseFile(TagKind::Arti, "Late Lantern", TagId::fromText("late")));
    catalogue.applyPendingChanges();
    EXPECT_TRUE(listShows(session, "Late Lantern")) << "the catalogue shown follows the disk meanwhile";
    session.editorControl<QPushButton>("saveChangesButton")->click();
    ASSERT_TRUE(fs::exists(session / test::kEmberLanternFile));
    ASSERT_TRUE(catalogue.reading());

    ASSERT_TRUE(test::waitUntil([&] { return !catalogue.reading(); }));
    EXPECT_TRUE(catalogueIsTheDisks(session));
    EXPECT_TRUE(listShows(session, "Late Lantern"));
    const ArtifactTables fresh = ArtifactTables::of(session.app().tagHeaders());
    ASSERT_NE(session.app().artifactTables().tables(), nullptr);
    EXPECT_TRUE(session.app().artifactTables().tables()->definitions == fresh.definitions);
    EXPECT_TRUE(session.app().artifactTables().tables()->usedBy == fresh.usedBy);
    EXPECT_TRUE(log.contains("local/artifacts/Stub: skipped")) << "the read's problems are logged";
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);

    catalogue.rereadAll();
    catalogue.rereadAll();
    ASSERT_TRUE(test::waitUntil([&] { return !catalogue.reading(); }));
    EXPECT_EQ(started.count(), 3) << "the second F5 reads once more, after the first";
    EXPECT_EQ(ended.count(), 2);
    EXPECT_TRUE(catalogueIsTheDisks(session));

    catalogue.rereadAll(); // the session ends while the worker reads
}

// Another install opened while the worker reads this one: that read is dropped, problems and all, and the
// windows never show it; the install opened shows nothing, and is not taken for the disk by a save, until
// its own read is in.
TEST(EditorDisk, AnotherInstallOpenedWhileTheWorkerReadsDropsThatRead) {
    const test::InstallFixture first;
    const test::InstallFixture second(test::archivesOnlyModel());
    test::writeFile(first / "local/artifacts/Stub", Bytes(10, 0x41));
    auto catalogue = std::make_unique<LiveCatalogue>(first.globals());
    std::vector<std::string> shown;
    QObject::connect(catalogue.get(), &LiveCatalogue::changed,
                     [&] { shown.push_back(catalogue->globals().ROOT()); });
    test::LogCapture log;

    catalogue->rereadAll();
    catalogue->openInstall(second.globals());
    EXPECT_EQ(catalogue->tags()->artiHeaderLength(), 0);
    EXPECT_FALSE(catalogue->installRead());
    EXPECT_EQ(catalogue->upToDateCatalogue(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return !catalogue->reading(); }));
    EXPECT_TRUE(catalogue->installRead());
    Tags fresh(second.globals());
    fresh.ReadTagHeaders();
    EXPECT_TRUE(test::sameContents(*catalogue->tags(), fresh));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), second.root()), static_cast<long>(shown.size()))
        << "a catalogue of the first install was shown after the second was opened";
    EXPECT_FALSE(log.contains("Stub")) << "the dropped read logged its problems";

    catalogue->rereadAll();
    catalogue.reset(); // while the worker reads
}

} // namespace
} // namespace ae
