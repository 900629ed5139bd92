// The editor window from the keyboard alone: mnemonics that reach one control each, in English and in German;
// Go to Field for the fields that no mnemonic reaches; Shift+F10 and the Menu key for every context menu;
// Escape to close the window, asking first about unsaved edits.

#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "windows/common/Translations.h"
#include "windows/dialogs/GoToFieldDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace ae {
namespace {

using test::EditorSession;

void activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The key that a text's "&" makes; empty for a text without one.
QString mnemonicOf(const QString& text) {
    return QKeySequence::mnemonic(text).toString();
}

// Each mnemonic of `texts` (what has it, by what it says) that more than one of them has.
std::string collisions(const std::vector<QString>& texts) {
    std::map<QString, QStringList> byKey;
    for (const QString& text : texts) {
        if (const QString key = mnemonicOf(text); !key.isEmpty()) {
            byKey[key.toUpper()] << text;
        }
    }
    std::string found;
    for (const auto& [key, holders] : byKey) {
        if (holders.size() > 1) {
            found += key.toStdString() + ": " + holders.join(" | ").toStdString() + "\n";
        }
    }
    return found;
}

TEST(EditorKeys, MnemonicsAreUniqueInTheWindowAndInEachMenuInEnglishAndGerman) {
    for (const bool inGerman : {false, true}) {
        SCOPED_TRACE(inGerman ? "German" : "English");
        const std::optional<Translations> german =
            inGerman ? std::optional<Translations>(std::in_place, QLocale(QLocale::German, QLocale::Germany))
                     : std::nullopt;
        EditorSession session;
        session.open(test::kMossboundTome);
        QWidget& window = session.editorWindow();
        // The window's own: its controls' texts, its labels' (which give their buddies the focus), its
        // groups' and its menus' titles. The bar of a change on disk counts while it is hidden.
        std::vector<QString> windowTexts;
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            windowTexts.push_back(button->text());
        }
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) {
                windowTexts.push_back(label->text());
            }
        }
        for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
            windowTexts.push_back(group->title());
        }
        const QMenuBar& bar = *window.findChild<QMenuBar*>();
        for (const QAction* menu : bar.actions()) {
            windowTexts.push_back(menu->text());
        }
        EXPECT_EQ(collisions(windowTexts), "") << "in the window";
        for (const QAction* entry : bar.actions()) {
            std::vector<QString> menuTexts;
            for (const QAction* action : entry->menu()->actions()) {
                menuTexts.push_back(action->text());
            }
            EXPECT_EQ(collisions(menuTexts), "") << "in the menu " << entry->text().toStdString();
        }
        // The issue that started this: the flag that took 22 Tabs has a key of its own.
        EXPECT_FALSE(mnemonicOf(session.editorControl<QCheckBox>("cannotBeHolstered")->text()).isEmpty());
    }
}

GoToFieldDialog* openGoToField(EditorSession& session) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    auto* dialog = session.editorWindow().findChild<GoToFieldDialog*>();
    if (dialog == nullptr || !test::waitUntil([dialog] { return QApplication::activeWindow() == dialog; })) {
        ADD_FAILURE() << "no Go to Field dialog";
        return nullptr;
    }
    return dialog;
}

// Ctrl+G, a part of the label, Enter: the focus is in the field, every flag box among them.
TEST(EditorKeys, GoToFieldReachesEveryFieldByAnyPartOfItsLabel) {
    EditorSession session;
    session.open(test::kMossboundTome);
    QWidget& window = session.editorWindow();
    activate(window);
    session.editorControl<QWidget>("collection")->setFocus();
    for (FieldId flag : kFlagFields) {
        auto* box = session.editorControl<QCheckBox>(field(flag).name.data());
        SCOPED_TRACE(box->text().toStdString());
        GoToFieldDialog* dialog = openGoToField(session);
        ASSERT_NE(dialog, nullptr);
        // The label as a screen reader says it, which the list of labels shows.
        const QString label =
            box->accessibleName().isEmpty() ? box->text().remove('&') : box->accessibleName();
        QTest::keyClicks(dialog->labelField(), label.toLower());
        QTest::keyClick(dialog->labelField(), Qt::Key_Return); // takes the suggestion, if it shows
        if (dialog->isVisible()) {
            QTest::keyClick(dialog->labelField(), Qt::Key_Return);
        }
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::focusWidget() == box; }));
    }

    // A part that fits several labels names none until it fits one; a whole label wins over the longer ones.
    GoToFieldDialog* dialog = openGoToField(session);
    ASSERT_NE(dialog, nullptr);
    const auto typed = [dialog](const QString& text) {
        dialog->labelField()->setText(text);
        return dialog->status().toStdString();
    };
    EXPECT_EQ(typed("cannot"), "\"cannot\" fits several fields: Cannot be discarded, Cannot be holstered.");
    EXPECT_EQ(dialog->chosen(), nullptr);
    EXPECT_EQ(typed("xyzzy"), "No field's label holds \"xyzzy\".");
    EXPECT_EQ(typed("initial charges"), "Goes to Initial charges.");
    EXPECT_EQ(dialog->labelField()->accessibleDescription(), "Goes to Initial charges.");
    QTest::keyClick(dialog->labelField(), Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil(
        [&] { return QApplication::focusWidget() == session.editorControl<QLineEdit>("initialCharges"); }));
    EXPECT_EQ(session.editorControl<QLineEdit>("initialCharges")->selectedText(), "4");
}

