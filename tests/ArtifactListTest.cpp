/*
 * Drives the artifact list window through an AppController and checks what its table, filter
 * field, status bar and editor show. The fixture adds its own observer to the NotificationCenter
 * that the controller uses, so a test can see what an open posts as well as what the editor made
 * of it. Two row numberings meet here: name() and doubleClick() take rows as the table shows them,
 * while list(), face() and HeaderArray's row count catalogue rows, and the two agree only while
 * the filter hides nothing. The tests reach widgets by object name, so renaming one in the window
 * breaks them.
 */
#include "support/DemoFixture.h"
#include "support/EditorSession.h"
#include "support/TestSupport.h"
#include "windows/AppController.h"
#include "windows/ElidedLabel.h"
#include "windows/WindowNotifications.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ae {
namespace {

// The list window on an install, with a second observer of "KAVWindowOpened" that records each headerArray.
class ArtifactListTest : public testing::Test {
protected:
    // The members, app included, are already built when this body runs, so the observer joins a
    // center that the controller has been given before.
    explicit ArtifactListTest(const demo::InstallModel& model = demo::demoModel()) : install(model) {
        center.addObserver(
            this,
            [this](const Notification& notification) {
                // Each post is kept, so tests can check the number of opens as well as the row and
                // entry of each.
                opened.push_back(notification.objectForKey<HeaderArray>("headerArray"));
            },
            "KAVWindowOpened");
    }

    QTableView* table() const { return app->window()->findChild<QTableView*>("tableView"); }
    // The cast is unchecked: it relies on the table showing its rows through a
    // QSortFilterProxyModel. Rows of the model returned here do not move when the filter changes.
    QAbstractItemModel* list() const {
        return static_cast<QSortFilterProxyModel*>(table()->model())->sourceModel();
    }
    QString name(int row) const { return table()->model()->index(row, 0).data().toString(); }
    QFont face(int row) const { return list()->index(row, 0).data(Qt::FontRole).value<QFont>(); }
    // windowTitle() returns the text with Qt's "[*]" placeholder for unsaved changes still in it,
    // so it is taken out before comparing. Call this only once an editor exists.
    QString titleOfEditor() const { return app->editor()->window()->windowTitle().remove("[*]"); }

    // Scrolling comes first because visualRect gives viewport coordinates, and a row that is
    // scrolled out of view has its centre outside the viewport, where a click would miss it.
    void doubleClick(int row) {
        const QModelIndex index = table()->model()->index(row, 0);
        table()->scrollTo(index);
        const QPoint centre = table()->visualRect(index).center();
        // A double click as a mouse makes it: the first press selects the row, then comes the double click.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, centre);
    }

