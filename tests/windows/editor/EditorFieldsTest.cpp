// Each field of the field table has one control in the editor window (or, for a modifier, in its panel), of
// the field's own name, bound to that field's bytes alone; and Undo and Redo reach the window's history from
// every control.

#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "support/NewFieldTable.h"
#include "windows/editor/BytesView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace ae {
namespace {

using test::clickOk;
using test::EditorSession;

using test::kMossboundTome;

Bytes savedNow(EditorSession& session) {
    return *session.editor().document()->edited().assembleFile();
}

QString nameOf(FieldId id) {
    return QString::fromLatin1(field(id).name.data(), static_cast<qsizetype>(field(id).name.size()));
}

// Changes the field's control as a user would; the control is found by the field's name alone.
void changeControlOf(EditorSession& session, FieldId id) {
    const QString name = nameOf(id);
    switch (field(id).kind) {
    case FieldKind::Flag:
        session.editorWindow().findChild<QCheckBox*>(name)->click();
        break;
    case FieldKind::Reference: {
        auto* box = session.editorWindow().findChild<QComboBox*>(name);
        box->setCurrentIndex(box->currentIndex() == 2 ? 3 : 2);
        break;
    }
    case FieldKind::Number:
        // Within what the artifact can hold: 4 charges, to 9.
        EditorSession::retype(session.editorWindow().findChild<QLineEdit*>(name),
                              id == FieldId::initialCharges ? QStringLiteral("5") : QStringLiteral("11"));
        break;
    case FieldKind::Modifier:
        session.editorControl<QPushButton>("effectModifiers")->click();
        EditorSession::retype(session.panelWindow()->findChild<QLineEdit*>(name), QStringLiteral("7.5"));
        clickOk(*session.panelWindow());
        break;
    default:
        FAIL() << "no control changes " << field(id).name << " alone";
    }
}

// The bytes of a loose file that field `id` holds, or shares with others: its own, and for a flag only its
// bit of the flag word.
bool onlyFieldBytesDiffer(const Bytes& before, const Bytes& after, std::initializer_list<FieldId> fields) {
    for (std::size_t offset = 0; offset < before.size(); ++offset) {
        std::uint8_t allowed = 0;
        for (FieldId id : fields) {
            const FileRange range = looseFileRangeOf(id);
            if (offset < range.fileOffset || offset >= range.fileOffset + range.width) {
                continue;
            }
            allowed |= range.flagMask == 0
                           ? 0xFF
                           : static_cast<std::uint8_t>(offset == range.fileOffset ? range.flagMask >> 8
                                                                                  : range.flagMask & 0xFF);
        }
        if (((before[offset] ^ after[offset]) & ~allowed) != 0) {
            ADD_FAILURE() << "byte " << offset << " changed: " << int{before[offset]} << " to "
                          << int{after[offset]};
            return false;
        }
    }
    return true;
}

TEST(EditorFields, EachControlChangesTheBytesOfItsOwnFieldAloneAndUndoGivesThemBack) {
    EditorSession session;
    session.open(kMossboundTome);
    const Bytes unedited = savedNow(session);
    QUndoStack& history = session.editor().document()->history();
    for (const Field& named : kFields) {
        if (!named.editable || named.kind == FieldKind::ModifierBlock) {
            continue; // the block changes through its nine values
        }
        SCOPED_TRACE(std::string(named.name));
        changeControlOf(session, named.id);
        const Bytes edited = savedNow(session);
        EXPECT_NE(edited, unedited) << "the control changed nothing";
        if (named.alsoStores) {
            EXPECT_TRUE(onlyFieldBytesDiffer(unedited, edited, {named.id, *named.alsoStores}));
        } else {
            EXPECT_TRUE(onlyFieldBytesDiffer(unedited, edited, {named.id}));
        }
        history.undo();
        EXPECT_EQ(savedNow(session), unedited);
        EXPECT_FALSE(session.editorWindow().isWindowModified());
    }
}

// What the windows lack of the controls of `fields`: each editable field's control, found by its name, that
// says its label (a screen reader says it; Undo names the step by it too).
std::vector<std::string> controlProblems(std::span<const Field> fields, EditorSession& session) {
    std::vector<std::string> problems;
    for (const Field& named : fields) {
        if (!named.editable) {
            continue;
        }
        const bool inPanel = named.kind == FieldKind::Modifier;
        QWidget* const shown = inPanel ? session.panelWindow() : &session.editorWindow();
        if (shown == nullptr) {
            problems.push_back("the effect modifiers panel did not open for " + std::string(named.name));
            continue;
        }
        QWidget& window = *shown;
        const QString name =
            QString::fromLatin1(named.name.data(), static_cast<qsizetype>(named.name.size()));
        const QList<QWidget*> controls = window.findChildren<QWidget*>(name);
        const std::string file =
            inPanel ? "src/windows/modifiers/EffectModifiers.ui" : "src/windows/editor/Artifacts.ui";
        if (controls.size() != 1) {
            problems.push_back(file + " has " + std::to_string(controls.size()) + " controls named " +
                               std::string(named.name) + ": give the field one (" +
                               (named.kind == FieldKind::Flag        ? "a QCheckBox"
                                : named.kind == FieldKind::Reference ? "an editable QComboBox"
                                                                     : "a QLineEdit") +
                               " of that name, its label as its text or accessible name)");
            continue;
        }
        if (named.kind == FieldKind::ModifierBlock) {
            continue; // its control is the button that opens the panel, named for what it does
        }
        const auto* button = qobject_cast<const QAbstractButton*>(controls.front());
        const QString said = !controls.front()->accessibleName().isEmpty()
                                 ? controls.front()->accessibleName()
                             : button != nullptr ? button->text().remove('&')
                                                 : QString();
        if (said.toStdString() != named.label) {
            problems.push_back(file + ": the control " + std::string(named.name) + " says \"" +
                               said.toStdString() + "\", not its label \"" + std::string(named.label) +
                               "\": give it the label as its text or accessible name");
        }
    }
    return problems;
}

TEST(EditorFields, EveryFieldHasOneNameAndEveryEditableFieldAControlOfThatName) {
    EditorSession session;
    session.open(kMossboundTome);
    session.editorControl<QPushButton>("effectModifiers")->click();
    std::set<std::string_view> names;
    for (const Field& named : kFields) {
        EXPECT_TRUE(names.insert(named.name).second) << "two fields are called " << named.name;
        EXPECT_FALSE(named.label.empty()) << named.name;
        EXPECT_EQ(fieldNamed(named.name), named.id);
    }
    for (const std::string& problem : controlProblems(kFields, session)) {
        ADD_FAILURE() << problem;
    }
    for (const Notice& notice : session.notices) { // a window that could not be built says why
        ADD_FAILURE() << notice.text.toStdString() << " " << notice.details.toStdString();
    }
}

// A flag and a number added to (a copy of) the table without their controls: the failure names the file and
// the control to add.
TEST(EditorFields, ANewFieldWithoutItsControlFailsNamingTheControlToAdd) {
    EditorSession session;
    session.open(kMossboundTome);
    session.editorControl<QPushButton>("effectModifiers")->click();
    const std::vector<std::string> problems = controlProblems(test::tableWithNewFields(), session);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              "src/windows/editor/Artifacts.ui has 0 controls named glowsInDark: give the field one "
              "(a QCheckBox of that name, its label as its text or accessible name)");
    EXPECT_EQ(problems[1],
              "src/windows/editor/Artifacts.ui has 0 controls named chargeRate: give the field one "
              "(a QLineEdit of that name, its label as its text or accessible name)");
}

