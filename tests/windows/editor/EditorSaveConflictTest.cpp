// The editor window's save against other programs that keep changing the install: several changes met by
// one save, a file renamed while the window holds edits, and values typed into the effect modifiers panel
// that its OK has not taken.

#include "artifact/ShownArtifact.h"
#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "support/RunProgram.h"
#include "support/SaveProtocolCases.h"
#include "windows/editor/DiskChangeText.h"
#include "windows/editor/EditorConflictResolver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::EditorSession;

using test::kLanternFile;
using test::kLanternOfHours;
constexpr FieldId kCannotBeHolstered = FieldId::cannotBeHolstered;

void toolSets(EditorSession& session, const std::string& edit) {
    const test::ProgramRun run =
        test::runTool({"--root", session.fixture().install().root(), "set", "anew", edit});
    ASSERT_EQ(run.exitCode, 0) << run.err;
}

ArtifactForm onDisk(EditorSession& session, int row) {
    session.fixture().rereadCatalogue();
    return session.fixture().load(row);
}

QWidget* bar(EditorSession& session) {
    return session.editorControl<QWidget>("diskChangeBar");
}

// The loose files of the install that hold the TagId "anew".
std::vector<std::string> filesHoldingAnew(EditorSession& session) {
    std::vector<std::string> found;
    for (const fs::directory_entry& file : fs::directory_iterator(session / "local/artifacts")) {
        const Bytes bytes = test::readFile(file.path());
        if (bytes.size() >= 44 && std::string(bytes.begin() + 40, bytes.begin() + 44) == "anew") {
            found.push_back(file.path().filename().string());
        }
    }
    return found;
}

// The save protocol's table, answered through the window's questions: each answer is the button the user
// presses.
TEST(EditorSaveConflict, TheWindowsQuestionsAnswerAsTheSaveProtocolsTableSays) {
    for (const test::SaveProtocolCase& c : test::saveProtocolCases()) {
        QWidget window;
        UserPrompts prompts;
        QString asked;
        prompts.ask = [&](QWidget*, const Question& question) {
            asked = question.title;
            switch (c.answer) {
            case ConflictAnswer::ApplyMyChanges:
                return kApplyMyChanges;
            case ConflictAnswer::Overwrite:
                return kOverwrite;
            case ConflictAnswer::SaveAsNewFile:
                return kSaveAsNewFile;
            case ConflictAnswer::Reload:
                return kReload;
            case ConflictAnswer::GiveUp:
                break;
            }
            return QMessageBox::Cancel;
        };
        prompts.tell = [](QWidget*, const Notice& notice) {
            ADD_FAILURE() << notice.text.toStdString();
        };
        test::runSaveProtocolCase(c, [&](test::FormFixture& fixture) {
            return std::make_unique<EditorConflictResolver>(window, prompts, fixture.globals(),
                                                            QStringLiteral("Lantern of Small Hours (anew)"));
        });
        EXPECT_EQ(asked,
                  c.other == test::SaveProtocolCase::Other::ChangesTheTimer ? "Changed on Disk" : "File Gone")
            << c.what;
    }
}

