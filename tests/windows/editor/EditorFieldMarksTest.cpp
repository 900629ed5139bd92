// A value that a save would refuse is marked as the user leaves its field, not first at Save: the editor's
// reference boxes and numbers, and the effect modifiers panel, which also marks a value that it would store
// as another. The reason is the mark's tooltip and the field's accessible description, in the user's
// language; the mark follows the text at once and goes as soon as the text is fixed.

#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "windows/common/FieldMark.h"
#include "windows/common/Translations.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace ae {
namespace {

using test::EditorSession;
using Kind = FieldMark::Kind;

enum class Where { Editor, Panel };

QLineEdit* lineOf(EditorSession& session, Where where, const char* name) {
    QWidget& window = where == Where::Editor ? session.editorWindow() : *session.panelWindow();
    QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* box = qobject_cast<QComboBox*>(control); box != nullptr) {
        return box->lineEdit();
    }
    return qobject_cast<QLineEdit*>(control);
}

// Types `text` into a field as a user does, and, when `leave`, tabs out of it.
void type(QLineEdit& line, const QString& text, bool leave) {
    EditorSession::retype(&line, text);
    if (leave) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), &line);
    }
}

// What the user meets of a field's mark: its icon, and the reason on the field and on the icon.
struct SeenMark {
    Kind kind;
    QString reason;
};
std::optional<SeenMark> seenMark(QLineEdit& line) {
    const auto* mark = line.findChild<FieldMark*>();
    const auto* icon = line.findChild<QAction*>(QStringLiteral("fieldMark"));
    if (mark == nullptr || icon == nullptr || !icon->isVisible()) {
        EXPECT_TRUE(mark == nullptr || !mark->isShown());
        return std::nullopt;
    }
    EXPECT_EQ(icon->toolTip(), mark->reason());
    EXPECT_EQ(line.accessibleDescription(), mark->reason());
    QWidget* control = qobject_cast<QComboBox*>(line.parentWidget()) ? line.parentWidget() : &line;
    EXPECT_EQ(control->toolTip(), mark->reason());
    EXPECT_EQ(control->accessibleDescription(), mark->reason());
    return SeenMark{*mark->kind(), mark->reason()};
}

