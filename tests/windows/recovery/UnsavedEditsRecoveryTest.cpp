// Unsaved edits that outlive the editor: the copy that follows the window's edits, the end of a session by a
// signal or the session manager, and "Restore Unsaved Edits" at the next start.

#include "windows/recovery/UnsavedEditsRecovery.h"

#include "artifact/RecoveryFolder.h"
#include "install/Log.h"
#include "platform/TerminationSignals.h"
#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "support/RunProgram.h"
#include "windows/recovery/RestoreEditsDialog.h"
#include "windows/recovery/SessionEnd.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <fstream>

namespace ae {
namespace {

using test::EditorSession;
using test::kLanternFile;
using test::kLanternOfHours;
using test::kMossboundTome;
using test::kMossboundTomeFile;
using test::waitUntil;

// The copies' files in `folder`, by name.
std::vector<std::string> copyFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The log's lines while it lives.
class LoggedLines {
public:
    LoggedLines() {
        Log::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LoggedLines() { Log::setSink({}); }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    std::vector<std::string> lines;
};

// A copy of unsaved edits that an earlier run kept: Mossbound Tome with "Cannot be holstered" ticked over.
RecoveryCopy earlierCopy(const test::FormFixture& fixture, std::int32_t row = kMossboundTome) {
    const ArtifactForm loaded = fixture.load(row);
    ArtifactForm edited = loaded;
    edited.setCheck(FieldId::cannotBeHolstered, loaded.check(FieldId::cannotBeHolstered) == CheckState::On
                                                    ? CheckState::Off
                                                    : CheckState::On);
    return RecoveryCopy::of(fixture.install().root(), loaded, edited, {}, 1'700'000'000);
}

QString cell(const RestoreEditsDialog& dialog, int row, int column) {
    const QTableWidgetItem* item = dialog.table()->item(row, column);
    return item == nullptr ? QString() : item->text();
}

TEST(UnsavedEditsRecovery, TheEndOfASessionKeepsTheEditsAndTheNextStartRestoresThemUnsaved) {
    const struct {
        const char* cause;
        std::function<void(SessionEnd&)> end;
    } cases[] = {
        {"SIGTERM",
         [](SessionEnd&) {
             std::raise(SIGTERM);
         }},
        {"SIGHUP",
         [](SessionEnd&) {
             std::raise(SIGHUP);
         }},
        {"the session manager",
         [](SessionEnd& end) {
             end.commitDataRequested();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        EditorSession session;
        const test::TempDir data;
        const std::string folder = (data / "recovery").string();
        const Bytes onDisk = test::readFile(session / kMossboundTomeFile);
        bool wasTicked = false;
        {
            const LoggedLines log;
            TerminationSignals caught;
            bool quit = false;
            UnsavedEditsRecovery recovery(session.app(), folder, [&quit] { quit = true; });
            SessionEnd end(caught);
            QObject::connect(&end, &SessionEnd::ending, &recovery, &UnsavedEditsRecovery::endSession);
            session.open(kMossboundTome);
            auto* holstered = session.editorControl<QCheckBox>("cannotBeHolstered");
            wasTicked = holstered->isChecked();
            holstered->click();
            EditorSession::retype(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds"), "42");
            session.editorControl<QPushButton>("effectModifiers")->click();
            EditorSession::retype(session.panelControl<QLineEdit>("stone"), "9.5"); // OK not pressed

            c.end(end); // at once, before the copy's timer: the end writes it itself
            ASSERT_TRUE(waitUntil([&quit] { return quit; }));
            ASSERT_EQ(log.lines.size(), 1U);
            EXPECT_EQ(
                log.lines[0].rfind(std::string(c.cause) + ": kept the unsaved edits of Mossbound Tome", 0),
                0U)
                << log.lines[0];
            EXPECT_NE(log.lines[0].find(folder), std::string::npos) << log.lines[0];
        }
        ASSERT_EQ(copyFiles(folder).size(), 1U);

        session.restart();
        UnsavedEditsRecovery next(session.app(), folder, [] {});
        next.offerCopies();
        RestoreEditsDialog* dialog = next.dialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), "Restore Unsaved Edits");
        ASSERT_EQ(dialog->table()->rowCount(), 1);
        EXPECT_EQ(cell(*dialog, 0, 0).toStdString(), "Mossbound Tome (revised) (aaad)");
        EXPECT_EQ(
            cell(*dialog, 0, 2).toStdString(),
            "Cannot be holstered, Vanish time in seconds; typed into the effect modifiers panel: Stone");
        EXPECT_EQ(cell(*dialog, 0, 3).toStdString(), ""); // the file is as it was loaded

        dialog->table()->setFocus();
        QTest::keyClick(dialog->table(), Qt::Key_Return); // Restore
        ArtifactDocument* document = session.editor().document();
        ASSERT_NE(document, nullptr);
        EXPECT_TRUE(session.editorWindow().isWindowModified());
        EXPECT_EQ(session.editorControl<QCheckBox>("cannotBeHolstered")->isChecked(), !wasTicked);
        EXPECT_EQ(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds")->text(), "42");
        ASSERT_NE(session.panelWindow(), nullptr);
        EXPECT_TRUE(session.panelWindow()->isVisible());
        EXPECT_EQ(session.panelControl<QLineEdit>("stone")->text(), "9.5");
        EXPECT_TRUE(session.editor().panelHoldsUntakenValues());
        EXPECT_EQ(test::readFile(session / kMossboundTomeFile), onDisk); // nothing written without Save
        EXPECT_FALSE(dialog->isVisible());                               // no copy left to offer

        // On the history, one step a field: undone, the window holds the artifact as the disk has it.
        document->history().undo();
        document->history().undo();
        EXPECT_FALSE(document->isModified());
        EXPECT_EQ(session.editorControl<QCheckBox>("cannotBeHolstered")->isChecked(), wasTicked);
        session.answers = {QMessageBox::Discard}; // the panel's values, as the window closes
        session.editor().performClose();
        EXPECT_TRUE(copyFiles(folder).empty());
    }
}

TEST(UnsavedEditsRecovery, TheCopyFollowsTheEditsAndGoesWithASaveADiscardOrAnUndo) {
    const struct {
        const char* how;
        std::function<void(EditorSession&)> settle;
    } cases[] = {
        {"undone",
         [](EditorSession& s) {
             s.editor().document()->history().undo();
         }},
        {"saved",
         [](EditorSession& s) {
             s.editorControl<QPushButton>("saveChangesButton")->click();
         }},
        {"discarded as the window closes",
         [](EditorSession& s) {
             s.answers = {QMessageBox::Discard};
             s.editor().performClose();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EditorSession session;
        const test::TempDir data;
        UnsavedEditsRecovery recovery(session.app(), data.str(), [] {});
        session.open(kMossboundTome);
        session.editorControl<QCheckBox>("cannotBeHolstered")->click();
        EXPECT_TRUE(copyFiles(data.path()).empty()); // not while typing: a moment later
        ASSERT_TRUE(
            waitUntil([&] { return copyFiles(data.path()).size() == 1; }, RecoveryRecorder::kDelay * 2));
        const std::string copy = copyFiles(data.path()).front();
        const Result<RecoveryCopy> read = RecoveryCopy::fromJson([&] {
            const Bytes bytes = test::readFile(data / copy);
            return std::string(bytes.begin(), bytes.end());
        }());
        ASSERT_TRUE(read);
        ASSERT_EQ(read->edits.size(), 1U);
        EXPECT_EQ(read->edits[0].field, FieldId::cannotBeHolstered);

        c.settle(session);
        EXPECT_TRUE(copyFiles(data.path()).empty()) << "at once, not a moment later";
    }
}

TEST(UnsavedEditsRecovery, RestoredEditsAreMadeOnTheFileAsItIsNow) {
    EditorSession session;
    const test::TempDir data;
    const RecoveryFolder folder(data.str());
    RecoveryCopy copy = earlierCopy(session.fixture());
    ASSERT_TRUE(folder.write(copy.fileName("earlier"), copy));
    // Another program changed another field since.
    ASSERT_EQ(test::runTool({"--root", session.fixture().install().root(), "set", "#3",
                             "vanishesAfterTimePeriod_Seconds=77"})
                  .exitCode,
              0);
    ASSERT_TRUE(test::readInstallAgain(session.app().liveCatalogue()));
    const Bytes changed = test::readFile(session / kMossboundTomeFile);

    UnsavedEditsRecovery recovery(session.app(), data.str(), [] {});
    recovery.offerCopies();
    RestoreEditsDialog& dialog = *recovery.dialog();
    EXPECT_EQ(cell(dialog, 0, 3).toStdString(),
              "Changed on disk since: the edits are made on it as it is now.");
    dialog.restoreButton()->click();
    const ArtifactDocument& document = *session.editor().document();
    EXPECT_EQ(document.loaded().loaded().ArtiHeadData().size() +
                  document.loaded().loaded().ArtiMainData().size(),
              kLooseArtifactFileSize);
    EXPECT_EQ(document.edited().text(FieldId::vanishesAfterTimePeriod_Seconds), "77"); // theirs, kept
    EXPECT_NE(document.edited().check(FieldId::cannotBeHolstered),
              document.loaded().check(FieldId::cannotBeHolstered)); // mine, made on theirs
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(test::readFile(session / kMossboundTomeFile), changed);
    // The earlier run's copy went once this run kept its own.
    const std::vector<std::string> files = copyFiles(data.path());
    ASSERT_EQ(files.size(), 1U);
    EXPECT_NE(files[0], copy.fileName("earlier"));

    // Save writes both onto the file, and the copy goes.
    const bool holstered = document.edited().check(FieldId::cannotBeHolstered) == CheckState::On;
    session.editorControl<QPushButton>("saveChangesButton")->click();
    const test::ProgramRun shown =
        test::runTool({"--root", session.fixture().install().root(), "show", "#3", "--json"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const nlohmann::json saved = nlohmann::json::parse(shown.out);
    EXPECT_EQ(saved["vanishesAfterTimePeriod_Seconds"], 77);
    EXPECT_EQ(saved["flags"]["cannotBeHolstered"], holstered);
    EXPECT_TRUE(copyFiles(data.path()).empty());
}

TEST(UnsavedEditsRecovery, DiscardDropsACopyAndOneWhoseArtifactIsGoneCanOnlyBeDiscarded) {
    EditorSession session;
    const test::TempDir data;
    const RecoveryFolder folder(data.str());
    const RecoveryCopy tome = earlierCopy(session.fixture());
    const RecoveryCopy lantern = earlierCopy(session.fixture(), kLanternOfHours);
    ASSERT_TRUE(folder.write(tome.fileName("earlier"), tome));
    ASSERT_TRUE(folder.write(lantern.fileName("earlier"), lantern));
    std::filesystem::remove(session / kLanternFile); // the artifact that it added is gone with it
    ASSERT_TRUE(test::readInstallAgain(session.app().liveCatalogue()));
    RecoveryCopy otherInstall = tome;
    otherInstall.installRoot = (data / "another install").string();
    ASSERT_TRUE(folder.write(otherInstall.fileName("earlier"), otherInstall));

    UnsavedEditsRecovery recovery(session.app(), data.str(), [] {});
    recovery.offerCopies();
    RestoreEditsDialog& dialog = *recovery.dialog();
    ASSERT_EQ(dialog.table()->rowCount(), 2);
    const int gone = cell(dialog, 0, 0).startsWith("Lantern") ? 0 : 1;
    EXPECT_EQ(cell(dialog, gone, 3).toStdString(), "No longer in the install: it can only be discarded.");
    dialog.table()->selectRow(gone);
    EXPECT_FALSE(dialog.restoreButton()->isEnabled());
    EXPECT_TRUE(dialog.discardButton()->isEnabled());
    dialog.discardButton()->click();
    ASSERT_EQ(dialog.table()->rowCount(), 1);
    EXPECT_EQ(cell(dialog, 0, 0).toStdString(), "Mossbound Tome (revised) (aaad)");

    dialog.table()->setFocus();
    QTest::keyClick(dialog.table(), Qt::Key_Delete); // Discard
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(copyFiles(data.path()), std::vector<std::string>{otherInstall.fileName("earlier")});
    EXPECT_EQ(session.app().editor(), nullptr); // nothing was opened, nothing written
}

TEST(UnsavedEditsRecovery, EveryControlOfTheDialogIsNamedAndReachedByKeys) {
    EditorSession session;
    const test::TempDir data;
    const RecoveryCopy copy = earlierCopy(session.fixture());
    ASSERT_TRUE(RecoveryFolder(data.str()).write(copy.fileName("earlier"), copy));
    UnsavedEditsRecovery recovery(session.app(), data.str(), [] {});
    recovery.offerCopies();
    RestoreEditsDialog& dialog = *recovery.dialog();
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(&dialog) &&
            !control->objectName().startsWith("qt_")) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(reader, nullptr);
            EXPECT_FALSE(reader->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(dialog.restoreButton()->text(), "&Restore");
    EXPECT_EQ(dialog.discardButton()->text(), "&Discard");
    QTest::keyClick(&dialog, Qt::Key_Escape); // closes, keeping the copy for the next start
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(copyFiles(data.path()).size(), 1U);
}

// Whether the process `pid` has a handler of its own for `signal` (Linux's /proc).
bool catches(int pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            return ((std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1U) != 0;
        }
    }
    return false;
}

TEST(UnsavedEditsRecovery, TheProgramEndsOnASignalWithOneLineAndLeavesTheCopiesItOffers) {
    const char* data = std::getenv("XDG_DATA_HOME"); // the test program's own: see PrivateUserFolders
    ASSERT_NE(data, nullptr);
    const std::filesystem::path folder = std::filesystem::path(data) / "artifact-editor/recovery";
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const test::FormFixture fixture;
        const RecoveryCopy copy = earlierCopy(fixture);
        ASSERT_TRUE(RecoveryFolder(folder.string()).write(copy.fileName("earlier"), copy));
        const Bytes kept = test::readFile(folder / copy.fileName("earlier"));

        test::StartedProgram editor(AE_ARTIFACT_EDITOR_PATH,
                                    {"-platform", "offscreen", fixture.install().root()});
        ASSERT_NE(editor.pid(), 0);
        ASSERT_TRUE(
            waitUntil([&] { return catches(editor.pid(), SIGTERM) && catches(editor.pid(), SIGHUP); }));
        QTest::qWait(300); // the start goes on to the offer of the copy
        ASSERT_EQ(::kill(editor.pid(), signal), 0);
        const test::ProgramRun run = editor.finish(std::chrono::seconds(20));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const char* name = signal == SIGTERM ? "SIGTERM" : "SIGHUP";
        EXPECT_NE(run.err.find(std::string("] ") + name + ": no unsaved edits to keep; quitting\n"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(test::readFile(folder / copy.fileName("earlier")), kept);
        std::filesystem::remove_all(folder);
    }
}

} // namespace
} // namespace ae