    // The order of declaration matters: app is built from install and center, and is destroyed
    // before both of them.
    test::InstallFixture install;
    NotificationCenter center;
    std::unique_ptr<AppController> app = std::make_unique<AppController>(install.globals(), center);
    std::vector<HeaderArray> opened;
};

// Rows 3 and 31 are the entries from loose files, so they alone are in the regular face. Size and
// family must be the same in every row, which leaves the weight as the only sign of where an entry
// comes from.
TEST_F(ArtifactListTest, ListsEveryArtifactWithLooseEntriesInTheRegularFace) {
    ASSERT_EQ(table()->model()->rowCount(), 32);
    EXPECT_EQ(name(31), "Lantern of Small Hours");
    EXPECT_TRUE(name(3).endsWith(" (revised)")) << name(3).toStdString();
    for (int row = 0; row < 32; ++row) {
        EXPECT_EQ(face(row).bold(), row != 3 && row != 31) << row;
        EXPECT_EQ(face(row).pointSizeF(), 11.0) << row;
        EXPECT_EQ(face(row).family(), face(0).family()) << row;
    }
    EXPECT_EQ(table()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    const QString archiveTip = list()->index(0, 0).data(Qt::ToolTipRole).toString();
    const QString looseTip = list()->index(31, 0).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(archiveTip.startsWith(
        QStringLiteral("TagId %1, from the archive \"small install\"\n")
            .arg(QString::fromLatin1(install.readCatalogue().artiDataAtIndex(0).tagId.chars()))))
        << archiveTip.toStdString();
    EXPECT_TRUE(looseTip.startsWith("TagId anew, from the loose file local/artifacts/Lantern of Small Hours\n"));
    EXPECT_TRUE(looseTip.contains("Bold: an artifact of the archive")) << "the tooltip says what the faces mean";
}

// Names as the catalogue holds them: bytes of ISO 8859-1, "No Tag" by the catalogue's rule, and the face
// decided by where the entry comes from, never by its position field alone.
class ArtifactNamesTest : public ArtifactListTest {
protected:
    // Static, because it runs to supply the base class's constructor argument, before any part of
    // the fixture exists.
    static demo::InstallModel model() {
        demo::InstallModel model = test::archivesOnlyModel();
        std::vector<demo::ArchiveTag>& artifacts = model.tags(TagKind::Arti);
        // The literal is split after \xE9 because a hex escape takes in every hex digit that
        // follows, and the next letter, e, is one. The E of Eclipse below needs the same split.
        artifacts[0].name = "\xC9p\xE9"
                            "e d'\xC2me";
        artifacts[1].name = std::string("\xFF\xFF\xFF\xFF"
                                        "Eclipse");
        artifacts[2].positionField = 0xFFFFFFFFu;
        return model;
    }
    ArtifactNamesTest() : ArtifactListTest(model()) {}
};

TEST_F(ArtifactNamesTest, ShowsNamesAsTheCatalogueReadsThem) {
    EXPECT_EQ(name(0), QString::fromUtf8("Épée d'Âme"));
    EXPECT_EQ(name(1), "No Tag");
    EXPECT_TRUE(face(2).bold());
}

// The testers stay attached to both models and recheck them at each change they signal; in Fatal
// mode a broken contract ends the program instead of being logged.
TEST_F(ArtifactListTest, TheModelsKeepTheirContractsThroughFilteringAndRereading) {
    QAbstractItemModelTester listTester(list(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester filterTester(table()->model(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* filterField = app->window()->findChild<QLineEdit*>("filterField");

    QTest::keyClicks(filterField, "LANTERN");
    // With no rows left, the loop below would pass without checking a single name.
    ASSERT_GT(table()->model()->rowCount(), 0);
    EXPECT_LT(table()->model()->rowCount(), 32);
    for (int row = 0; row < table()->model()->rowCount(); ++row) {
        EXPECT_TRUE(name(row).contains("lantern", Qt::CaseInsensitive)) << name(row).toStdString();
    }
    // Posted while the filter still hides rows, so the list is reread under an active filter;
    // clearing the field must then bring back all 32 rows.
    center.postNotificationName("KAVWindowClosed", nullptr);
    filterField->clear();
    EXPECT_EQ(table()->model()->rowCount(), 32);
}

TEST_F(ArtifactListTest, WithoutASelectedRowOpenTagDoesNothing) {
    app->OpenTag();
    EXPECT_EQ(app->editor(), nullptr);
    EXPECT_TRUE(opened.empty());
}

// Covers both kinds of open: the first makes the editor and the second, on row 31, must give the
// same pointer. Each double click must add exactly one post, although the view receives a press
// before it.
TEST_F(ArtifactListTest, ADoubleClickOpensTheRowInOneEditorThatLaterOpensReuse) {
    app->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->window()));
    const Tags catalogue = install.readCatalogue();

    doubleClick(5);
    ArtiController* const editor = app->editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].row, 5);
    EXPECT_EQ(opened[0].entry.tagId, catalogue.artiDataAtIndex(5).tagId);
    // The editor's handler, registered while showWindow built its window, got the first post.
    EXPECT_EQ(titleOfEditor(),
              QStringLiteral("%1 (%2)").arg(name(5), QString::fromLatin1(opened[0].entry.tagId.chars())));
    EXPECT_TRUE(editor->window()->isVisible());

    doubleClick(31);
    EXPECT_EQ(app->editor(), editor);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].row, 31);
    EXPECT_TRUE(opened[1].entry.isLocal());
    EXPECT_EQ(titleOfEditor(), "Lantern of Small Hours (anew)");
    EXPECT_EQ(center.observerCount("KAVWindowOpened"), 2); // this test's and the editor's, once
}

// The name of row 31 does not contain "anew"; its TagId does, so the filter must look at that too.
// The match is shown as row 0, and OpenTag has to turn that into catalogue row 31 before it posts.
TEST_F(ArtifactListTest, AFilteredRowOpensWithItsCatalogueRow) {
    QTest::keyClicks(app->window()->findChild<QLineEdit*>("filterField"), "anew");
    ASSERT_EQ(table()->model()->rowCount(), 1);
    table()->selectRow(0);
    app->OpenTag();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].row, 31);
    EXPECT_EQ(opened[0].entry.path(), (install / "local/artifacts/Lantern of Small Hours").string());
}

