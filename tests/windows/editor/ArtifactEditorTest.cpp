/*
 * Drives the artifact editor's windows the way a user would, opening artifacts by list row, typing
 * and clicking in controls found by object name, and then checks the files on disk, the messages
 * and the state of the window. Each test builds its own EditorSession, which records what was said
 * in `notices` and `questions` and replies from `answers`, so the answers have to be set before
 * the action that asks. `windowClosedPosts` goes up when a save closes the window, not when edits
 * are dropped. Two guard classes change state of the whole process, the file size limit or the
 * environment and current folder, and restore it in their destructors.
 */
#include "artifact/ModifierPanelForm.h"
#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "windows/common/Translations.h"
#include "windows/editor/ReferenceListModel.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::clickOk;
using test::EditorSession;

using test::kEmberLantern;
using test::kLanternOfHours;
using test::kMossboundTome;

using test::kEmberLanternFile;
using test::kLanternFile;
using test::kMossboundTomeFile;

// Asks the list's model for the font of column 0, as the view would when it paints the row. The
// tests read a bold face as an archive entry and a regular one as a loose file, so the face shows
// whether the list has read its catalogue again.
QFont listFace(EditorSession& session, int row) {
    return session.table().model()->index(row, 0).data(Qt::FontRole).value<QFont>();
}

// Chooses the completer's suggestion `name` after typing `part` into a reference box.
void typeAndChoose(QComboBox& box, const QString& part, const QString& name) {
    // Selecting the old text first makes the typing replace it. Otherwise the keys would add to
    // the current name and the completer would filter on a mixture of both.
    box.lineEdit()->setFocus();
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), part);
    QCompleter* completer = box.completer();
    // An ASSERT needs a void function and leaves only this helper, not the test that called it.
    // After such a failure the caller still runs on, with the box unchosen.
    ASSERT_NE(completer, nullptr);
    // The completion model holds only the rows that match what was typed, so the loop looks
    // through the suggestions and not through all items of the box.
    QAbstractItemModel* suggestions = completer->completionModel();
    int found = -1;
    for (int row = 0; row < suggestions->rowCount(); ++row) {
        // Each suggestion must contain the typed part somewhere, in any case, which a completer
        // that matches only the start of a name would not satisfy.
        EXPECT_TRUE(suggestions->index(row, 0).data().toString().contains(part, Qt::CaseInsensitive));
        if (suggestions->index(row, 0).data().toString() == name) {
            found = row;
        }
    }
    ASSERT_GE(found, 0) << "no suggestion " << name.toStdString() << " for " << part.toStdString();
    // The popup shows the completion model, so the index has to come from that model. A row number
    // of the box's own list would point at a different suggestion. Return on the popup then
    // activates the current one.
    completer->popup()->setCurrentIndex(suggestions->index(found, 0));
    QTest::keyClick(completer->popup(), Qt::Key_Return);
}

// Makes the same edits twice, once through the windows and once directly on an ArtifactForm, and
// compares the saved file with the bytes that the form assembles. An edit that a control loses, or
// passes to the wrong field, shows up as a difference in the bytes.
TEST(ArtifactEditor, EditsInEveryKindOfControlSaveTheBytesThatTheFormBuildsForThem) {
    EditorSession session;
    const Tags& catalogue = *session.fixture().catalogue();
    const int projectileEntry = 40;
    // Building the string from the bare pointer stops at the first NUL, so the padding of the
    // fixed-size name does not become part of the text that is compared with the suggestions.
    const QString projectileName =
        QString::fromLatin1(catalogue.entry(TagKind::Proj, projectileEntry).name.data() /* NUL-padded */);
    session.open(kEmberLantern);
    QWidget& window = session.editorWindow();
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isWindowModified()); // loading changes nothing

    session.editorControl<QCheckBox>("vanishesAfterLastCharge")->click();
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_TRUE(window.windowTitle().endsWith("[*]"));
    session.editorControl<QCheckBox>("slowsMonsterSpeed")->click();
    session.editorControl<QComboBox>("monsterRestrictionTag")->setCurrentIndex(6); // picked from the list
    // Types five characters taken from index 3 of the name, in upper case, so the suggestion is
    // found only if matching works inside a name and ignores case.
    typeAndChoose(*session.editorControl<QComboBox>("projectile"), projectileName.mid(3, 5).toUpper(),
                  projectileName);
    // Item 0 of a reference box comes before the catalogue's entries, so entry n is item n + 1:
    // entry 40 is item 41.
    EXPECT_EQ(session.editorControl<QComboBox>("projectile")->currentIndex(), projectileEntry + 1);
    EditorSession::retype(session.editorControl<QLineEdit>("initialCharges"), "7");
    EditorSession::retype(session.editorControl<QLineEdit>("initialCharges_To"), "9");
    EditorSession::retype(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds"), "120");

    session.editorControl<QPushButton>("effectModifiers")->click();
    ASSERT_TRUE(session.panelWindow()->isVisible());
    // The panel has to show the artifact's own value before it is edited; otherwise the blocks
    // compared later could differ for a reason other than the edit.
    EXPECT_EQ(session.panelControl<QLineEdit>("kineticDamage")->text(), "1.066667");
    EditorSession::retype(session.panelControl<QLineEdit>("kineticDamage"), "1.5");
    clickOk(*session.panelWindow());
    EXPECT_FALSE(session.panelWindow()->isVisible());
    // OK hands the modifier block to the editor as one post. The file is not written until the
    // save below.
    ASSERT_EQ(session.modifierPosts.size(), 1u);

    // The capture starts only here, so the exact comparison below sees the messages of the save
    // and none from loading or editing.
    test::LogCapture log;
    session.editorControl<QPushButton>("saveChangesButton")->click();
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Successfuly wrote to file"});
    EXPECT_EQ(session.windowClosedPosts, 1);
    EXPECT_FALSE(window.isVisible());

    // The expected form starts from the same artifact and repeats each edit made above. An edit
    // added to the window part of this test needs its counterpart here.
    ArtifactForm expected = session.fixture().load(kEmberLantern);
    expected.setCheck(FieldId::vanishesAfterLastCharge, CheckState::On); // vanishesAfterLastCharge
    expected.setCheck(FieldId::slowsMonsterSpeed, CheckState::On);       // slowsMonsterSpeed
    expected.referenceBox(FieldId::monsterRestrictionTag).select(6);
    expected.referenceBox(FieldId::projectile).select(projectileEntry + 1);
    expected.setText(FieldId::initialCharges, "7");
    expected.setText(FieldId::initialCharges_To, "9");
    expected.setText(FieldId::vanishesAfterTimePeriod_Seconds, "120");
    // The panel form starts from the artifact's current block, so the modifiers that are not
    // edited keep their values when the block is put back.
    ModifierPanelForm panel(expected.modifierBlock());
    // Field 1 of the panel form is the one that the window names "kineticDamage".
    panel.setText(1, "1.5");
    // The result is dereferenced without a check, which holds because "1.5" is a text that the
    // panel's OK has already accepted above.
    expected.setModifierBlock(*panel.toBlock());
    const Bytes written = test::readFile(session / kEmberLanternFile);
    // Both sides come from the form's own way of building bytes, so a mistake in it would be on
    // both sides and pass. The bytes written out by hand below do not depend on the form.
    EXPECT_EQ(written, *expected.assembleFile());
    // A few of those bytes by hand: the flags, the charges (7 and a count of 3), kinetic 1.5 as 01 7F.
    EXPECT_EQ(Bytes(written.begin() + 66, written.begin() + 68), (Bytes{0x10, 0x02}));
    // The second charge field is saved as a count and not as the upper end: 7 to 9 gives 9 - 7 + 1
    // = 3. Both numbers take two bytes, the high byte first.
    EXPECT_EQ(Bytes(written.begin() + 74, written.begin() + 78), (Bytes{0x00, 0x07, 0x00, 0x03}));
    EXPECT_EQ(Bytes(written.begin() + 118, written.begin() + 120), (Bytes{0x01, 0x7F}));

    // The list read its catalogue again: the row is now the loose file, in the regular face.
    EXPECT_FALSE(listFace(session, kEmberLantern).bold());
}