// The actions of the menu that opens while `press` runs; the menu is closed again.
QStringList menuOpenedBy(const std::function<void()>& press) {
    QStringList actions;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu != nullptr) {
            for (const QAction* action : menu->actions()) {
                // Named by its object name, else by its text without its key ("Select All").
                actions << (action->objectName().isEmpty() ? action->text().section('\t', 0, 0)
                                                           : action->objectName());
            }
            seen = true;
            menu->close();
        }
    });
    poll.start(5);
    press();
    test::waitUntil([&] { return seen; }, std::chrono::seconds(2));
    return actions;
}

TEST(EditorKeys, ShiftF10AndTheMenuKeyOpenTheContextMenuOfTheFocusedControl) {
    EditorSession session;
    session.open(test::kMossboundTome);
    activate(session.editorWindow());
    const struct {
        bool inPanel;
        const char* control;
        const char* action; // one of the menu's
    } controls[] = {{false, "collection", "actionShowArtifactsUsing"},
                    {false, "initialCharges", "Select All"},
                    {true, "stone", "Select All"}};
    for (const auto& shown : controls) {
        if (shown.inPanel && session.panelWindow() == nullptr) {
            session.editorControl<QPushButton>("effectModifiers")->click();
            QWidget* panel = session.panelWindow();
            ASSERT_TRUE(test::waitUntil([panel] { return QApplication::activeWindow() == panel; }));
        }
        for (const QKeyCombination key : {Qt::SHIFT | Qt::Key_F10, QKeyCombination(Qt::Key_Menu)}) {
            SCOPED_TRACE(std::string(shown.control) + " " + QKeySequence(key).toString().toStdString());
            QWidget* control = shown.inPanel ? session.panelControl<QWidget>(shown.control)
                                             : session.editorControl<QWidget>(shown.control);
            activate(*control->window()); // the window that a menu closed may be left inactive
            control->setFocus();
            ASSERT_TRUE(test::waitUntil([control] {
                const QWidget* focus = QApplication::focusWidget();
                return focus != nullptr && (focus == control || focus->parent() == control);
            }));
            const QStringList actions = menuOpenedBy(
                [&] { QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers()); });
            EXPECT_TRUE(actions.contains(shown.action)) << actions.join(", ").toStdString();
        }
    }
}

TEST(EditorKeys, EscapeClosesTheWindowAndAsksFirstAboutUnsavedEdits) {
    struct Case {
        const char* what;
        bool edit;
        std::optional<QMessageBox::StandardButton> answer; // none: no question
        bool closes;
    };
    const Case cases[] = {
        {"without edits", false, std::nullopt, true},
        {"with edits, kept", true, QMessageBox::Cancel, false},
        {"with edits, dropped", true, QMessageBox::Discard, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorSession session;
        session.open(test::kMossboundTome);
        QWidget& window = session.editorWindow();
        activate(window);
        auto* seconds = session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds");
        seconds->setFocus();
        if (c.edit) {
            EditorSession::retype(seconds, "120");
        }
        if (c.answer) {
            session.answers = {*c.answer};
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(session.questions.size(), c.answer ? 1u : 0u);
        EXPECT_EQ(window.isVisible(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(seconds->text(), "120") << "the edit stays";
        }
    }

    // A box's list of suggestions takes the key first: only the list closes.
    EditorSession session;
    session.open(test::kMossboundTome);
    activate(session.editorWindow());
    QLineEdit& typed = *session.editorControl<QComboBox>("monsterOverrideTag")->lineEdit();
    EditorSession::retype(&typed, "pallid");
    QWidget* suggestions = typed.completer()->popup();
    ASSERT_TRUE(test::waitUntil([suggestions] { return suggestions->isVisible(); }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_FALSE(suggestions->isVisible());
    EXPECT_TRUE(session.editorWindow().isVisible());
    EXPECT_TRUE(session.questions.empty());
}

} // namespace
} // namespace ae
