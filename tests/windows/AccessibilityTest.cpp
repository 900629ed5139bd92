// The windows as a screen reader and the keyboard meet them: every control of every window and dialog has a
// name of its own, read through Qt's accessibility interfaces, each top level is a frame or a dialog, Tab
// goes through the controls in the order of the layout, and Shift+F10 opens a control's context menu.

#include "support/EditorSession.h"
#include "support/EveryWindow.h"
#include "windows/tags/TagsWindow.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace ae {
namespace {

using test::EditorSession;

QAccessibleInterface& accessible(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (interface == nullptr) {
        throw std::logic_error("no accessible interface");
    }
    return *interface;
}

TEST(Accessibility, EveryControlIsNamedAsItsLabelReads) {
    EditorSession session;
    EXPECT_EQ(
        accessible(session.app().window()->findChild<QLineEdit*>("filterField")).text(QAccessible::Name),
        "Filter artifacts");
    EXPECT_EQ(accessible(&session.table()).text(QAccessible::Name), "Artifacts");

    session.open(3); // a loose file with references of every kind
    const struct {
        const char* box;
        const char* name;
    } boxes[] = {{"collection", "Collection"},
                 {"monsterRestrictionTag", "Monster restriction"},
                 {"monsterOverrideTag", "Monster override"},
                 {"specialAbility", "Special ability"},
                 {"projectile", "Projectile"},
                 {"inventorySequence", "Inventory sequence"}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.box);
        auto* combo = session.editorControl<QComboBox>(box.box);
        QAccessibleInterface& reader = accessible(combo);
        EXPECT_EQ(reader.text(QAccessible::Name), box.name); // not the box's current value
        EXPECT_EQ(reader.role(), QAccessible::ComboBox);
        EXPECT_EQ(reader.text(QAccessible::Value), combo->currentText());
        if (combo->lineEdit() != nullptr) {
            EXPECT_EQ(accessible(combo->lineEdit()).text(QAccessible::Name), box.name)
                << "while typing in it";
        }
    }
    for (const char* field : {"initialCharges", "initialCharges_To", "vanishesAfterTimePeriod_Seconds"}) {
        EXPECT_FALSE(accessible(session.editorControl<QLineEdit>(field)).text(QAccessible::Name).isEmpty())
            << field;
    }
    // Every control of the window that takes the focus has a name to be read.
    for (QWidget* control : session.editorWindow().findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(&session.editorWindow()) &&
            !control->objectName().startsWith("qt_")) {
            EXPECT_FALSE(accessible(control).text(QAccessible::Name).isEmpty())
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        }
    }
}

// The roles of the parts that a user works with or reads, which a screen reader announces by their names. A
// cell is named by its value and may be empty; containers (a group of buttons, the scroll area's inside, a
// bar) are named by what they hold.
constexpr QAccessible::Role kNamedRoles[] = {
    QAccessible::PushButton,   QAccessible::CheckBox,  QAccessible::RadioButton, QAccessible::ComboBox,
    QAccessible::EditableText, QAccessible::SpinBox,   QAccessible::Slider,      QAccessible::ButtonDropDown,
    QAccessible::ButtonMenu,   QAccessible::Table,     QAccessible::List,        QAccessible::Tree,
    QAccessible::ColumnHeader, QAccessible::RowHeader, QAccessible::PageTab,     QAccessible::MenuItem,
    QAccessible::ProgressBar,  QAccessible::Graphic,   QAccessible::Link};

// What a screen reader finds amiss in the shown parts of a window, one line each: a part of a named role
// without a name, and a top level that is neither a frame, nor a dialog, nor a message box's alert.
std::string unnamedParts(QWidget& window) {
    std::string amiss;
    QAccessibleInterface& top = accessible(&window);
    if (top.role() != QAccessible::Window && top.role() != QAccessible::Dialog &&
        top.role() != QAccessible::AlertMessage) {
        amiss += "the top level has the role " + std::to_string(top.role()) + "\n";
    }
    // A part is told by its class and object name, or, for a part without an object of its own (a column
    // heading), by its place among its siblings; each with its role.
    const std::function<void(QAccessibleInterface&, const std::string&)> walk =
        [&](QAccessibleInterface& part, const std::string& where) {
            if (part.state().invisible || part.role() == QAccessible::Cell) {
                return;
            }
            if (std::find(std::begin(kNamedRoles), std::end(kNamedRoles), part.role()) !=
                    std::end(kNamedRoles) &&
                part.text(QAccessible::Name).trimmed().isEmpty()) {
                amiss += where + " has no name\n";
            }
            for (int i = 0; i < part.childCount(); ++i) {
                if (QAccessibleInterface* child = part.child(i)) {
                    const QObject* object = child->object();
                    walk(*child, where + "/" +
                                     (object != nullptr ? std::string(object->metaObject()->className()) +
                                                              " " + object->objectName().toStdString()
                                                        : "#" + std::to_string(i)) +
                                     " (" + std::to_string(child->role()) + ")");
                }
            }
        };
    walk(top, window.objectName().toStdString());
    return amiss;
}

TEST(Accessibility, EveryWindowAndDialogIsAFrameOrADialogWithEveryControlNamed) {
    EditorSession session;
    // The filters' clear buttons show while they hold a text.
    session.app().window()->findChild<QLineEdit*>("filterField")->setText("lantern");
    const test::EveryWindow every(session);
    session.app().tagsWindow()->filterField()->setText("keep");
    for (const test::EveryWindow::Shown& shown : every.windows()) {
        EXPECT_EQ(unnamedParts(*shown.window), "") << shown.name;
    }
    test::EveryWindow::eachPrompt(*session.app().window(), [](const test::EveryWindow::Shown& shown) {
        EXPECT_EQ(unnamedParts(*shown.window), "") << shown.name;
    });
}