// Tries three texts in the same box: one that fits nothing, one that fits several names, and a
// whole name in the wrong case. The first two have to stop the save, and the third has to let it
// through.
TEST(ArtifactEditor, TypedTextThatNamesNoItemIsRefusedAndNeverBecomesAnItem) {
    EditorSession session;
    session.open(kEmberLantern);
    QComboBox* collection = session.editorControl<QComboBox>("collection");
    // By default an editable QComboBox adds unknown text as a new item when Return is pressed. The
    // count taken here shows later whether that happened.
    const int items = collection->count();
    collection->lineEdit()->selectAll();
    QTest::keyClicks(collection->lineEdit(), "Nowhere At All");
    QTest::keyClick(collection->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(collection->count(), items);

    // The refusal comes at the save and before anything is written: there is one notice, the
    // window stays, no file appears and no close is posted.
    session.editorControl<QPushButton>("saveChangesButton")->click();
    ASSERT_EQ(session.notices.size(), 1u);
    EXPECT_TRUE(session.notices[0].details.startsWith(
        "Collection: no collection has the TagId or name \"Nowhere At All\""))
        << session.notices[0].details.toStdString();
    EXPECT_TRUE(session.editorWindow().isVisible());
    EXPECT_FALSE(fs::exists(session / kEmberLanternFile));
    EXPECT_EQ(session.windowClosedPosts, 0);

    // A part that many names share names none of them, and the message says which it fits.
    collection->lineEdit()->selectAll();
    QTest::keyClicks(collection->lineEdit(), "keep");
    session.editorControl<QPushButton>("saveChangesButton")->click();
    ASSERT_EQ(session.notices.size(), 2u);
    EXPECT_TRUE(session.notices[1].details.contains("\"keep\" fits"))
        << session.notices[1].details.toStdString();
    EXPECT_EQ(collection->count(), items);

    // The whole name of an item, in any case, chooses it.
    collection->lineEdit()->selectAll();
    // Item 3 typed in lower case. Ignoring case is enough here because the whole name is given,
    // unlike the part "keep" above.
    QTest::keyClicks(collection->lineEdit(), collection->itemText(3).toLower());
    session.editorControl<QPushButton>("saveChangesButton")->click();
    // Still the two notices from before, so this save was accepted without a message.
    EXPECT_EQ(session.notices.size(), 2u);
    EXPECT_EQ(session.windowClosedPosts, 1);
    const Bytes written = test::readFile(session / kEmberLanternFile);
    // Item 3 of the box is entry 2 of the catalogue, because the box has one item ahead of the
    // entries.
    const TagId chosen = session.fixture().catalogue()->entry(TagKind::Coll, 2).tagId;
    // The reference is saved as the four bytes of the TagId at offsets 80 to 83, not as a name or
    // an index.
    EXPECT_EQ(Bytes(written.begin() + 80, written.begin() + 84),
              Bytes(chosen.bytes.begin(), chosen.bytes.end()));
}

TEST(ArtifactEditor, LeavingABoxWithAPartOfOneNamePicksThatItem) {
    EditorSession session;
    session.open(kEmberLantern);
    QComboBox* collection = session.editorControl<QComboBox>("collection");
    const QString name = collection->itemText(3);
    const int before = collection->currentIndex();
    collection->lineEdit()->selectAll();
    // Leaves out the first two characters and changes the case, so the text is neither the name
    // nor its beginning. It can pick item 3 only as a part that fits a single name.
    QTest::keyClicks(collection->lineEdit(), name.mid(2).toUpper());
    // Emits the line edit's signal directly, which stands for leaving the box without depending on
    // where the keyboard focus really goes.
    collection->lineEdit()->editingFinished();
    EXPECT_EQ(collection->currentIndex(), 3);
    EXPECT_EQ(collection->lineEdit()->text(), name);
    // The typing and the pick are one step, undone as one.
    session.editor().document()->history().undo();
    // A single undo must reach the item from before the typing. Had the typing and the pick been
    // recorded apart, one undo would only take back the pick.
    EXPECT_EQ(collection->currentIndex(), before);
}

TEST(ArtifactEditor, CancelInThePanelSendsNothingAndTheNextOpenShowsTheArtifactsValues) {
    EditorSession session;
    session.open(kEmberLantern);
    // Taken before the panel opens, to compare with what OK sends at the end of the test.
    const Bytes block = session.editor().loadedForm()->modifierBlock();
    session.editorControl<QPushButton>("effectModifiers")->click();
    QWidget* panel = session.panelWindow();
    EditorSession::retype(session.panelControl<QLineEdit>("stone"), "9");
    panel->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(session.modifierPosts.empty());
    // Typing in the panel does not mark the editor's window as modified; the value belongs to the
    // panel until OK.
    EXPECT_FALSE(session.editorWindow().isWindowModified());

    session.editorControl<QPushButton>("effectModifiers")->click();
    EXPECT_EQ(session.panelWindow(), panel); // the same panel, built once
    // The panel is reused, so the cancelled "9" would still be there if opening did not fill the
    // fields from the artifact again.
    EXPECT_EQ(session.panelControl<QLineEdit>("stone")->text(), "2.4");
    // OK without an edit gives the block back unchanged.
    clickOk(*panel);
    ASSERT_EQ(session.modifierPosts.size(), 1u);
    // Compares the bytes after a trip from block to text and back. Displayed values such as "2.4"
    // must therefore turn into the bytes they came from, or pressing OK would alter an artifact
    // that nobody edited.
    EXPECT_EQ(session.modifierPosts[0], block);
}

TEST(ArtifactEditor, OkRefusesATextThatIsNotAModifierAndStaysOpen) {
    EditorSession session;
    session.open(kEmberLantern);
    session.editorControl<QPushButton>("effectModifiers")->click();
    // 256 is the largest value accepted, so 257 is just past the limit.
    EditorSession::retype(session.panelControl<QLineEdit>("gasDamage"), "257");
    clickOk(*session.panelWindow());
    ASSERT_EQ(session.notices.size(), 1u);
    EXPECT_TRUE(session.notices[0].details.startsWith("Gas: must be at most 256, not \"257\""))
        << session.notices[0].details.toStdString();
    // The panel stays open with its text to be corrected, and nothing has reached the editor: no
    // block is posted and the window is not marked as modified.
    EXPECT_TRUE(session.panelWindow()->isVisible());
    EXPECT_TRUE(session.modifierPosts.empty());
    EXPECT_FALSE(session.editorWindow().isWindowModified());
}

// A value typed in the panel is lost when another artifact takes the editor's place, so it gets a
// question of its own even though the editor itself has no unsaved edits.
TEST(ArtifactEditor, ThePanelClosesWithoutSendingWhenAnotherArtifactIsLoaded) {
    EditorSession session;
    session.open(kEmberLantern);
    session.editorControl<QPushButton>("effectModifiers")->click();
    EditorSession::retype(session.panelControl<QLineEdit>("stone"), "9");
    // Set before the open, because the question comes up while open() is running.
    session.answers = {QMessageBox::Discard}; // the typed value, which OK has not taken
    session.open(kLanternOfHours);
    ASSERT_EQ(session.questions.size(), 1u);
    EXPECT_EQ(session.questions[0].title, "Effect Modifiers Not Applied");
    EXPECT_FALSE(session.panelWindow()->isVisible());
    EXPECT_TRUE(session.modifierPosts.empty());
    // The block in the editor is the one of the newly loaded artifact, so the "9" typed for the
    // first artifact has not been carried over to the second.
    EXPECT_EQ(session.editor().loadedForm()->modifierBlock(),
              session.fixture().load(kLanternOfHours).modifierBlock());
    EXPECT_FALSE(session.editorWindow().isWindowModified());
}

// Files may grow no further than `bytes` while it lives, so that a write fails with the system's reason,
// for root as for anyone. The signal that the system sends with the refusal is left alone: the test program
// sets it up as the editor does (prepareProcess), so that a save past the limit ending the
// program would fail this test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The old limits have to be read first: the hard limit is needed on the next line and the
        // destructor puts both back.
        getrlimit(RLIMIT_FSIZE, &old_);
        // Lowers only the soft limit and keeps the hard one. A process without privileges may
        // raise its soft limit again up to the hard limit, but cannot raise a hard limit that it
        // has lowered, so the destructor would fail to restore it.
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    // A copy would put the old limit back when it is destroyed, while the first object is still
    // supposed to hold it down.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

TEST(ArtifactEditor, AFailedSaveShowsWhyAndKeepsTheWindowWithEveryEdit) {
    EditorSession session;
    session.open(kEmberLantern);
    EditorSession::retype(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds"), "321");

    test::LogCapture log;
    {
        // 100 bytes are too few for an artifact file, whose definition alone starts at offset 64
        // and takes 168 bytes, up to 232. The inner block lifts the limit straight after the save,
        // so it does not reach the checks that follow.
        const FileSizeLimit limit(100);
        session.editorControl<QPushButton>("saveChangesButton")->click();
    }
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Could not Write to file"});
    ASSERT_EQ(session.notices.size(), 1u);
    // The text names the artifact and says that the edits remain; the path and the system's reason
    // are in the details, checked below.
    EXPECT_EQ(session.notices[0].text,
              "Ember Lantern (aaaa) was not saved. Your changes are still in the window.");
    const QString details = session.notices[0].details;
    EXPECT_TRUE(details.contains(QString::fromStdString((session / kEmberLanternFile).string())))
        << details.toStdString();
    EXPECT_TRUE(details.contains("File too large")) << details.toStdString();
    // The failed write leaves no partly written file behind, which the catalogue could otherwise
    // take for a loose copy of the artifact.
    EXPECT_FALSE(fs::exists(session / kEmberLanternFile));
    EXPECT_EQ(session.windowClosedPosts, 0);
    EXPECT_TRUE(session.editorWindow().isVisible());
    // The window still counts as modified, so closing it later would ask about the edits again.
    EXPECT_TRUE(session.editorWindow().isWindowModified());
    EXPECT_EQ(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds")->text(), "321");
}

TEST(ArtifactEditor, ALoadThatFailsSaysWhyAndShowsNoArtifact) {
    EditorSession session;
    session.open(kEmberLantern);
    const fs::path file = session / "local/artifacts/Lantern of Small Hours";
    Bytes cut = test::readFile(file);
    // Cuts the file inside the definition: of the 168 bytes that start at offset 64, only 100 - 64
    // = 36 are left.
    cut.resize(100);
    test::writeFile(file, cut);

    session.open(kLanternOfHours);
    ASSERT_EQ(session.notices.size(), 1u);
    EXPECT_EQ(session.notices[0].text, "The artifact Lantern of Small Hours cannot be opened.");
    EXPECT_TRUE(session.notices[0].details.startsWith(QString::fromStdString(file.string())))
        << session.notices[0].details.toStdString();
    // The window showed Ember Lantern until now. It closes instead of staying with the previous
    // artifact, and the editor keeps no form that a save could act on.
    EXPECT_FALSE(session.editorWindow().isVisible());
    EXPECT_EQ(session.editor().loadedForm(), nullptr);

    session.open(kEmberLantern); // the editor still serves
    EXPECT_TRUE(session.editorWindow().isVisible());
}

// A save and a load that fail say why in the user's language, the core's details with them; the paths and
// the system's own words ("File too large") stay as they are.
TEST(ArtifactEditor, AFailedSaveAndAFailedLoadAreToldInGermanDetailsIncluded) {
    // Declared ahead of the session, so German is in place when the session builds its windows
    // and, objects being destroyed in reverse order, stays until the session is gone.
    const Translations german{QLocale(QLocale::German, QLocale::Germany)};
    EditorSession session;
    session.open(kEmberLantern);
    EditorSession::retype(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds"), "321");
    {
        const FileSizeLimit limit(100);
        session.editorControl<QPushButton>("saveChangesButton")->click();
    }
    const fs::path cutFile = session / kLanternFile;
    Bytes cut = test::readFile(cutFile);
    cut.resize(100);
    test::writeFile(cutFile, cut);
    // The failed save left the edits in the window, so opening another artifact asks about them.
    // That goes to `questions`, which is why the notices below number two and not three.
    session.answers = {QMessageBox::Discard}; // the edits that were not saved
    session.open(kLanternOfHours);

    ASSERT_EQ(session.notices.size(), 2u);
    EXPECT_EQ(session.notices[0].text,
              "Ember Lantern (aaaa) wurde nicht gespeichert. Ihre Änderungen sind noch im Fenster.");
    // The details are joined from several layers: the path, what could not be done, which step
    // failed, and the system's reason. The comparison is of the whole text, so a layer left in
    // English would be noticed.
    EXPECT_EQ(session.notices[0].details,
              QString::fromStdString((session / kEmberLanternFile).string()) +
                  " kann nicht geschrieben werden: der neue Inhalt kann nicht geschrieben werden: File too "
                  "large");
    EXPECT_EQ(session.notices[1].text, "Das Artefakt Lantern of Small Hours kann nicht geöffnet werden.");
    // The numbers follow from the cut above: 100 bytes in the file less the offset 64 leaves 36 of
    // the 168 that are needed.
    EXPECT_EQ(
        session.notices[1].details,
        QString::fromStdString(cutFile.string()) +
            ": die Definition des Artefakts bei Offset 64 braucht 168 Bytes, aber die Datei enthält dort "
            "nur 36");

    // A typed reference that names no item is refused in German too, what was typed as it was typed.
    session.open(kEmberLantern);
    QComboBox* collection = session.editorControl<QComboBox>("collection");
    collection->lineEdit()->selectAll();
    QTest::keyClicks(collection->lineEdit(), "Nowhere At All");
    session.editorControl<QPushButton>("saveChangesButton")->click();
    ASSERT_EQ(session.notices.size(), 3u);
    EXPECT_TRUE(session.notices[2].details.startsWith(
        "Sammlung: kein Tag (Sammlung) hat die TagId oder den Namen \"Nowhere At All\""))
        << session.notices[2].details.toStdString();
    EXPECT_TRUE(session.notices[2].details.contains("; wählen Sie einen Eintrag aus der Liste"))
        << session.notices[2].details.toStdString();
}

// Every way of losing the open artifact asks first, and each answer does what it says.
TEST(ArtifactEditor, UnsavedEditsAreNeverLostWithoutAsking) {
    // Lives outside the loops because one of the ways below holds a reference to it, and it has to
    // outlast each session that opens it.
    test::InstallFixture otherInstall;
    // One way of losing the open artifact: a name for the failure messages and the action that
    // does it.
    struct Way {
        const char* name;
        std::function<void(EditorSession&)> act;
        bool editorStaysAfterwards; // the editor shows an artifact when the user did not cancel
    };
    const Way ways[] = {
        {"its close button", [](EditorSession& s) { s.editorWindow().close(); }, false},
        {"Close", [](EditorSession& s) { s.editorWindow().findChild<QAction*>("actionClose")->trigger(); },
         false},
        {"opening another artifact", [](EditorSession& s) { s.open(kLanternOfHours); }, true},
        {"opening it again", [](EditorSession& s) { s.open(kEmberLantern); }, true},
        {"opening another install", [&](EditorSession& s) { s.app().openInstall(otherInstall.globals()); },
         false},
        {"quitting", [](EditorSession& s) { s.app().quit(); }, false},
    };
    // Six ways with three answers each make 18 runs. Every run gets a new session, since a save
    // changes the install and would affect the next run.
    for (const Way& way : ways) {
        for (const QMessageBox::StandardButton answer :
             {QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Save}) {
            SCOPED_TRACE(std::string(way.name) + ", answered " +
                         (answer == QMessageBox::Cancel    ? "Cancel"
                          : answer == QMessageBox::Discard ? "Discard"
                                                           : "Save"));
            EditorSession session;
            session.open(kEmberLantern);
            session.editorControl<QCheckBox>("notDroppedOnDeath")->click();
            session.answers = {answer};
            way.act(session);
            // Exactly one question. Quitting or changing the install also closes the editor's
            // window, and that must not ask a second time.
            EXPECT_EQ(session.questions.size(), 1u);
            const bool saved = fs::exists(session / kEmberLanternFile);
            EXPECT_EQ(saved, answer == QMessageBox::Save);
            // A close is posted for Save only. A window that closes after Discard posts nothing,
            // because nothing in the install has changed.
            EXPECT_EQ(session.windowClosedPosts, saved ? 1 : 0);
            if (answer == QMessageBox::Cancel) {
                // Cancel has to undo the whole action and not only keep the edits: the editor, its
                // edit and the main window are all still there, even when the action was quitting.
                EXPECT_TRUE(session.editorWindow().isVisible());
                EXPECT_TRUE(session.editor().hasUnsavedEdits());
                EXPECT_TRUE(session.editorControl<QCheckBox>("notDroppedOnDeath")->isChecked());
                EXPECT_TRUE(session.app().window()->isVisible());
                continue;
            }
            if (way.editorStaysAfterwards) {
                // The open before the edit and the one made by the action. Checked with an ASSERT
                // because the second element is read below.
                ASSERT_EQ(session.opened.size(), 2u);
                EXPECT_FALSE(session.editor().hasUnsavedEdits());
                // After a save the artifact opens from the catalogue as read again: now its loose file.
                if (std::string(way.name) == "opening it again") {
                    EXPECT_EQ(session.opened[1].entry.isLocal(), saved);
                }
            } else if (session.app().editor() != nullptr) {
                // Reached only when the application still has an editor, since closing the install
                // or quitting may leave none to ask for its window.
                EXPECT_FALSE(session.editorWindow().isVisible());
            }
        }
    }
}

// The button itself is the decision to drop the edits, so it must not ask, unlike the ways of
// closing in the test above.
TEST(ArtifactEditor, IgnoreChangesDropsTheEditsWithoutAsking) {
    EditorSession session;
    session.open(kEmberLantern);
    session.editorControl<QCheckBox>("notDroppedOnDeath")->click();
    session.editorControl<QPushButton>("ignoreChangesButton")->click();
    EXPECT_TRUE(session.questions.empty());
    EXPECT_FALSE(session.editorWindow().isVisible());
    EXPECT_FALSE(fs::exists(session / kEmberLanternFile));
    EXPECT_EQ(session.windowClosedPosts, 0);
    // The dropped edits must not count as unsaved any longer, or this open would ask about an
    // artifact whose window is already closed.
    session.open(kLanternOfHours); // nothing left to ask about
    EXPECT_TRUE(session.questions.empty());
}

TEST(ArtifactEditor, SaveAndCloseAreTheWindowsShortcuts) {
    EditorSession session;
    session.open(kEmberLantern);
    QWidget& window = session.editorWindow();
    const auto* save = window.findChild<QAction*>("actionSave");
    const auto* close = window.findChild<QAction*>("actionClose");
    // Compares with the platform's complete list of keys for the action, so a single fixed
    // shortcut does not pass where the platform has several.
    EXPECT_EQ(save->shortcuts(), QKeySequence::keyBindings(QKeySequence::Save));
    EXPECT_EQ(close->shortcuts(), QKeySequence::keyBindings(QKeySequence::Close));
    const auto* file = window.findChild<QMenu*>("menuFile");
    EXPECT_TRUE(file->actions().contains(save));
    EXPECT_TRUE(file->actions().contains(close));
    EXPECT_FALSE(window.findChild<QPushButton*>("editOverrideAttackButton")->isEnabled());

    window.activateWindow();
    // Shortcuts work in the active window only. Without this wait the keys could be sent before
    // the window is active and would do nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_S));
    // Nothing was edited, yet Save still writes and closes the window, as the post shows.
    EXPECT_EQ(session.windowClosedPosts, 1);
    EXPECT_FALSE(window.isVisible());
}

// Every box of a kind shows one model of that kind's names, made when the window was built; the item of a
// TagId that the catalogue lacks is the box's own.
TEST(ArtifactEditor, ReferenceBoxesShareOneModelPerKindThatNoOpenChanges) {
    demo::InstallModel model = demo::demoModel();
    demo::ArtifactValues values;
    values.monsterOverrideTag = TagId::fromText("gone");
    // The reference to "gone" is put into the artifact at row 1 before the session is built from
    // this model, so the install has it from the start.
    model.tags(TagKind::Arti)[1].data = demo::artifactDefinition(values);
    EditorSession session(model);
    session.open(kEmberLantern);
    const ReferenceListModel* monsters = session.editor().sharedItems(TagKind::Mons);
    ASSERT_NE(monsters, nullptr);
    // The tester takes a pointer that is not const, hence the cast. It checks the model's
    // consistency as its signals arrive, and Fatal ends the program at the first violation.
    QAbstractItemModelTester monstersTester(const_cast<ReferenceListModel*>(monsters),
                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    QComboBox* restriction = session.editorControl<QComboBox>("monsterRestrictionTag");
    QComboBox* override_ = session.editorControl<QComboBox>("monsterOverrideTag");
    // Watches the model that belongs to this one box, where the additional item for "gone" comes
    // and goes, while the tester above watches the shared one.
    QAbstractItemModelTester boxTester(override_->model(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal);
    int sharedChanges = 0;
    const auto count = [&] {
        ++sharedChanges;
    };
    // Connected after the first open, so the counter sees only the changes made by the later
    // opens, which should be none. The four signals cover a reset, rows coming and going, and a
    // new order.
    QObject::connect(monsters, &QAbstractItemModel::modelReset, count);
    QObject::connect(monsters, &QAbstractItemModel::rowsInserted, count);
    QObject::connect(monsters, &QAbstractItemModel::rowsRemoved, count);
    QObject::connect(monsters, &QAbstractItemModel::layoutChanged, count);
    // One item ahead of the entries, then one for each monster in the catalogue.
    const int monsterItems = 1 + session.fixture().catalogue()->monsHeaderLength();
    EXPECT_EQ(monsters->rowCount(), monsterItems);

    session.open(1); // refers to the monster "gone", which the catalogue lacks
    // The missing monster comes after the shared items. With monsterItems of those at indexes 0 to
    // monsterItems - 1, its index is monsterItems.
    EXPECT_EQ(override_->count(), monsterItems + 1);
    EXPECT_EQ(override_->currentIndex(), monsterItems);
    EXPECT_EQ(override_->currentText(), "gone (not in the catalogue)");
    // The other box of the same kind does not get the additional item, which it would if the item
    // had been added to the shared model.
    EXPECT_EQ(restriction->count(), monsterItems);
    session.open(kEmberLantern);
    // The additional item goes away with the artifact that needed it; otherwise the box would
    // offer a monster that the catalogue lacks.
    EXPECT_EQ(override_->count(), monsterItems);

    EXPECT_EQ(session.editor().sharedItems(TagKind::Mons), monsters);
    EXPECT_EQ(monsters->rowCount(), monsterItems);
    EXPECT_EQ(sharedChanges, 0);
}

// Checks both sides of the limit: a box with up to 19 items shows them all, and a longer one shows
// 20 rows and scrolls.
TEST(ArtifactEditor, ABoxOfNineteenItemsOrFewerDropsDownEveryItem) {
    EditorSession session;
    // Collections and string lists from loose files alone: 17 collections (the demo's loose one among them)
    // and 19 string lists. Ember Lantern refers to one of each that is now missing, which adds an item.
    fs::remove(session / "tags/large install");
    fs::remove(session / "tags/international small install");
    // Counting from 100 keeps the number at three digits, so each TagId has four characters,
    // "c100" to "c115" here and "s100" to "s118" below, and none occurs twice.
    for (int i = 0; i < 16; ++i) {
        const std::string name = "Collection " + std::to_string(i);
        test::writeFile(session / ("local/collections/" + name),
                        test::looseFile(TagKind::Coll, name, TagId::fromText("c" + std::to_string(100 + i))));
    }
    for (int i = 0; i < 19; ++i) {
        const std::string name = "String list " + std::to_string(i);
        test::writeFile(session / ("local/string lists/" + name),
                        test::looseFile(TagKind::Stli, name, TagId::fromText("s" + std::to_string(100 + i))));
    }
    test::waitForTheDisk();
    // The first open comes after the install has been changed, so the boxes are filled from the
    // files as they are now.
    session.open(kEmberLantern);
    // The collection box has the leading item, 17 collections and the missing one: 1 + 17 + 1 =
    // 19, all shown. The string lists give 1 + 19 + 1 = 21, shown in 20 rows. A kind without any
    // entry still has its leading item.
    const struct {
        const char* box;
        int items;
        int rows;
    } expected[] = {{"collection", 19, 19},
                    {"specialAbility", 21, 20},
                    {"inventorySequence", 1, 1},
                    {"monsterOverrideTag", 150, 20}};
    for (const auto& box : expected) {
        SCOPED_TRACE(box.box);
        EXPECT_EQ(session.editorControl<QComboBox>(box.box)->count(), box.items);
        EXPECT_EQ(session.editorControl<QComboBox>(box.box)->maxVisibleItems(), box.rows);
    }
}

TEST(ArtifactEditor, TheArchiveCopyActionsWorkOnTheInstallAsItIsNow) {
    EditorSession session;
    session.open(kEmberLantern);
    // Both actions are looked up once and used through the later opens, which relies on the editor
    // keeping its window and only updating the actions.
    QAction* differences = session.editorWindow().findChild<QAction*>("actionShowDifferences");
    QAction* revert = session.editorWindow().findChild<QAction*>("actionRevertToArchive");
    EXPECT_FALSE(differences->isEnabled()); // an archive artifact has no loose file
    EXPECT_FALSE(revert->isEnabled());
    EXPECT_TRUE(revert->toolTip().startsWith("Not available: this is the archive's own artifact"));
    // Saved, it becomes a loose file, which the editor's own catalogue, read once, does not know.
    EditorSession::retype(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds"), "45");
    session.editorControl<QPushButton>("saveChangesButton")->click();
    session.open(kEmberLantern);
    ASSERT_TRUE(differences->isEnabled());
    EXPECT_EQ(revert->toolTip(), "Removes this loose file, so that the archive copy shows again");

    differences->trigger();
    QWidget* shown = session.editor().differencesWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    const QTableWidget* table = shown->findChild<QTableWidget*>("differencesTable");
    // Only the vanish time was edited, so it is the only row. The columns are the field, the
    // archive's value and the loose file's value.
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), "Vanish time in seconds");
    EXPECT_EQ(table->item(0, 1)->text(), "0");
    EXPECT_EQ(table->item(0, 2)->text(), "45");

    // The first trigger is refused and must leave the file in place; the second is confirmed.
    session.answers = {QMessageBox::Cancel};
    revert->trigger();
    EXPECT_TRUE(fs::exists(session / kEmberLanternFile));
    session.answers = {QMessageBox::Yes};
    revert->trigger();
    // Questions add up over the session, so the confirmed revert is number 1 and the cancelled one
    // is number 0.
    ASSERT_EQ(session.questions.size(), 2u);
    EXPECT_EQ(session.questions[1].details,
              QStringLiteral("Moves %1 to the trash; the archive copy of the artifact shows again.")
                  .arg(QDir::toNativeSeparators("local/artifacts/Ember Lantern")));
    // The file has left the install and must now be in the trash folder below XDG_DATA_HOME, in
    // "files", where the desktop trash convention keeps the contents.
    EXPECT_FALSE(fs::exists(session / kEmberLanternFile));
    // Taken back from the trash, the revert is undone.
    EXPECT_TRUE(fs::exists(fs::path(qEnvironmentVariable("XDG_DATA_HOME").toStdString()) /
                           "Trash/files/Ember Lantern"));
    EXPECT_FALSE(session.editorWindow().isVisible());
    EXPECT_TRUE(listFace(session, kEmberLantern).bold()); // the list read its catalogue again
}

TEST(ArtifactEditor, ARevertWithUnsavedEditsAsksOnceAndDropsThem) {
    EditorSession session;
    session.open(kMossboundTome);
    // The pointer is used again after the window has closed and reopened, because the editor keeps
    // its controls from one artifact to the next.
    QLineEdit* seconds = session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds");
    EditorSession::retype(seconds, "4321");
    ASSERT_TRUE(session.editorWindow().isWindowModified());
    const std::size_t looseFiles = test::folderEntries(session / "local/artifacts").size();

    // One answer is enough for the revert. A second question, about saving, would break the count
    // checked below.
    session.answers = {QMessageBox::Yes};
    session.editorWindow().findChild<QAction*>("actionRevertToArchive")->trigger();
    // The one question says that the edits are lost; the window then closes without asking to save them.
    ASSERT_EQ(session.questions.size(), 1u);
    EXPECT_TRUE(
        session.questions[0].details.endsWith("Your unsaved changes in this window are lost as well."))
        << session.questions[0].details.toStdString();
    EXPECT_FALSE(session.editorWindow().isVisible());
    EXPECT_FALSE(fs::exists(session / kMossboundTomeFile));
    // One file fewer means that the loose copy went and that the edits were not saved under some
    // other name on the way.
    EXPECT_EQ(test::folderEntries(session / "local/artifacts").size(), looseFiles - 1) << "nothing saved";

    session.open(kMossboundTome); // the archive copy, without the edit
    EXPECT_FALSE(session.editorWindow().isWindowModified());
    // Reopening fills the same line edit from the archive copy, so the dropped text must be gone
    // from it.
    EXPECT_NE(seconds->text(), "4321");
}

// A home without ".local/share", where no trash can be made, as HOME and XDG_DATA_HOME give it, and a folder
// of the test's own as the current folder, for as long as it lives.
class HomeWithoutTrash {
public:
    // The initialisers read the old environment and current folder before the body changes them;
    // in the other order the destructor would restore the test's own values.
    HomeWithoutTrash()
        : savedHome_(qgetenv("HOME")), savedDataHome_(qgetenv("XDG_DATA_HOME")),
          savedCurrent_(QDir::currentPath()) {
        fs::create_directory(home());
        fs::create_directory(currentFolder());
        qputenv("HOME", QFile::encodeName(QString::fromStdString(home().string())));
        // Names a folder that is not created. Together with the empty home this leaves no trash to
        // be found, and anything that does get made there shows up in home().
        qputenv("XDG_DATA_HOME",
                QFile::encodeName(QString::fromStdString((home() / ".local/share").string())));
        QDir::setCurrent(QString::fromStdString(currentFolder().string()));
    }
    ~HomeWithoutTrash() {
        // Leaves the temporary folder before it goes away: this body runs ahead of the members'
        // destructors, so the current folder is not inside `folder_` by then.
        QDir::setCurrent(savedCurrent_);
        qputenv("HOME", savedHome_);
        qputenv("XDG_DATA_HOME", savedDataHome_);
    }
    HomeWithoutTrash(const HomeWithoutTrash&) = delete;
    HomeWithoutTrash& operator=(const HomeWithoutTrash&) = delete;

    fs::path home() const { return folder_ / "home"; }
    fs::path currentFolder() const { return folder_ / "current"; }

private:
    // Declared first, so it exists before the other members are set and is destroyed after them.
    test::TempDir folder_;
    QByteArray savedHome_;
    QByteArray savedDataHome_;
    QString savedCurrent_;
};

TEST(ArtifactEditor, WithoutATrashARevertOffersRemovalForGoodAndPutsNothingInTheCurrentFolder) {
    for (const bool forGood : {true, false}) {
        SCOPED_TRACE(forGood ? "removed for good" : "not removed");
        EditorSession session;
        // Made after the session and therefore destroyed before it, so the session is taken down
        // with the old environment and current folder in place.
        const HomeWithoutTrash noTrash;
        const fs::path loose = session / kMossboundTomeFile;
        const Bytes before = test::readFile(loose);
        session.open(kMossboundTome);
        // The first answer confirms the revert; the second goes to the question that follows when
        // the file cannot be put in the trash.
        session.answers = {QMessageBox::Yes, forGood ? QMessageBox::Yes : QMessageBox::Cancel};
        session.editorWindow().findChild<QAction*>("actionRevertToArchive")->trigger();

        // A trash made from a relative or empty path would end up in the current folder, and one
        // made from HOME in the home. Both have to stay empty, whichever answer was given.
        EXPECT_EQ(test::folderEntries(noTrash.currentFolder()), std::vector<std::string>());
        EXPECT_EQ(test::folderEntries(noTrash.home()), std::vector<std::string>());
        ASSERT_EQ(session.questions.size(), 2u);
        EXPECT_EQ(session.questions[1].title, "No Trash");
        EXPECT_TRUE(session.questions[1].details.contains("no trash"))
            << session.questions[1].details.toStdString();
        // The file goes only after the second Yes. With Cancel it keeps its exact bytes and the
        // window stays open, as if the revert had not been asked for.
        EXPECT_EQ(fs::exists(loose), !forGood);
        if (!forGood) {
            EXPECT_EQ(test::readFile(loose), before);
        }
        EXPECT_EQ(session.editorWindow().isVisible(), !forGood);
    }
}

TEST(ArtifactEditor, ALooseArtifactWithoutAnArchiveCopyHasTheArchiveActionsDisabledSayingWhy) {
    EditorSession session;
    session.open(kLanternOfHours);
    for (const char* name : {"actionShowDifferences", "actionRevertToArchive"}) {
        QAction* action = session.editorWindow().findChild<QAction*>(name);
        EXPECT_FALSE(action->isEnabled()) << name;
        EXPECT_EQ(action->toolTip(),
                  "Not available: a loose file adds this artifact, and no archive has a copy "
                  "of it to compare with or revert to.");
        // QAction::trigger() does nothing on a disabled action, so the checks after the loop find
        // no notice, no question and the file still in place.
        action->trigger();
    }
    EXPECT_TRUE(session.notices.empty());
    EXPECT_TRUE(session.questions.empty());
    EXPECT_TRUE(fs::exists(session / "local/artifacts/Lantern of Small Hours"));
    // The buttons of the window show the same.
    EXPECT_FALSE(session.editorControl<QToolButton>("revertToArchiveButton")->isEnabled());
    EXPECT_TRUE(session.editorControl<QToolButton>("revertToArchiveButton")->toolTip().contains("adds this"));
}

} // namespace
} // namespace ae

namespace ae {
namespace {

TEST(ArchivesAreReadOnly, AnEditorSessionLeavesThemAsTheyWere) {
    EditorSession session;
    // Taken before the first edit. The session then saves, overrides, reverts and discards, and
    // the same folder is compared at the end, so any write into the archives would show.
    const test::TreeSnapshot archives = test::snapshotTree(session / "tags");
    // An archive artifact: an edit, the panel, a save.
    session.open(kEmberLantern);
    session.editorControl<QCheckBox>("cannotBeDiscarded")->click();
    session.editorControl<QPushButton>("effectModifiers")->click();
    EditorSession::retype(session.panelControl<QLineEdit>("stone"), "2.5");
    clickOk(*session.panelWindow());
    session.editorControl<QPushButton>("saveChangesButton")->click();
    ASSERT_EQ(session.windowClosedPosts, 1);
    // The loose copy that overrides an archive artifact: an edit, a save, then back to the archive copy.
    const int revised = 3;
    session.open(revised);
    EditorSession::retype(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds"), "30");
    session.editorControl<QPushButton>("saveChangesButton")->click();
    // Opened again because the save closed the window, and the revert works on the artifact that
    // is open.
    session.open(revised);
    session.answers = {QMessageBox::Yes};
    session.editorWindow().findChild<QAction*>("actionRevertToArchive")->trigger();
    ASSERT_FALSE(fs::exists(session / "local/artifacts/Mossbound Tome (revised)"));
    // An edit thrown away.
    session.open(kLanternOfHours);
    session.editorControl<QCheckBox>("cannotBeHolstered")->click();
    session.editorControl<QPushButton>("ignoreChangesButton")->click();

    // Saves go to the "local" folder, so after all of these steps the tree of the archives must
    // equal the first snapshot.
    EXPECT_EQ(test::snapshotTree(session / "tags"), archives);
}

} // namespace
} // namespace ae

namespace ae {
namespace {

TEST(ArtifactEditor, AFirstRunWithoutAnInstallAsksWhereItIs) {
    test::EditorSession session;
    // Declining the question ends the request at once, so the test does not go on to choosing a
    // folder.
    session.answers = {QMessageBox::Cancel};
    session.app().askForInstall();
    ASSERT_EQ(session.questions.size(), 1u);
    EXPECT_EQ(session.questions[0].text, "Where is the game's install?");
    EXPECT_TRUE(session.questions[0].details.contains("\"tags\"")) << "it says what an install folder holds";
    // The question has to offer Open, which leads on to an install; with Cancel alone a first run
    // could not get any further.
    EXPECT_TRUE(session.questions[0].buttons.testFlag(QMessageBox::Open));
}

} // namespace
} // namespace ae