// Undo, Redo (Ctrl+Shift+Z) and Redo (Ctrl+Y) with the focus in each kind of control, after a tick made with
// the mouse elsewhere.
TEST(EditorFields, UndoAndRedoKeysReachTheHistoryFromEveryControl) {
    struct Case {
        const char* what;
        std::function<QWidget*(EditorSession&)> focus;
    };
    const Case cases[] = {
        {"a check box",
         [](EditorSession& s) {
             return s.editorControl<QWidget>("cannotBeDiscarded");
         }},
        {"a number field",
         [](EditorSession& s) {
             return s.editorControl<QWidget>("initialCharges");
         }},
        {"a reference box",
         [](EditorSession& s) {
             return s.editorControl<QWidget>("collection");
         }},
        {"a reference box's line edit",
         [](EditorSession& s) -> QWidget* {
             return s.editorControl<QComboBox>("collection")->lineEdit();
         }},
        {"a button",
         [](EditorSession& s) {
             return s.editorControl<QWidget>("effectModifiers");
         }},
        {"the bytes view",
         [](EditorSession& s) -> QWidget* {
             s.editorWindow().findChild<QDockWidget*>("bytesDock")->show();
             return s.editorWindow().findChild<QTableView*>("bytesTable");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorSession session;
        session.open(kMossboundTome);
        QWidget& window = session.editorWindow();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)); // focus and keys need an active window
        const Bytes unedited = savedNow(session);
        session.editorControl<QCheckBox>("cannotBeHolstered")->click();
        const Bytes ticked = savedNow(session);
        ASSERT_NE(ticked, unedited);
        QWidget* given = c.focus(session);
        given->setFocus(Qt::MouseFocusReason);
        // The keys go where the keyboard sends them: to the widget that has the focus (a reference box's,
        // when its line edit was given it).
        ASSERT_TRUE(test::waitUntil([&] {
            return QApplication::focusWidget() == given ||
                   QApplication::focusWidget() == given->focusProxy() ||
                   (given->focusProxy() == nullptr && QApplication::focusWidget() == given->parentWidget());
        }));
        QWidget* focus = QApplication::focusWidget();

        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(savedNow(session), unedited) << "Ctrl+Z";
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(savedNow(session), ticked) << "Ctrl+Shift+Z";
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(savedNow(session), ticked) << "Ctrl+Y";
    }
}

} // namespace
} // namespace ae