// The actions (by object name, else by text) of the menu that Shift+F10 on `control` opens; none when no
// menu opens.
QStringList menuOfShiftF10(QWidget* control) {
    QStringList actions;
    QTimer look; // runs in the menu's own event loop, or once the menu is shown
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&actions] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                actions << (action->objectName().isEmpty() ? action->text() : action->objectName());
            }
            menu->close();
        }
    });
    look.start(0);
    QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
    test::waitUntil([&look] { return !look.isActive(); });
    return actions;
}

TEST(Accessibility, ShiftF10OpensTheContextMenuOfTheControlInEveryWindow) {
    EditorSession session;
    const test::EveryWindow every(session);
    TagsWindow& tags = *session.app().tagsWindow();
    tags.tagTable()->selectRow(0);
    const auto newArtifact =
        std::find_if(every.windows().begin(), every.windows().end(),
                     [](const test::EveryWindow::Shown& s) { return s.name == "new artifact"; });
    ASSERT_NE(newArtifact, every.windows().end());
    QLineEdit field;
    const std::unique_ptr<QMenu> fieldsMenu(field.createStandardContextMenu());
    const QString standardMenu = fieldsMenu->actions().back()->text(); // a field's own menu
    const struct {
        const char* what;
        QWidget* control;
        QString action; // one of the menu's
    } controls[] = {
        {"the list's filter", session.app().window()->findChild<QLineEdit*>("filterField"), standardMenu},
        {"the tags window's filter", tags.filterField(), standardMenu},
        {"a tag", tags.tagTable(), "actionShowArtifactsUsing"},
        {"a reference box", session.editorControl<QComboBox>("collection")->lineEdit(),
         "actionShowArtifactsUsing"},
        {"a field of the panel", session.panelControl<QLineEdit>("stone"), standardMenu},
        {"the new artifact's name", newArtifact->window->findChild<QLineEdit*>("newArtifactName"),
         standardMenu},
    };
    for (const auto& shown : controls) {
        ASSERT_NE(shown.control, nullptr) << shown.what;
        EXPECT_TRUE(menuOfShiftF10(shown.control).contains(shown.action)) << shown.what;
    }
}

TEST(Accessibility, TabGoesThroughTheEditorInTheOrderOfItsLayout) {
    EditorSession session;
    session.open(3);
    QWidget& window = session.editorWindow();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    session.editorControl<QComboBox>("collection")->setFocus();
    QStringList visited;
    for (int step = 0; step < 40; ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // A box's line edit stands for its box.
        QWidget* control = focus->parentWidget() != nullptr && qobject_cast<QComboBox*>(focus->parentWidget())
                               ? focus->parentWidget()
                               : focus;
        if (!visited.isEmpty() && visited.last() == control->objectName()) {
            break;
        }
        if (visited.contains(control->objectName())) {
            break; // round again
        }
        visited << control->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    const QStringList references = {"collection",         "monsterRestrictionTag",
                                    "monsterOverrideTag", "specialAbility",
                                    "projectile",         "initialCharges"};
    ASSERT_GE(visited.size(), references.size());
    EXPECT_EQ(visited.mid(0, references.size()), references) << visited.join(", ").toStdString();
    EXPECT_TRUE(visited.contains("saveChangesButton")) << visited.join(", ").toStdString();
    EXPECT_LT(visited.indexOf("effectModifiers"), visited.indexOf("saveChangesButton"));
}

TEST(Accessibility, AControlThatIsIgnoredLooksItAndSaysWhy) {
    EditorSession session;
    session.open(3);
    QLineEdit* last = session.editorControl<QLineEdit>("initialCharges_To");
    EXPECT_TRUE(last->isEnabled());
    EditorSession::retype(session.editorControl<QLineEdit>("initialCharges"), "0");
    EXPECT_FALSE(last->isEnabled()) << "ignored while there are no initial charges";
    EXPECT_TRUE(last->toolTip().contains("Initial charges is 0")) << last->toolTip().toStdString();
    EditorSession::retype(session.editorControl<QLineEdit>("initialCharges"), "2");
    EXPECT_TRUE(last->isEnabled());

    for (const char* inert : {"inventorySequence", "editOverrideAttackButton"}) {
        QWidget* control = session.editorControl<QWidget>(inert);
        EXPECT_FALSE(control->isEnabled()) << inert;
        EXPECT_FALSE(control->toolTip().isEmpty()) << inert;
        EXPECT_EQ(accessible(control).text(QAccessible::Description), control->toolTip()) << inert;
    }

    // The panel notes what OK would store for a typed modifier.
    session.editorControl<QPushButton>("effectModifiers")->click();
    QLineEdit* stone = session.panelControl<QLineEdit>("stone");
    auto* note = session.panelControl<QLabel>("stoneStoredAs");
    ASSERT_NE(note, nullptr);
    EditorSession::retype(stone, "1.5");
    EXPECT_EQ(note->text(), "stored as 1.498039");
    EditorSession::retype(stone, "1.2");
    EXPECT_EQ(note->text(), "") << "1.2 is stored as it reads";
    EditorSession::retype(stone, "x");
    EXPECT_EQ(note->text(), "not a number from 0 to 256");
}

} // namespace
} // namespace ae