TEST(EditorFieldMarks, LeavingAFieldMarksWhatASaveWouldRefuseAndFixingItClearsTheMarkAtOnce) {
    struct Case {
        Where where;
        const char* typedInto;
        const char* text;
        const char* marked; // the field that shows the mark
        std::optional<Kind> kind;
        const char* english;
        const char* german;
        const char* fix; // typed into the same field: the mark goes without leaving it
    };
    const Case cases[] = {
        {Where::Editor, "monsterOverrideTag", "pallid w", "monsterOverrideTag", Kind::Refused,
         "\"pallid w\" fits 3 monsters (Pallid Warden, Pallid Wisp, Pallid Wretch); choose one from its list",
         "\"pallid w\" passt auf 3 Tags (Monster): Pallid Warden, Pallid Wisp, Pallid Wretch; wählen Sie "
         "einen Eintrag aus der Liste",
         "No Tag"},
        {Where::Editor, "collection", "cedar keep", "collection", std::nullopt, "", "", ""},
        // Mossbound Tome has 4 charges to 9: a first charge above the last marks the last.
        {Where::Editor, "initialCharges", "20", "initialCharges_To", Kind::Refused,
         "must be at least 20, the first charge, not \"9\"",
         "muss mindestens 20 sein, die erste Ladung, nicht \"9\"", "4"},
        {Where::Editor, "initialCharges", "70000", "initialCharges", Kind::Refused,
         "must be at most 65535 charges, not \"70000\"",
         "darf höchstens 65535 Ladungen betragen, nicht \"70000\"", "4"},
        {Where::Editor, "initialCharges_To", "70000", "initialCharges_To", Kind::Refused,
         "must be at most 65538, for a range from 4 holds at most 65535 charges, not \"70000\"",
         "darf höchstens 65538 sein, denn ein Bereich ab 4 umfasst höchstens 65535 Ladungen, nicht \"70000\"",
         "9"},
        {Where::Editor, "vanishesAfterTimePeriod_Seconds", "1,5", "vanishesAfterTimePeriod_Seconds",
         Kind::Refused, "must be a whole number of seconds from 0 to 65535, not \"1,5\"",
         "muss eine ganze Zahl von 0 bis 65535 Sekunden sein, nicht \"1,5\"", "90"},
        {Where::Editor, "initialCharges", "7", "initialCharges", std::nullopt, "", "", ""},
        {Where::Panel, "stone", "1,5", "stone", Kind::Refused,
         "must be written with a point: 1.5, not \"1,5\"",
         "muss mit einem Punkt geschrieben werden: 1.5, nicht \"1,5\"", "2"},
        {Where::Panel, "stone", "300", "stone", Kind::Refused, "must be at most 256, not \"300\"",
         "darf höchstens 256 sein, nicht \"300\"", "2"},
        {Where::Panel, "stone", "1.5", "stone", Kind::Note, "stored as 1.498039", "gespeichert als 1.498039",
         "2"},
        {Where::Panel, "stone", "2", "stone", std::nullopt, "", "", ""},
    };
    for (const bool inGerman : {false, true}) {
        SCOPED_TRACE(inGerman ? "German" : "English");
        const std::optional<Translations> german =
            inGerman ? std::optional<Translations>(std::in_place, QLocale(QLocale::German, QLocale::Germany))
                     : std::nullopt;
        EditorSession session;
        session.open(test::kMossboundTome);
        session.editorWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&session.editorWindow()));
        for (const Case& c : cases) { // the editor's, then the panel's
            SCOPED_TRACE(std::string(c.typedInto) + " \"" + c.text + "\"");
            if (c.where == Where::Panel && session.panelWindow() == nullptr) {
                session.editorControl<QPushButton>("effectModifiers")->click();
                QWidget* panel = session.panelWindow();
                ASSERT_TRUE(test::waitUntil([panel] { return QApplication::activeWindow() == panel; }));
            }
            QLineEdit& typedInto = *lineOf(session, c.where, c.typedInto);
            QLineEdit& marked = *lineOf(session, c.where, c.marked);
            type(typedInto, QString::fromUtf8(c.text), false);
            EXPECT_FALSE(seenMark(marked)) << "a mark while the user is still typing";
            QTest::keyClick(&typedInto, Qt::Key_Tab);
            const std::optional<SeenMark> seen = seenMark(marked);
            ASSERT_EQ(seen.has_value(), c.kind.has_value());
            if (!seen) {
                continue;
            }
            EXPECT_EQ(seen->kind, *c.kind);
            EXPECT_EQ(seen->reason.toStdString(), inGerman ? c.german : c.english);
            type(typedInto, QString::fromUtf8(c.fix), false);
            EXPECT_FALSE(seenMark(marked)) << "still marked after the fix";
            QTest::keyClick(&typedInto, Qt::Key_Tab);
            EXPECT_FALSE(seenMark(marked));
        }
    }
}

// Save marks what it refuses, also in a field that the user has not left, and still names it; the history and
// the next artifact take the marks along with the values.
TEST(EditorFieldMarks, ARefusedSaveMarksItsFieldsAndUndoOrAnotherArtifactClearsThem) {
    EditorSession session;
    session.open(test::kMossboundTome);
    QWidget& window = session.editorWindow();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit& seconds = *session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds");
    type(seconds, "2 min", false);
    QTest::keyClick(&seconds, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(session.notices.size(), 1u);
    const QString reason = "must be a whole number of seconds from 0 to 65535, not \"2 min\"";
    EXPECT_EQ(session.notices[0].details, "Vanish time in seconds: " + reason);
    EXPECT_TRUE(window.isVisible());
    const std::optional<SeenMark> marked = seenMark(seconds);
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->reason, reason);

    QTest::keyClick(&seconds, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seconds.text(), "90");
    EXPECT_FALSE(seenMark(seconds)) << "the value as loaded is taken";
    EXPECT_EQ(seconds.toolTip(), "The time after which the artifact vanishes")
        << "the field's own tooltip again";

    type(seconds, "2 min", true);
    ASSERT_TRUE(seenMark(seconds));
    session.answers = {QMessageBox::Discard};
    session.open(test::kEmberLantern);
    EXPECT_FALSE(seenMark(seconds));
}

} // namespace
} // namespace ae
