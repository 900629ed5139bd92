// The windows as a screen reader and the keyboard meet them: every control has a name of its own, read
// through Qt's accessibility interfaces, and Tab goes through the controls in the order of the layout.

#include "support/EditorSession.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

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
