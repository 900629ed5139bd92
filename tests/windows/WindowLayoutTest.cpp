// The windows on a small screen: every window, dialog and prompt shows whole on an 800x600 screen and on a
// 1400x1000 one at a scale of 2; the editor window and the effect modifiers panel fit the room of an 800x600
// screen with every control in reach and their buttons always in sight; the panel's notes are never cut; bars
// that come and go leave the window's size as it was; remembered places are kept on the screen; the list
// window is as wide as the install's names ask and keeps the column widths that the user gave. In German,
// whose texts are longer, the same windows fit and cut no text.

#include "support/DemoRows.h"
#include "support/EditorSession.h"
#include "support/EveryWindow.h"
#include "support/RunProgram.h"
#include "support/TestSupport.h"
#include "support/UnexpectedPrompts.h"
#include "windows/common/EditorSettings.h"
#include "windows/common/ElidedLabel.h"
#include "windows/common/Translations.h"
#include "windows/list/ArtifactListModel.h"
#include "windows/tags/TagsWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ae {
namespace {

using test::EditorSession;

// The room that an 800x600 screen leaves a window inside its frame: the screen less a desktop panel of 32
// pixels, a title bar of 30 and borders of 4.
const QSize kSmallScreenRoom(800 - 2 * 4, 600 - 32 - 30 - 4);

// Whether every pixel of the widget is on the screen: inside its window and every parent's clip.
bool seenWhole(const QWidget& widget) {
    return widget.isVisible() && widget.visibleRegion().boundingRect() == widget.rect();
}

// Every control of the window that the user works with, inside its scroll area.
QList<QWidget*> controlsIn(const QScrollArea& area) {
    QList<QWidget*> controls;
    for (QWidget* child : area.widget()->findChildren<QWidget*>()) {
        if ((qobject_cast<QAbstractButton*>(child) != nullptr || qobject_cast<QComboBox*>(child) != nullptr ||
             (qobject_cast<QLineEdit*>(child) != nullptr &&
              qobject_cast<QComboBox*>(child->parent()) == nullptr)) &&
            child->isVisibleTo(area.window())) {
            controls << child;
        }
    }
    return controls;
}

// Each control can be scrolled to and is then seen whole; the buttons outside the area are seen all the time.
void expectEveryControlInReach(QWidget& window, const char* areaName, const QStringList& buttons) {
    auto* area = window.findChild<QScrollArea*>(QString::fromLatin1(areaName));
    ASSERT_NE(area, nullptr);
    const QList<QWidget*> controls = controlsIn(*area);
    EXPECT_GE(controls.size(), 9);
    for (QWidget* control : controls) {
        area->ensureWidgetVisible(control, 2, 2);
        EXPECT_TRUE(seenWhole(*control)) << control->objectName().toStdString();
        for (const QString& button : buttons) {
            EXPECT_TRUE(seenWhole(*window.findChild<QWidget*>(button)))
                << button.toStdString() << ", scrolled to " << control->objectName().toStdString();
        }
    }
}

// What keeps a window from showing whole on its screen, or nothing: its frame must lie inside the screen's
// room, and the window be at least as large as its layout needs, so that nothing in it is squeezed or cut.
std::string notWholeOnItsScreen(const QWidget& window) {
    const QRect room = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const auto text = [](const QRect& rect) {
        return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at " +
               std::to_string(rect.x()) + "," + std::to_string(rect.y());
    };
    if (!room.contains(frame)) {
        return "a frame of " + text(frame) + " on a screen of " + text(room);
    }
    const QSize least = window.minimumSizeHint();
    if (window.width() < least.width() || window.height() < least.height()) {
        return text(window.geometry()) + ", smaller than its layout's least size, " +
               std::to_string(least.width()) + "x" + std::to_string(least.height());
    }
    return {};
}

// On the test program's screen; the next test runs it again on the screens that it gives.
TEST(WindowLayout, EveryWindowDialogAndPromptShowsWholeOnItsScreen) {
    if (const QByteArray given = qgetenv("AE_TEST_SCREEN"); !given.isEmpty()) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        ASSERT_EQ(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()),
                  QString::fromLatin1(given))
            << "the screen that the run was given, in logical pixels";
    }
    EditorSession session;
    const test::EveryWindow every(session);
    for (const test::EveryWindow::Shown& shown : every.windows()) {
        EXPECT_EQ(notWholeOnItsScreen(*shown.window), "") << shown.name;
    }
    test::EveryWindow::eachPrompt(*session.app().window(), [](const test::EveryWindow::Shown& shown) {
        EXPECT_EQ(notWholeOnItsScreen(*shown.window), "") << shown.name;
    });
}