// One save meets three changes of another program, one before it and one while each of the first two
// questions waits. Each answer takes the artifact that its question showed as what the user's edits are
// edits of, so a later Apply My Changes carries over only the user's own edits.
TEST(EditorSaveConflict, EachAnswerMergesAgainstTheArtifactThatItsQuestionShowed) {
    constexpr auto kApply = QMessageBox::Apply;
    constexpr auto kOverwrite = QMessageBox::SaveAll;
    struct Case {
        const char* what;
        std::vector<QMessageBox::StandardButton> answers;
        const char* seconds; // the vanish timer in the file at the end
    };
    const Case cases[] = {
        {"Apply My Changes three times", {kApply, kApply, kApply}, "93"},
        {"Overwrite three times", {kOverwrite, kOverwrite, kOverwrite}, "0"},
        {"Apply, Apply, then Overwrite", {kApply, kApply, kOverwrite}, "92"},
        {"Apply, Overwrite, then Apply", {kApply, kOverwrite, kApply}, "91"},
        {"Overwrite, then Apply twice", {kOverwrite, kApply, kApply}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorSession session;
        session.open(kLanternOfHours);
        ASSERT_EQ(onDisk(session, kLanternOfHours).text(FieldId::vanishesAfterTimePeriod_Seconds), "0");
        session.editorControl<QCheckBox>("cannotBeHolstered")->click();
        toolSets(session, "vanishesAfterTimePeriod_Seconds=91");
        int changesWhileAsked = 0;
        session.whileAsked = [&](const Question&) {
            if (changesWhileAsked < 2) {
                toolSets(session,
                         "vanishesAfterTimePeriod_Seconds=" + std::to_string(92 + changesWhileAsked++));
            }
        };
        session.answers.assign(c.answers.begin(), c.answers.end());
        session.editorControl<QPushButton>("saveChangesButton")->click();

        ASSERT_EQ(session.questions.size(), 3u);
        for (const Question& question : session.questions) {
            EXPECT_EQ(question.title, "Changed on Disk");
        }
        // Each question lists the change that the one before it did not show.
        EXPECT_TRUE(session.questions[1].details.contains("91 \u2192 92"))
            << session.questions[1].details.toStdString();
        EXPECT_TRUE(session.questions[2].details.contains("92 \u2192 93"))
            << session.questions[2].details.toStdString();
        const ArtifactForm now = onDisk(session, kLanternOfHours);
        EXPECT_EQ(now.check(kCannotBeHolstered), CheckState::On);
        EXPECT_EQ(now.text(FieldId::vanishesAfterTimePeriod_Seconds), c.seconds);
        EXPECT_FALSE(session.editorWindow().isVisible());
    }
}

TEST(EditorSaveConflict, AFileRenamedWhileTheWindowHoldsEditsIsFoundUnderItsNewName) {
    EditorSession session;
    session.open(kLanternOfHours);
    session.editorControl<QCheckBox>("cannotBeHolstered")->click();
    fs::rename(session / kLanternFile, session / "local/artifacts/Lantern, kept");
    ASSERT_TRUE(test::waitUntil([&] { return bar(session)->isVisible(); }));
    EXPECT_TRUE(session.editorControl<QPushButton>("showDiskChangesButton")->isEnabled())
        << "the artifact moved; it did not go";

    session.answers = {QMessageBox::Apply};
    session.editorControl<QPushButton>("saveChangesButton")->click();
    ASSERT_EQ(session.questions.size(), 1u);
    EXPECT_EQ(session.questions[0].title, "Changed on Disk");
    EXPECT_EQ(filesHoldingAnew(session), std::vector<std::string>{"Lantern, kept"});
    EXPECT_EQ(onDisk(session, kLanternOfHours).check(kCannotBeHolstered), CheckState::On);
}

// Values typed into the panel count as input of the user's until OK takes them: nothing drops them unasked.
TEST(EditorSaveConflict, ValuesThatThePanelsOkHasNotTakenAreNeverDroppedUnasked) {
    // Another program's change of a window without edits: the window keeps the panel and shows the bar.
    {
        EditorSession session;
        session.open(kLanternOfHours);
        session.editorControl<QPushButton>("effectModifiers")->click();
        QLineEdit* stone = session.panelControl<QLineEdit>("stone");
        EditorSession::retype(stone, "3.5");
        toolSets(session, "vanishesAfterTimePeriod_Seconds=77");
        ASSERT_TRUE(test::waitUntil([&] { return bar(session)->isVisible(); }));
        EXPECT_TRUE(session.panelWindow()->isVisible());
        EXPECT_EQ(stone->text(), "3.5");
        // Asking for the panel again brings it to the front as it is.
        session.editorControl<QPushButton>("effectModifiers")->click();
        EXPECT_EQ(stone->text(), "3.5");
    }
    // Save first asks what becomes of them.
    struct Case {
        const char* what;
        QMessageBox::StandardButton answer;
        bool saved;
        bool stoneTaken; // the typed stone value is in the file afterwards
    };
    const Case cases[] = {
        {"Apply Panel Values", QMessageBox::Apply, true, true},
        {"Discard", QMessageBox::Discard, true, false},
        {"Cancel", QMessageBox::Cancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorSession session;
        const std::string stoneBefore =
            ShownArtifact::of(onDisk(session, kLanternOfHours)).effectModifiers[6];
        ASSERT_NE(stoneBefore, "3.498039");
        session.open(kLanternOfHours);
        session.editorControl<QCheckBox>("cannotBeHolstered")->click();
        session.editorControl<QPushButton>("effectModifiers")->click();
        EditorSession::retype(session.panelControl<QLineEdit>("stone"), "3.5");
        session.answers = {c.answer};
        session.editorControl<QPushButton>("saveChangesButton")->click();
        ASSERT_EQ(session.questions.size(), 1u);
        EXPECT_EQ(session.questions[0].title, "Effect Modifiers Not Applied");
        const ArtifactForm now = onDisk(session, kLanternOfHours);
        EXPECT_EQ(now.check(kCannotBeHolstered) == CheckState::On, c.saved);
        EXPECT_EQ(ShownArtifact::of(now).effectModifiers[6], c.stoneTaken ? "3.498039" : stoneBefore);
        EXPECT_EQ(session.panelWindow()->isVisible(), !c.saved);
    }
}

} // namespace
} // namespace ae
