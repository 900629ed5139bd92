// The editor window's history: every edit can be undone and redone to the byte, the modified mark follows the
// history, and the bytes view shows what Save would write after each step.

#include "artifact/ModifierPanelForm.h"
#include "demo/DemoInstall.h"
#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "windows/common/Translations.h"
#include "windows/editor/BytesView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

namespace ae {
namespace {

using test::clickOk;
using test::EditorSession;

using test::kEmberLantern;
using test::kLanternOfHours;

// Looks the action up by its object name, anywhere below the editor window. The result is
// dereferenced unchecked, so the name must match an action that the window already has.
QAction& action(EditorSession& session, const char* name) {
    return *session.editorWindow().findChild<QAction*>(QString::fromLatin1(name));
}

// Assembles the file from the document's edited state, in memory only. The result is dereferenced
// unchecked, so call it only while the edits can be assembled, not after a text that a save
// refuses.
Bytes savedNow(EditorSession& session) {
    return *session.editor().document()->edited().assembleFile();
}

// Each case runs one edit through the real controls, then undo, redo and undo again, comparing the
// assembled file with a copy taken before the edit and one taken after it.
TEST(EditorHistory, EachKindOfEditIsUndoneAndRedoneToTheByte) {
    struct Case {
        const char* what;
        // Takes the session as an argument because each case gets a new one, which does not exist
        // yet when the table is built.
        std::function<void(EditorSession&)> edit;
        const char* undoText;
    };
    const Case cases[] = {
        {"a check box", [](EditorSession& s) { s.editorControl<QCheckBox>("cannotBeHolstered")->click(); },
         "Undo Tick Cannot be holstered"},
        {"a reference picked from its list",
         [](EditorSession& s) { s.editorControl<QComboBox>("projectile")->setCurrentIndex(7); },
         "Undo Change Projectile"},
        {"a number typed",
         [](EditorSession& s) {
             EditorSession::retype(s.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds"), "42");
         },
         "Undo Change Vanish time in seconds"},
        {"the effect modifiers panel",
         [](EditorSession& s) {
             // The panel has to be open before its controls can be looked up, and the edit reaches
             // the document as one step with OK.
             s.editorControl<QPushButton>("effectModifiers")->click();
             EditorSession::retype(s.panelControl<QLineEdit>("stone"), "9.5");
             clickOk(*s.panelWindow());
         },
         "Undo Edit Effect Modifiers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for each case, so that the history starts empty and the undo text can come
        // from this edit alone.
        EditorSession session;
        session.open(kEmberLantern);
        QWidget& window = session.editorWindow();
        const Bytes unchanged = savedNow(session);
        EXPECT_FALSE(action(session, "actionUndo").isEnabled()); // nothing to undo yet

        c.edit(session);
        const Bytes edited = savedNow(session);
        // Without this check, an edit that did nothing would pass the comparisons after undo and
        // redo.
        EXPECT_NE(edited, unchanged);
        EXPECT_TRUE(window.isWindowModified());
        // The action's text may hold a mnemonic's "&", which is removed from the returned copy;
        // the action keeps its own.
        EXPECT_EQ(action(session, "actionUndo").text().remove('&'), c.undoText);

        action(session, "actionUndo").trigger();
        EXPECT_EQ(savedNow(session), unchanged);
        EXPECT_FALSE(window.isWindowModified()) << "back to the state of the load";
        EXPECT_TRUE(action(session, "actionRedo").isEnabled());
        action(session, "actionRedo").trigger();
        EXPECT_EQ(savedNow(session), edited);
        EXPECT_TRUE(window.isWindowModified());

        // Undone again, the window is as loaded: closing it asks nothing.
        action(session, "actionUndo").trigger();
        EXPECT_TRUE(session.editor().performClose());
        EXPECT_TRUE(session.questions.empty());
    }
}

TEST(EditorHistory, TypingInOneFieldIsOneStepAndCtrlZInTheFieldReachesTheHistory) {
    EditorSession session;
    session.open(kLanternOfHours);
    QWidget& window = session.editorWindow();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)); // focus and shortcuts need an active window
    QLineEdit* seconds = session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds");
    const QString before = seconds->text();
    const Bytes unchanged = savedNow(session);
    seconds->setFocus();
    // Selected first, so that "1" replaces the old text and "23" follows it; otherwise the digits
    // would go in beside what was there.
    seconds->selectAll();
    QTest::keyClicks(seconds, "123");
    EXPECT_EQ(seconds->text(), "123");
    EXPECT_EQ(session.editor().document()->history().count(), 1) << "one step for the whole typing";

    // Leaving the field ends the step: typing again there is a step of its own.
    session.editorControl<QCheckBox>("cannotBeHolstered")->setFocus();
    seconds->setFocus();
    // End drops any selection and puts the cursor after "123", so that "4" makes "1234" instead of
    // replacing text.
    QTest::keyClick(seconds, Qt::Key_End);
    QTest::keyClicks(seconds, "4");
    // The first step goes from the loaded text to "123", the second from "123" to "1234".
    EXPECT_EQ(session.editor().document()->history().count(), 2);

    // A QLineEdit has an undo of its own for this key. The keys go to the field itself, and the
    // later comparison of the file's bytes shows that the document went back too, not just the
    // text.
    QTest::keySequence(seconds, QKeySequence::Undo);
    EXPECT_EQ(seconds->text(), "123");
    QTest::keySequence(seconds, QKeySequence::Undo);
    EXPECT_EQ(seconds->text(), before);
    EXPECT_EQ(savedNow(session), unchanged);
    // Spelled out because the keys of QKeySequence::Redo differ by platform. From the loaded text,
    // one redo brings back only the first step: "123", not "1234".
    QTest::keySequence(seconds, QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(seconds->text(), "123");
}

TEST(EditorHistory, AChoiceIsUndoneByItsTagAndTheModifiersToTheirOwnBytes) {
    EditorSession session;
    session.open(kEmberLantern);
    QComboBox* collection = session.editorControl<QComboBox>("collection");
    const QString chosenFirst = collection->currentText();
    const int first = collection->currentIndex();
    // Two choices in the same box stay two steps, unlike characters typed in one field. The list
    // needs at least two entries after the loaded one.
    collection->setCurrentIndex(first + 1);
    collection->setCurrentIndex(first + 2);
    ASSERT_EQ(session.editor().document()->history().count(), 2);
    action(session, "actionUndo").trigger();
    EXPECT_EQ(collection->currentIndex(), first + 1);
    action(session, "actionUndo").trigger();
    EXPECT_EQ(collection->currentText(), chosenFirst);

    // OK without a change gives the block back unchanged: no step. A changed one is one step, whose undo
    // gives back the original two bytes of every modifier, also of those whose text would read back one step
    // lower.
    const Bytes block = session.editor().document()->edited().modifierBlock();
    session.editorControl<QPushButton>("effectModifiers")->click();
    clickOk(*session.panelWindow());
    // The two undone choices can still be redone, so count() would not be 0 here. The index tells
    // how many steps are applied, and a step added by OK would make it 1.
    EXPECT_EQ(session.editor().document()->history().index(), 0);
    session.editorControl<QPushButton>("effectModifiers")->click();
    EditorSession::retype(session.panelControl<QLineEdit>("fireDamage"), "3.25");
    clickOk(*session.panelWindow());
    EXPECT_NE(session.editor().document()->edited().modifierBlock(), block);
    action(session, "actionUndo").trigger();
    // Compares the whole block, so a modifier that the user never touched but that changed on its
    // way through the panel's texts would show up.
    EXPECT_EQ(session.editor().document()->edited().modifierBlock(), block);
}

TEST(EditorHistory, LoadingAnotherArtifactStartsAnEmptyHistory) {
    EditorSession session;
    session.open(kEmberLantern);
    session.editorControl<QCheckBox>("cannotBeHolstered")->click();
    // Set before the open, because loading another artifact over unsaved edits asks first; Discard
    // lets the load go on.
    session.answers = {QMessageBox::Discard};
    session.open(kLanternOfHours);
    // A count of 0 also rules out a step left over for redo, which the disabled Undo alone would
    // not show.
    EXPECT_EQ(session.editor().document()->history().count(), 0);
    EXPECT_FALSE(action(session, "actionUndo").isEnabled());
    EXPECT_FALSE(session.editorWindow().isWindowModified());
}

// Why a save writes other bytes than it loaded, without an edit, in the user's language.
TEST(EditorHistory, TheBytesViewSaysWhyASaveWithoutAnEditChangesBytesInGerman) {
    demo::InstallModel model = demo::demoModel();
    demo::ArtifactValues values;
    values.monsterOverrideTag = TagId{{0, 0, 0, 0}}; // no tag: saved as FF FF FF FF
    // Entry 1 of the artifacts gets the prepared definition, and open(1) below loads that same
    // entry. The model must be changed before the session is built from it.
    model.tags(TagKind::Arti)[1].data = demo::artifactDefinition(values);
    const Translations german{QLocale(QLocale::German, QLocale::Germany)};
    EditorSession session(model);
    session.open(1);
    action(session, "actionShowBytesView").trigger();
    const BytesModel& bytes = session.editor().bytesView()->model();
    // The offset counts from the start of the file, not of the artifact's record: 64 + 152 = 216.
    const QString tip = bytes.data(bytes.indexOf(216), Qt::ToolTipRole).toString(); // monsterOverrideTag
    EXPECT_TRUE(
        tip.contains("Speichern schreibt es auch ohne Bearbeitung so: 00 00 00 00 nennt kein Tag, und "
                     "Speichern schreibt kein Tag als FF FF FF FF."))
        << tip.toStdString();
}

TEST(EditorHistory, TheBytesViewShowsWhatSaveWouldWriteAfterEveryStep) {
    EditorSession session;
    session.open(kLanternOfHours);
    const BytesView& view = *session.editor().bytesView();
    auto* dock = session.editorWindow().findChild<QDockWidget*>("bytesDock");
    EXPECT_FALSE(dock->isVisible()); // off at first
    action(session, "actionShowBytesView").trigger();
    ASSERT_TRUE(dock->isVisible());
    // Held by reference through the whole test, so each check below reads the same model after it
    // has followed the edit or the undo.
    const BytesModel& bytes = view.model();
    EXPECT_EQ(bytes.shown().bytes, savedNow(session));

    session.editorControl<QCheckBox>("cannotBeHolstered")->click();
    EXPECT_EQ(bytes.shown().bytes, savedNow(session));
    const QModelIndex flags = bytes.indexOf(67); // the flag word's low byte
    EXPECT_TRUE(bytes.data(flags, Qt::ToolTipRole).toString().contains("Changed from"))
        << bytes.data(flags, Qt::ToolTipRole).toString().toStdString();
    // A model gives an invalid value for a role it has nothing to say about, so a valid background
    // is the mark of a changed byte.
    EXPECT_TRUE(bytes.data(flags, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(bytes.data(bytes.indexOf(0), Qt::BackgroundRole).isValid())
        << "an unchanged byte is not marked";

    action(session, "actionUndo").trigger();
    EXPECT_EQ(bytes.shown().bytes, savedNow(session));

    // A text that a save would refuse shows its bytes as loaded, marked as such.
    EditorSession::retype(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds"), "lots");
    const QModelIndex seconds = bytes.indexOf(64 + 50);
    // Compared with the loaded bytes and not with savedNow, which needs a file that can be
    // assembled.
    EXPECT_EQ(bytes.shown().bytes[64 + 50], bytes.shown().loaded[64 + 50]);
    EXPECT_TRUE(bytes.data(seconds, Qt::ToolTipRole).toString().contains("would be refused"));

    // Selecting a control selects its bytes; a byte names its field.
    session.editorWindow().activateWindow();
    // Keyboard focus takes effect only in an active window, and the selection of the bytes follows
    // the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&session.editorWindow()));
    session.editorControl<QLineEdit>("initialCharges")->setFocus();
    const QModelIndexList selected =
        session.editorWindow().findChild<QTableView*>("bytesTable")->selectionModel()->selectedIndexes();
    // One cell for each byte of the field, at offsets 74 and 75.
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(BytesModel::offsetOf(selected.front()), 74u);
    EXPECT_EQ(BytesModel::fieldAt(74), "initialCharges");
    // Each modifier takes two bytes, so the four before this one make up the 8.
    EXPECT_EQ(BytesModel::fieldAt(124), "fireDamage"); // the fifth modifier, at 64 + 52 + 8
}

// The rows and the columns count in hex, as the offsets in the texts do (beside their decimal).
TEST(EditorHistory, TheBytesViewNumbersItsRowsAndColumnsInHex) {
    EditorSession session;
    session.open(kLanternOfHours);
    action(session, "actionShowBytesView").trigger();
    const BytesModel& bytes = session.editor().bytesView()->model();
    // Sixteen bytes to a row, so 15 rows mean a file of 225 to 240 bytes, with the last row
    // starting at 14 * 16 = 224, or 0xE0.
    ASSERT_EQ(bytes.rowCount(), 15);
    QStringList rows;
    QStringList columns;
    for (int row = 0; row < bytes.rowCount(); ++row) {
        rows << bytes.headerData(row, Qt::Vertical).toString();
    }
    // Seventeen columns: one for each of the sixteen bytes, then the text.
    for (int column = 0; column < bytes.columnCount(); ++column) {
        columns << bytes.headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(rows.join(' '), "0x00 0x10 0x20 0x30 0x40 0x50 0x60 0x70 0x80 0x90 0xA0 0xB0 0xC0 0xD0 0xE0");
    EXPECT_EQ(columns.join(' '), "0 1 2 3 4 5 6 7 8 9 A B C D E F Text");
    // 0xE7 is row 14, column 7: 14 * 16 + 7 = 231.
    EXPECT_TRUE(bytes.data(bytes.indexOf(0xE7), Qt::ToolTipRole).toString().startsWith("Byte 231 (0xE7): "));
    session.editorWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&session.editorWindow()));
    session.editorControl<QLineEdit>("initialCharges")->setFocus();
    // The label names the first and the last byte, both included: 0x4A is 4 * 16 + 10 = 74.
    EXPECT_EQ(session.editorWindow().findChild<QLabel*>("bytesFieldLabel")->text(),
              "initialCharges: bytes 74 to 75 (0x4A to 0x4B)");
    session.editorControl<QCheckBox>("cannotBeHolstered")->setFocus(); // a field of one byte
    EXPECT_EQ(session.editorWindow().findChild<QLabel*>("bytesFieldLabel")->text(),
              "cannotBeHolstered: byte 67 (0x43)");
}

} // namespace
} // namespace ae