// The test above, each time in a run of the test program of its own whose offscreen screen is one of a small
// desktop's, or a large one's at a scale of 2 (QT_SCALE_FACTOR=2), where the tags window once stood 20 below
// the screen's lower edge.
TEST(WindowLayout, EveryWindowDialogAndPromptShowsWholeOnASmallScreenAndAtAScaleOfTwo) {
    const struct {
        int width;
        int height;
        const char* scale;
        const char* room; // in logical pixels
    } screens[] = {{800, 600, "1", "800x600"}, {1400, 1000, "2", "700x500"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(testing::Message()
                     << screen.width << "x" << screen.height << " at a scale of " << screen.scale);
        const test::TempDir dir;
        const std::filesystem::path layoutFile = dir / "screens.json";
        const std::string layout = "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " +
                                   std::to_string(screen.width) +
                                   ", \"height\": " + std::to_string(screen.height) + "}]}";
        test::writeFile(layoutFile, Bytes(layout.begin(), layout.end()));
        const std::pair<const char*, QByteArray> environment[] = {
            {"QT_QPA_PLATFORM",
             "offscreen:configfile=" + QFile::encodeName(QString::fromStdString(layoutFile.string()))},
            {"QT_SCALE_FACTOR", screen.scale},
            {"AE_TEST_SCREEN", screen.room}};
        std::vector<QByteArray> saved;
        for (const auto& [variable, value] : environment) {
            saved.push_back(qgetenv(variable));
            qputenv(variable, value);
        }
        const test::ProgramRun run =
            test::runProgram(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
                             {"--gtest_filter=WindowLayout.EveryWindowDialogAndPromptShowsWholeOnItsScreen"},
                             {}, std::chrono::seconds(60));
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i].isNull()) {
                qunsetenv(environment[i].first);
            } else {
                qputenv(environment[i].first, saved[i]);
            }
        }
        EXPECT_TRUE(run.exitCode == 0 && run.out.find("[  PASSED  ] 1 test.") != std::string::npos)
            << run.out;
    }
}

