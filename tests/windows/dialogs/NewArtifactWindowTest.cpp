// File > Duplicate as New Artifact in the list window, and the dialog that asks the new artifact's name.

#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "support/TestSupport.h"
#include "windows/dialogs/NewArtifactDialog.h"
#include "windows/list/ArtifactListModel.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::EditorSession;
using test::renamedCopy;

using test::kEmberLantern;
using test::kEmberLanternFile;

void duplicateRow(EditorSession& session, int row) {
    session.table().selectRow(row);
    session.app().window()->findChild<QAction*>(QStringLiteral("actionDuplicateArtifact"))->trigger();
}

QString selectedCell(EditorSession& session, int column) {
    const QModelIndexList rows = session.table().selectionModel()->selectedRows(column);
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

TEST(DuplicateArtifact, WritesTheSourcesBytesUnderTheNewNamesAndOpensTheNewArtifact) {
    EditorSession session;
    session.newArtifactAnswers.push_back(NewArtifactNames{"Quick Dart", std::nullopt});
    duplicateRow(session, kEmberLantern);

    EXPECT_EQ(session.newArtifactSources, std::vector<QString>{"Ember Lantern"});
    const fs::path written = session / "local/artifacts/Quick Dart";
    ASSERT_TRUE(fs::exists(written));
    EXPECT_EQ(test::readFile(written),
              renamedCopy(session.fixture().load(kEmberLantern), "Quick Dart", "quic"));
    // The list shows it as added, selected, and the editor has it open.
    EXPECT_EQ(session.table().model()->rowCount(), 33);
    EXPECT_EQ(selectedCell(session, ArtifactListModel::NameColumn), "Quick Dart");
    EXPECT_EQ(selectedCell(session, ArtifactListModel::SourceColumn), "added");
    ASSERT_FALSE(session.opened.empty());
    EXPECT_EQ(Tags::NoTagCheck(session.opened.back().entry.tagId.bytes), "quic");
    EXPECT_TRUE(session.editorWindow().isVisible());

    // A filter that hides the new artifact is cleared, so that the new row can be shown.
    session.app().window()->findChild<QLineEdit*>(QStringLiteral("filterField"))->setText("Ember");
    session.newArtifactAnswers.push_back(NewArtifactNames{"Lamp of Ages", std::string("lamp")});
    duplicateRow(session, 0);
    EXPECT_TRUE(fs::exists(session / "local/artifacts/Lamp of Ages"));
    EXPECT_EQ(selectedCell(session, ArtifactListModel::TagIdColumn), "lamp");
    EXPECT_TRUE(
        session.app().window()->findChild<QLineEdit*>(QStringLiteral("filterField"))->text().isEmpty());
}

TEST(DuplicateArtifact, TheInstallAsItIsNowRefusesATakenTagIdAndNothingIsWritten) {
    EditorSession session;
    // The dialog checked the TagId against the list; another program took it before the write.
    session.newArtifactAnswers.push_back(NewArtifactNames{"Copy", std::string("aaab")});
    duplicateRow(session, kEmberLantern);
    ASSERT_EQ(session.notices.size(), 1u);
    EXPECT_EQ(session.notices[0].title, "Not Created");
    EXPECT_TRUE(session.notices[0].details.contains("is taken by the artifact #1 aaab Glass Compass"))
        << session.notices[0].details.toStdString();
    EXPECT_FALSE(fs::exists(session / "local/artifacts/Copy"));
    EXPECT_TRUE(session.opened.empty());

    // Cancelling the dialog writes nothing and says nothing.
    session.newArtifactAnswers.push_back(std::nullopt);
    duplicateRow(session, kEmberLantern);
    EXPECT_EQ(session.notices.size(), 1u);
    EXPECT_EQ(session.table().model()->rowCount(), 32);
}

TEST(DuplicateArtifact, UnsavedEditsOfTheSourceAreAskedAboutFirst) {
    EditorSession session;
    session.open(kEmberLantern);
    session.editorControl<QCheckBox>("vanishesAfterLastCharge")->click();

    session.answers.push_back(QMessageBox::Cancel);
    duplicateRow(session, kEmberLantern);
    ASSERT_EQ(session.questions.size(), 1u);
    EXPECT_TRUE(session.questions[0].details.contains("made from Ember Lantern as it is saved"));
    EXPECT_TRUE(session.newArtifactSources.empty()); // nothing asked, nothing written
    EXPECT_TRUE(session.editor().hasUnsavedEdits());

    // Saved first, the edits are in the new artifact too.
    session.answers.push_back(QMessageBox::Save);
    session.newArtifactAnswers.push_back(NewArtifactNames{"Quick Dart", std::nullopt});
    duplicateRow(session, kEmberLantern);
    const Bytes saved = test::readFile(session / kEmberLanternFile);
    EXPECT_EQ(test::readFile(session / "local/artifacts/Quick Dart"),
              renamedCopy(saved, "Quick Dart", "quic"));
    EXPECT_EQ(Tags::NoTagCheck(session.opened.back().entry.tagId.bytes), "quic");
    EXPECT_FALSE(session.editor().hasUnsavedEdits());
}

// Saved before the name is asked, then the name not given: the window stays open on what it saved, and
// takes its own write for what it has seen, not for another program's change.
TEST(DuplicateArtifact, AfterTheSaveThatItAskedForTheWindowKnowsTheFileItWrote) {
    EditorSession session;
    const ArtifactForm original = session.fixture().load(kEmberLantern);
    session.open(kEmberLantern);
    session.editorControl<QCheckBox>("vanishesAfterLastCharge")->click();
    session.answers.push_back(QMessageBox::Save);
    session.newArtifactAnswers.push_back(std::nullopt);
    duplicateRow(session, kEmberLantern);
    ASSERT_TRUE(std::filesystem::exists(session / kEmberLanternFile));
    test::waitForTheDisk();

    EXPECT_FALSE(session.editorControl<QWidget>("diskChangeBar")->isVisible());
    EXPECT_FALSE(session.editorControl<QLabel>("diskNoticeLabel")->isVisible())
        << session.editorControl<QLabel>("diskNoticeLabel")->text().toStdString();
    EXPECT_FALSE(session.editor().hasUnsavedEdits());
    EXPECT_TRUE(
        session.editorControl<QLabel>("sourceLabel")->text().contains("local/artifacts/Ember Lantern"));

    // The next save goes over the file that the first wrote, with no question about a change on the disk.
    const std::size_t questions = session.questions.size();
    session.editorControl<QCheckBox>("vanishesAfterLastCharge")->click();
    session.editor().saveChanges();
    EXPECT_EQ(session.questions.size(), questions);
    EXPECT_FALSE(session.editorWindow().isVisible());
    session.fixture().rereadCatalogue();
    const ArtifactForm saved = session.fixture().load(kEmberLantern);
    constexpr FieldId kVanishesAfterLastCharge = FieldId::vanishesAfterLastCharge; // the box clicked
    EXPECT_EQ(saved.check(kVanishesAfterLastCharge), original.check(kVanishesAfterLastCharge))
        << "ticked and saved, then unticked and saved";
}

TEST(NewArtifactDialog, SaysWhatIsWrongWithTheTypedTextsAndOkWaitsUntilNothingIs) {
    const test::FormFixture fixture;
    NewArtifactDialog dialog(*fixture.catalogue(), QStringLiteral("Ember Lantern"), nullptr);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("newArtifactProblem"));
    EXPECT_EQ(dialog.nameField()->text(), "Copy of Ember Lantern");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("tagIdHint"))->text().contains("\"copy\""));

    struct Case {
        QString name;
        QString tagId;
        const char* problem; // a part of the text shown; none when OK is enabled
    };
    const Case cases[] = {
        {"", "", "Type a name"},
        {QString(32, 'x'), "", "1 to 31 characters, not 32"},
        {QString(31, 'x'), "", nullptr},
        {"Caf\u00e9 Lamp", "", nullptr},
        {"Lamp \u20ac", "", "a character that a tag cannot hold"},
        {"Lamp", "ab", "a TagId has four characters, not 2"},
        {"Lamp", "\u00ff\u00ff\u00ff\u00ff", "four 00 or four FF bytes name no tag"},
        {"Lamp", "aaab", "is taken by the artifact #1 aaab Glass Compass"},
        {"Lamp", "caaa", "is taken by the collection #0"},
        {"Lamp", "lamp", nullptr},
        {"quiet BELL", "", nullptr}, // another artifact's name, in another case: allowed, and warned about
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " / " + c.tagId.toStdString());
        dialog.nameField()->setText(c.name);
        dialog.tagIdField()->setText(c.tagId);
        EXPECT_EQ(ok->isEnabled(), c.problem == nullptr);
        EXPECT_EQ(dialog.names().has_value(), c.problem == nullptr);
        if (c.problem != nullptr) {
            EXPECT_TRUE(problem->text().contains(QString::fromUtf8(c.problem)))
                << problem->text().toStdString();
        }
    }
    EXPECT_EQ(dialog.names()->name, "quiet BELL");
    auto* warning = dialog.findChild<QLabel*>(QStringLiteral("newArtifactNameWarning"));
    EXPECT_FALSE(warning->isHidden());
    EXPECT_TRUE(warning->text().startsWith("Another artifact has this name: #4 aaae Quiet Bell."))
        << warning->text().toStdString();
    EXPECT_TRUE(warning->text().contains("by their TagIds"));
    dialog.nameField()->setText("Lamp");
    EXPECT_TRUE(warning->isHidden());
    dialog.tagIdField()->setText("lamp");
    EXPECT_EQ(dialog.names()->tagId, "lamp");
    EXPECT_EQ(dialog.nameField()->accessibleName(), "Name");
    EXPECT_EQ(dialog.tagIdField()->accessibleName(), "TagId");
}

} // namespace
} // namespace ae