TEST_F(ArtifactListTest, TheListFollowsALooseFileThatAnotherProgramWrites) {
    table()->selectRow(0);
    ASSERT_TRUE(face(0).bold());
    // Writing the loose file with row 0's own TagId makes it take that row's place instead of
    // adding a 33rd row. The selection must survive the change.
    const TagId id = install.readCatalogue().artiDataAtIndex(0).tagId;
    test::writeFile(install / "local/artifacts/Saved Relic",
                    test::looseFile(TagKind::Arti, "Saved Relic", id));

    EXPECT_TRUE(test::waitUntil([&] { return name(0) == "Saved Relic"; }));
    EXPECT_EQ(table()->model()->rowCount(), 32);
    EXPECT_EQ(name(0), "Saved Relic");
    EXPECT_FALSE(face(0).bold());
    EXPECT_EQ(table()->selectionModel()->selectedRows(), QModelIndexList{table()->model()->index(0, 0)});
}

TEST_F(ArtifactListTest, TheStatusBarNamesTheFilesThatTheCatalogueSkipped) {
    for (const char* stub : {"Stub A", "Stub B", "Stub C"}) {
        test::writeFile(install / (std::string("local/artifacts/") + stub), Bytes(10, 0x41));
    }
    const auto* status = app->window()->findChild<ElidedLabel*>("catalogueStatus");
    // The list may be reread between two of the writes, when only one or two stubs exist, so the
    // wait is for the full count of three. The label spells out two problems and counts the rest,
    // and the tooltip names the third.
    EXPECT_TRUE(test::waitUntil([&] { return status->fullText().contains("3 problems"); }));
    EXPECT_EQ(status->fullText(),
              "32 artifacts. 3 problems reading the install: local/artifacts/Stub A: skipped "
              "(shorter than the 44 bytes of a tag header: 10 bytes); local/artifacts/Stub B: "
              "skipped (shorter than the 44 bytes of a tag header: 10 bytes); and 1 more");
    EXPECT_TRUE(status->toolTip().contains("local/artifacts/Stub C: skipped"))
        << status->toolTip().toStdString();
}

TEST_F(ArtifactListTest, OpeningAnotherInstallDropsTheEditor) {
    table()->selectRow(0);
    app->OpenTag();
    ASSERT_NE(app->editor(), nullptr);
    test::TempDir empty;
    // Capturing starts before openInstall, because the message is logged while that call drops the
    // editor.
    test::LogCapture log;

    app->openInstall(Globals::fromInstallRoot(empty.str()));
    EXPECT_EQ(app->editor(), nullptr);
    EXPECT_TRUE(log.contains("Unregistering Notifications"));
    EXPECT_EQ(center.observerCount("KAVWindowOpened"), 1); // only this test's
    EXPECT_EQ(table()->model()->rowCount(), 0);
    EXPECT_EQ(app->window()->windowTitle(), QString::fromStdString(empty.str()));
    const auto* placeholder = app->window()->findChild<QLabel*>("placeholderLabel");
    // This test never shows the main window, so isVisible() would be false whatever the
    // placeholder's state. isVisibleTo asks whether it would show if the window did.
    EXPECT_TRUE(placeholder->isVisibleTo(app->window()));
    EXPECT_TRUE(placeholder->text().contains("Open Install Folder")) << placeholder->text().toStdString();

    app->openInstall(install.globals());
    EXPECT_EQ(table()->model()->rowCount(), 32);
    EXPECT_FALSE(placeholder->isVisibleTo(app->window()));

    // The editor made anew reads the catalogue of the install that is open now.
    const test::InstallFixture other(test::archivesOnlyModel());
    ASSERT_TRUE(app->openInstall(other.globals()));
    table()->selectRow(0);
    app->OpenTag();
    ASSERT_NE(app->editor(), nullptr);
    EXPECT_EQ(app->editor()->tagHeaders().globals().ROOT(), other.globals().ROOT());
    EXPECT_EQ(app->editor()->tagHeaders().monsHeaderLength(), 148); // without the demo's loose monster
}

TEST_F(ArtifactListTest, TearingDownLogsAndUnregisters) {
    test::LogCapture log;
    // Destroying the controller by hand leaves center alive to be asked for its observers. The
    // fixture's helpers go through app and must not be called after this.
    app.reset();
    EXPECT_TRUE(log.contains("Deallocating Stuff"));
    EXPECT_EQ(center.observerCount("KAVWindowClosed"), 0);
}

} // namespace
} // namespace ae