TEST(WindowLayout, TheEditorFitsASmallScreenWithEveryControlInReachAndItsButtonsInSight) {
    EditorSession session;
    session.open(test::kMossboundTome);
    QWidget& window = session.editorWindow();
    EXPECT_LE(window.minimumSizeHint().width(), kSmallScreenRoom.width());
    EXPECT_LE(window.minimumSizeHint().height(), kSmallScreenRoom.height());
    window.resize(kSmallScreenRoom);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(window.size(), kSmallScreenRoom);
    expectEveryControlInReach(window, "editorScrollArea",
                              {"saveChangesButton", "ignoreChangesButton", "effectModifiers"});

    // With the bytes view open too: on a screen that is too narrow for both side by side, it goes below.
    window.findChild<QAction*>(QStringLiteral("actionShowBytesView"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (window.screen()->availableGeometry().width() < 1200) {
        EXPECT_LE(window.minimumSizeHint().width(), kSmallScreenRoom.width());
        EXPECT_LE(window.minimumSizeHint().height(), kSmallScreenRoom.height());
    }
    EXPECT_TRUE(seenWhole(*window.findChild<QWidget*>(QStringLiteral("saveChangesButton"))));
}

TEST(WindowLayout, ThePanelFitsASmallScreenAndItsNotesAreNeverCutNorItsFieldsUneven) {
    EditorSession session;
    session.open(test::kMossboundTome);
    session.editorControl<QPushButton>("effectModifiers")->click();
    QWidget& panel = *session.panelWindow();
    EXPECT_LE(panel.minimumSizeHint().width(), kSmallScreenRoom.width());
    EXPECT_LE(panel.minimumSizeHint().height(), kSmallScreenRoom.height());
    expectEveryControlInReach(panel, "modifiersScrollArea", {"buttonBox"});

    // The longest notes: a text that is no number, and the longest value that a modifier is stored as.
    EditorSession::retype(session.panelControl<QLineEdit>("stone"), "300");
    EditorSession::retype(session.panelControl<QLineEdit>("fireDamage"), "0.004");
    EditorSession::retype(session.panelControl<QLineEdit>("gasDamage"), "1.5");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const struct {
        const char* note;
        const char* text;
    } notes[] = {{"stoneStoredAs", "not a number from 0 to 256"},
                 {"fireDamageStoredAs", "stored as 0.003921569"},
                 {"gasDamageStoredAs", "stored as 1.498039"}};
    for (const auto& expected : notes) {
        const QLabel* note = session.panelControl<QLabel>(expected.note);
        EXPECT_EQ(note->text(), expected.text);
        EXPECT_GE(note->contentsRect().width(), note->fontMetrics().horizontalAdvance(note->text()))
            << expected.note << " is cut";
    }
    const int width = session.panelControl<QLineEdit>("slashingDamage")->width();
    for (const char* field : {"stone", "fireDamage", "gasDamage", "confusion"}) {
        EXPECT_EQ(session.panelControl<QLineEdit>(field)->width(), width) << field;
    }
}

TEST(WindowLayout, BarsThatComeAndGoLeaveTheRememberedSizeAsItWas) {
    EditorSession session;
    session.open(test::kMossboundTome);
    QWidget& window = session.editorWindow();
    window.resize(kSmallScreenRoom);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize before = window.size();
    for (const char* bar : {"diskChangeBar", "diskNoticeLabel"}) {
        auto* shown = window.findChild<QWidget*>(QString::fromLatin1(bar));
        if (auto* label = qobject_cast<QLabel*>(shown)) {
            label->setText(QStringLiteral("The file changed on disk; the window shows it as it is now."));
        }
        shown->setVisible(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(window.size(), before) << bar << " shown";
        shown->setVisible(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    session.editor().ignoreChanges(); // closes the window, which remembers its place
    QMainWindow remembered;
    ASSERT_TRUE(EditorSettings::restoreGeometry(QStringLiteral("editor"), remembered));
    EXPECT_EQ(remembered.size(), before);
}

TEST(WindowLayout, ARememberedPlaceOffTheScreenIsMovedOntoIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        QMainWindow placed;
        placed.setGeometry(screen.right() - 200, screen.bottom() - 100, 600, screen.height() + 200);
        EditorSettings::saveGeometry(QStringLiteral("editor"), placed);
    }
    EditorSession session;
    session.open(test::kEmberLantern);
    const QRect shown = session.editorWindow().geometry();
    EXPECT_TRUE(screen.contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    EXPECT_EQ(shown.width(), 600);
}

// The texts of the window's labels, buttons and group titles that do not fit their room, one "name: text" a
// line. An elided label shortens its text on purpose, and a label that wraps needs only the height for its
// lines.
std::string cutTexts(const QWidget& window) {
    std::string cut;
    const auto note = [&](const QWidget& widget, const QString& text) {
        cut += (widget.objectName() + QStringLiteral(": ") + text).toStdString() + "\n";
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label != nullptr && qobject_cast<const ElidedLabel*>(widget) == nullptr &&
            !label->text().isEmpty()) {
            const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                                : label->width() >= label->minimumSizeHint().width();
            if (!fits) {
                note(*label, label->text());
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
                   button != nullptr && !button->text().isEmpty() &&
                   button->width() < button->sizeHint().width()) {
            note(*button, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget);
                   group != nullptr &&
                   group->width() < group->fontMetrics().horizontalAdvance(group->title())) {
            note(*group, group->title());
        }
    }
    return cut;
}

TEST(WindowLayout, InGermanTheEditorAndThePanelShowGermanTextsAndStillFitASmallScreen) {
    const Translations german{QLocale(QLocale::German, QLocale::Germany)};
    ASSERT_TRUE(german.foundOwn());
    EditorSession session;
    session.open(test::kMossboundTome);
    QWidget& window = session.editorWindow();
    window.resize(kSmallScreenRoom);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(window.size(), kSmallScreenRoom);
    session.editorControl<QPushButton>("effectModifiers")->click();
    QWidget& panel = *session.panelWindow();
    EditorSession::retype(session.panelControl<QLineEdit>("stone"), "%1"); // no number, and no placeholder
    EditorSession::retype(session.panelControl<QLineEdit>("fireDamage"), "0.004");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    // Each window with some of its texts in German: a button's, a group's, the panel's longest notes.
    const struct {
        QWidget& window;
        const char* areaName;
        QStringList buttons;
        std::vector<std::pair<const char*, const char*>> texts; // a control's name and its text
    } windows[] = {
        {window,
         "editorScrollArea",
         {"saveChangesButton", "ignoreChangesButton"},
         {{"saveChangesButton", "Speic&hern"},
          {"ignoreChangesButton", "Abbrechen"},
          {"inventoryGroup", "Inventar"}}},
        {panel,
         "modifiersScrollArea",
         {"buttonBox"},
         {{"stoneStoredAs", "keine Zahl von 0 bis 256"},
          {"fireDamageStoredAs", "gespeichert als 0.003921569"}}},
    };
    for (const auto& shown : windows) {
        SCOPED_TRACE(shown.areaName);
        for (const auto& [name, text] : shown.texts) {
            const QWidget* control = shown.window.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(control, nullptr) << name;
            const auto* label = qobject_cast<const QLabel*>(control);
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            const auto* group = qobject_cast<const QGroupBox*>(control);
            EXPECT_EQ(label != nullptr    ? label->text()
                      : button != nullptr ? button->text()
                                          : group->title(),
                      text);
        }
        EXPECT_LE(shown.window.minimumSizeHint().width(), kSmallScreenRoom.width());
        EXPECT_LE(shown.window.minimumSizeHint().height(), kSmallScreenRoom.height());
        expectEveryControlInReach(shown.window, shown.areaName, shown.buttons);
        EXPECT_EQ(cutTexts(shown.window), "") << "cut in German";
    }

    // The revert tells what it does in German, and the tags window's columns are as wide as their German
    // headings, and the users' as their German field labels.
    session.answers = {QMessageBox::Cancel};
    session.editorWindow().findChild<QAction*>("actionRevertToArchive")->trigger();
    ASSERT_EQ(session.questions.size(), 1u);
    EXPECT_TRUE(session.questions[0].details.startsWith("Verschiebt "))
        << session.questions[0].details.toStdString();
    session.app().showTags();
    TagsWindow& tags = *session.app().tagsWindow();
    tags.showKind(TagKind::Mons);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (int row = 0; row < tags.tagTable()->model()->rowCount() && tags.usersTable()->rowCount() == 0;
         ++row) {
        tags.tagTable()->selectRow(row);
    }
    ASSERT_GT(tags.usersTable()->rowCount(), 0);
    for (const QTableView* table : {tags.tagTable(), static_cast<QTableView*>(tags.usersTable())}) {
        const QHeaderView& header = *table->horizontalHeader();
        for (int column = 0; column < header.count(); ++column) {
            EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column))
                << table->objectName().toStdString() << " " << column;
            EXPECT_GE(header.sectionSize(column),
                      static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column))
                << table->objectName().toStdString() << " " << column;
        }
    }

    // A refused value is told in German too, with what was typed as it was typed.
    test::clickOk(panel);
    ASSERT_EQ(session.notices.size(), 1u);
    EXPECT_EQ(session.notices[0].text, "Jeder Modifikator muss eine Zahl von 0 bis 256 sein.");
    EXPECT_TRUE(session.notices[0].details.startsWith(
        "Stein: muss eine Zahl von 0 bis 256 sein, mit Ziffern und höchstens einem Punkt geschrieben, nicht "
        "\"%1\""))
        << session.notices[0].details.toStdString();
}

// The list window's first showing, with nothing remembered of its place or its columns.
std::unique_ptr<AppController> freshList(const test::InstallFixture& install, NotificationCenter& center) {
    QSettings settings(QStringLiteral("artifact-editor"), QStringLiteral("artifact-editor"));
    settings.remove(QStringLiteral("windows/list"));
    auto app = std::make_unique<AppController>(install.globals(), center, test::unexpectedPrompts());
    app->showWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return app;
}

TEST(WindowLayout, TheListIsWideEnoughForTheLongestNamesAndKeepsItsColumnWidths) {
    demo::InstallModel model = demo::demoModel();
    const std::string longName = "Wyrmward Helm of the Warden WWW"; // 31 characters, of the widest letters
    model.looseFiles.push_back(
        {"local/artifacts/" + longName, test::looseFile(TagKind::Arti, longName, TagId::fromText("wwww"))});
    const test::InstallFixture install(model);
    NotificationCenter center;
    std::unique_ptr<AppController> app = freshList(install, center);
    auto* table = app->window()->findChild<QTableView*>(QStringLiteral("tableView"));
    const QAbstractItemModel& rows = *table->model();
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex name = rows.index(row, ArtifactListModel::NameColumn);
        const QFontMetrics metrics(name.data(Qt::FontRole).value<QFont>());
        EXPECT_LT(metrics.horizontalAdvance(name.data().toString()),
                  table->horizontalHeader()->sectionSize(ArtifactListModel::NameColumn))
            << name.data().toString().toStdString();
    }
    EXPECT_TRUE(app->window()->screen()->availableGeometry().contains(app->window()->geometry()));
    // The filter's placeholder shows whole beside the field's clear button, in English and in German.
    auto* filter = app->window()->findChild<QLineEdit*>(QStringLiteral("filterField"));
    const auto expectPlaceholderWhole = [&] {
        const int room = filter->contentsRect().width() - filter->height(); // the clear button's square
        EXPECT_LT(filter->fontMetrics().horizontalAdvance(filter->placeholderText()), room)
            << filter->placeholderText().toStdString();
    };
    expectPlaceholderWhole();
    {
        const Translations german{QLocale(QLocale::German, QLocale::Germany)};
        NotificationCenter germanCenter;
        const std::unique_ptr<AppController> germanList = freshList(install, germanCenter);
        filter = germanList->window()->findChild<QLineEdit*>(QStringLiteral("filterField"));
        EXPECT_TRUE(filter->placeholderText().startsWith("Ein Name"))
            << filter->placeholderText().toStdString();
        expectPlaceholderWhole();
    }

    // A column that the user widened is as wide in the next run.
    const int widened = table->horizontalHeader()->sectionSize(ArtifactListModel::SourceColumn) + 30;
    table->horizontalHeader()->resizeSection(ArtifactListModel::SourceColumn, widened);
    app->quit();
    app.reset();
    app = std::make_unique<AppController>(install.globals(), center, test::unexpectedPrompts());
    table = app->window()->findChild<QTableView*>(QStringLiteral("tableView"));
    EXPECT_EQ(table->horizontalHeader()->sectionSize(ArtifactListModel::SourceColumn), widened);
}

} // namespace
} // namespace ae
