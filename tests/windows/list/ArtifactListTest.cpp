/*
 * Drives the artifact list window through its AppController against installs laid out on disk, and
 * checks rows, faces, tooltips, status text, menus and the editor that opens from a row. Both
 * fixtures observe "KAVWindowOpened" and keep each posted HeaderArray, so a test can compare what
 * was opened with the row it used. Changes of the catalogue are made by writing or removing loose
 * files; the list takes them in later, so the tests poll for a result before they compare details.
 * A row number means a place in the proxy model that the table shows or a place in the source
 * model behind it, and the two part ways once a filter or sort is active.
 */
#include "session/WindowNotifications.h"
#include "support/DemoFixture.h"
#include "support/EditorSession.h"
#include "support/TestSupport.h"
#include "support/UnexpectedPrompts.h"
#include "windows/common/ElidedLabel.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/Translations.h"
#include "windows/list/AppController.h"
#include "windows/list/ArtifactListModel.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace ae {
namespace {

// The list window on an install, with a second observer of "KAVWindowOpened" that records each headerArray.
class ArtifactListTest : public testing::Test {
protected:
    // The controller is built by its member initializer, before this body runs, so this observer
    // joins a center that the controller already uses. The editor does not exist yet at this
    // point, which puts its own registration after this one.
    explicit ArtifactListTest(const demo::InstallModel& model = demo::demoModel()) : install(model) {
        center.addObserver(
            this,
            [this](const Notification& notification) {
                opened.push_back(notification.objectForKey<HeaderArray>("headerArray"));
            },
            "KAVWindowOpened");
    }

    QTableView* table() const { return app->window()->findChild<QTableView*>("tableView"); }
    // Steps past the proxy to the model that holds the rows in catalogue order. The static_cast
    // relies on the table's model being a QSortFilterProxyModel.
    QAbstractItemModel* list() const {
        return static_cast<QSortFilterProxyModel*>(table()->model())->sourceModel();
    }
    // Reads through the proxy, while face() below reads the source model. The same row number
    // names the same artifact in both just as long as nothing is filtered out or sorted
    // differently.
    QString name(int row) const { return table()->model()->index(row, 0).data().toString(); }
    QFont face(int row) const { return list()->index(row, 0).data(Qt::FontRole).value<QFont>(); }
    // Qt keeps the "[*]" marker for unsaved changes in the stored title, so it is taken out before
    // a comparison. An editor must have been opened first, as app->editor() is null until then.
    QString titleOfEditor() const { return app->editor()->window()->windowTitle().remove("[*]"); }

    void doubleClick(int row) {
        // The row is scrolled into view before its rectangle is taken: visualRect gives viewport
        // coordinates, and a click for a late row such as 31 could otherwise land outside the
        // viewport.
        const QModelIndex index = table()->model()->index(row, 0);
        table()->scrollTo(index);
        const QPoint centre = table()->visualRect(index).center();
        // A double click as a mouse makes it: the first press selects the row, then comes the double click.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, centre);
    }

    test::InstallFixture install;
    NotificationCenter center;
    // Declared after install and center because its initializer uses both; members are built in
    // the order of their declaration. Destruction runs the other way, so the controller goes
    // before the center it is registered with.
    std::unique_ptr<AppController> app =
        std::make_unique<AppController>(install.globals(), center, test::unexpectedPrompts());
    std::vector<HeaderArray> opened;
};

// Rows 3 and 31 are the two that come from loose files: 3 replaces an archive artifact and 31 is
// added behind the archive's own. The other thirty are expected in bold, and size and family must
// be the same for both kinds.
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
    EXPECT_TRUE(
        looseTip.startsWith("TagId anew, from the loose file local/artifacts/Lantern of Small Hours\n"));
    EXPECT_TRUE(looseTip.contains("Bold: an artifact of the archive"))
        << "the tooltip says what the faces mean";
}

// Names as the catalogue holds them: bytes of ISO 8859-1, "No Tag" by the catalogue's rule, and the face
// decided by where the entry comes from, never by its position field alone.
class ArtifactNamesTest : public ArtifactListTest {
protected:
    // Static because it runs to make the argument of the base class constructor, when no part of
    // this object exists yet.
    static demo::InstallModel model() {
        demo::InstallModel model = test::archivesOnlyModel();
        // Bound by reference, so the edits below change the model that is returned and not a copy
        // of its tags.
        std::vector<demo::ArchiveTag>& artifacts = model.tags(TagKind::Arti);
        // The literal is split after \xE9 because a hex escape takes in every hex digit that
        // follows, and the next letter, e, is one. The same holds for the E of "Eclipse" after
        // \xFF below.
        artifacts[0].name = "\xC9p\xE9"
                            "e d'\xC2me";
        artifacts[1].name = std::string("\xFF\xFF\xFF\xFF"
                                        "Eclipse");
        // The entry still lies in the archive, so its face has to stay bold whatever this field
        // holds.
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

// The two testers stay attached to the source model and the proxy for the whole test, and abort it
// at the first signal or index that breaks the model contract.
TEST_F(ArtifactListTest, TheModelsKeepTheirContractsThroughFilteringAndRereading) {
    QAbstractItemModelTester listTester(list(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester filterTester(table()->model(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* filterField = app->window()->findChild<QLineEdit*>("filterField");

    QTest::keyClicks(filterField, "LANTERN");
    // Without a row here the loop below would pass without checking anything; the upper bound
    // shows that the filter did hide rows.
    ASSERT_GT(table()->model()->rowCount(), 0);
    EXPECT_LT(table()->model()->rowCount(), 32);
    for (int row = 0; row < table()->model()->rowCount(); ++row) {
        EXPECT_TRUE(name(row).contains("lantern", Qt::CaseInsensitive)) << name(row).toStdString();
    }
    // Posted while the filter still hides rows, so that whatever the controller does on it runs
    // with a narrowed proxy under both testers. Clearing the filter must then bring back all 32
    // rows.
    center.postNotificationName("KAVWindowClosed", nullptr);
    filterField->clear();
    EXPECT_EQ(table()->model()->rowCount(), 32);
}

// Covers both effects of an open: no editor is created and no notification is posted.
TEST_F(ArtifactListTest, WithoutASelectedRowOpenTagDoesNothing) {
    app->OpenTag();
    EXPECT_EQ(app->editor(), nullptr);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ArtifactListTest, ADoubleClickOpensTheRowInOneEditorThatLaterOpensReuse) {
    // The double clicks below need real geometry, so the window is shown and waited for before any
    // rectangle is taken from the table.
    app->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->window()));
    const Tags catalogue = install.readCatalogue();

    doubleClick(5);
    // Kept to compare with the editor after the second open: an equal pointer means that the
    // window was reused and not built again.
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
    // An editor that registered itself again on each open would bring this to 3 after the two
    // double clicks.
    EXPECT_EQ(center.observerCount("KAVWindowOpened"), 2); // this test's and the editor's, once
}

TEST_F(ArtifactListTest, AFilteredRowOpensWithItsCatalogueRow) {
    // "anew" is the TagId of the lantern and no part of its name, so the filter has to look beyond
    // the name column. The match is row 0 of the proxy but row 31 of the catalogue, and the
    // notification must carry the latter.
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
    // The new file takes the TagId of archive artifact 0, so it replaces that row and adds none:
    // the count stays 32 while the name and the face change.
    const TagId id = install.readCatalogue().artiDataAtIndex(0).tagId;
    test::writeFile(install / "local/artifacts/Saved Relic",
                    test::looseFile(TagKind::Arti, "Saved Relic", id));

    EXPECT_TRUE(test::waitUntil([&] { return name(0) == "Saved Relic"; }));
    EXPECT_EQ(table()->model()->rowCount(), 32);
    EXPECT_EQ(name(0), "Saved Relic");
    EXPECT_FALSE(face(0).bold());
    // The selection made before the write must survive the update, still on the same row.
    EXPECT_EQ(table()->selectionModel()->selectedRows(), QModelIndexList{table()->model()->index(0, 0)});
}

TEST_F(ArtifactListTest, TheStatusBarNamesTheFilesThatTheCatalogueSkipped) {
    // Ten bytes cannot hold the 44-byte tag header, so each stub counts as a problem and adds no
    // artifact: the total stays 32.
    for (const char* stub : {"Stub A", "Stub B", "Stub C"}) {
        test::writeFile(install / (std::string("local/artifacts/") + stub), Bytes(10, 0x41));
    }
    const auto* status = app->window()->findChild<ElidedLabel*>("catalogueStatus");
    // The three files may be noticed in separate reads, so the wait is for the final count and not
    // for the first change of the text. With 3 problems the label spells out two and sums up the
    // rest as "1 more"; the tooltip has to name the third.
    EXPECT_TRUE(test::waitUntil([&] { return status->fullText().contains("3 problems"); }));
    EXPECT_EQ(status->fullText(),
              "32 artifacts. 3 problems reading the install: local/artifacts/Stub A: skipped "
              "(shorter than the 44 bytes of a tag header: 10 bytes); local/artifacts/Stub B: "
              "skipped (shorter than the 44 bytes of a tag header: 10 bytes); and 1 more");
    EXPECT_TRUE(status->toolTip().contains("local/artifacts/Stub C: skipped"))
        << status->toolTip().toStdString();

    // In German, with the numbers and the paths as they are.
    const Translations german{QLocale(QLocale::German, QLocale::Germany)};
    // The install is read again after the German translations are in place, and the tooltip is
    // compared after that read.
    ASSERT_TRUE(test::readInstallAgain(app->liveCatalogue()));
    EXPECT_TRUE(status->toolTip().contains(
        "local/artifacts/Stub C: übersprungen (kürzer als die 44 Bytes eines Tag-Kopfs: 10 Bytes)"))
        << status->toolTip().toStdString();
}

// The list window is not shown in this test; rows are selected and opened through the model and
// the controller alone.
TEST_F(ArtifactListTest, OpeningAnotherInstallDropsTheEditor) {
    table()->selectRow(0);
    app->OpenTag();
    ASSERT_NE(app->editor(), nullptr);
    test::TempDir empty;
    test::LogCapture log;

    // An empty folder opens successfully as an install with no rows. Opening it must also drop the
    // editor, whose observer has to leave the center, or a later post would reach an object that
    // is gone.
    ASSERT_TRUE(test::openInstallAndWait(*app, Globals::fromInstallRoot(empty.str())));
    EXPECT_EQ(app->editor(), nullptr);
    EXPECT_TRUE(log.contains("Unregistering Notifications"));
    EXPECT_EQ(center.observerCount("KAVWindowOpened"), 1); // only this test's
    EXPECT_EQ(table()->model()->rowCount(), 0);
    EXPECT_EQ(app->window()->windowTitle(), QString::fromStdString(empty.str()));
    const auto* placeholder = app->window()->findChild<QLabel*>("placeholderLabel");
    // isVisibleTo asks whether the label would show if the window did. Plain isVisible would be
    // false here in any case, because the window itself is hidden.
    EXPECT_TRUE(placeholder->isVisibleTo(app->window()));
    EXPECT_TRUE(placeholder->text().contains("Open Install Folder")) << placeholder->text().toStdString();

    ASSERT_TRUE(test::openInstallAndWait(*app, install.globals()));
    EXPECT_EQ(table()->model()->rowCount(), 32);
    EXPECT_FALSE(placeholder->isVisibleTo(app->window()));

    // The editor made anew reads the catalogue of the install that is open now.
    const test::InstallFixture other(test::archivesOnlyModel());
    ASSERT_TRUE(test::openInstallAndWait(*app, other.globals()));
    table()->selectRow(0);
    app->OpenTag();
    ASSERT_NE(app->editor(), nullptr);
    EXPECT_EQ(app->editor()->tagHeaders().globals().ROOT(), other.globals().ROOT());
    EXPECT_EQ(app->editor()->tagHeaders().monsHeaderLength(), 148); // without the demo's loose monster
}

TEST_F(ArtifactListTest, TearingDownLogsAndUnregisters) {
    // Set up before the reset so that the messages logged during destruction are captured.
    test::LogCapture log;
    app.reset();
    EXPECT_TRUE(log.contains("Deallocating Stuff"));
    EXPECT_EQ(center.observerCount("KAVWindowClosed"), 0);
}

} // namespace
} // namespace ae

namespace ae {
namespace {

// Unlike the fixture above, this one shows and activates the window for every test, since
// shortcuts, focus and column widths are checked on a live window.
class ArtifactListWork : public testing::Test {
protected:
    test::InstallFixture install;
    NotificationCenter center;
    std::vector<HeaderArray> opened;
    std::unique_ptr<AppController> app;

    ArtifactListWork() {
        center.addObserver(
            this,
            [this](const Notification& notification) {
                opened.push_back(notification.objectForKey<HeaderArray>("headerArray"));
            },
            "KAVWindowOpened");
        // Created after the observer is registered, so no open that the controller posts can be
        // missed.
        app = std::make_unique<AppController>(install.globals(), center, test::unexpectedPrompts());
        app->showWindow();
        app->window()->activateWindow();
        // Key sequences and QApplication::focusWidget() depend on the active window, so each test
        // starts once activation has arrived.
        EXPECT_TRUE(QTest::qWaitForWindowActive(app->window()));
    }
    ~ArtifactListWork() override {
        // The controller goes first, while the center and this observer still exist; then the
        // observer leaves, since its callback writes into the opened list of this object.
        app.reset();
        center.removeObserver(this);
    }

    QTableView* table() const { return app->window()->findChild<QTableView*>("tableView"); }
    QLineEdit* filter() const { return app->window()->findChild<QLineEdit*>("filterField"); }
    QString cell(int row, int column) const { return table()->model()->index(row, column).data().toString(); }
    const ElidedLabel* status() const { return app->window()->findChild<ElidedLabel*>("catalogueStatus"); }
};

TEST_F(ArtifactListWork, ColumnsSortAndTheRowColumnGivesTheCatalogueOrderBack) {
    QAbstractItemModelTester tester(table()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(table()->model()->columnCount(), ArtifactListModel::ColumnCount);
    EXPECT_EQ(table()->model()->headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(cell(0, ArtifactListModel::TagIdColumn), "aaaa");
    EXPECT_EQ(cell(0, ArtifactListModel::SourceColumn), "archive");
    EXPECT_EQ(cell(3, ArtifactListModel::SourceColumn), "override");
    EXPECT_EQ(cell(31, ArtifactListModel::SourceColumn), "added");
    EXPECT_EQ(cell(31, ArtifactListModel::RowColumn), "#31");
    // The tooltip gives the TagId in hex: the letter a is 0x61, so "aaaa" reads 61616161.
    EXPECT_TRUE(table()
                    ->model()
                    ->index(0, ArtifactListModel::TagIdColumn)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains("61616161"));

    table()->sortByColumn(ArtifactListModel::NameColumn, Qt::AscendingOrder);
    for (int row = 1; row < table()->model()->rowCount(); ++row) {
        // Neighbours are compared without regard to case, and equal names are allowed.
        EXPECT_LE(cell(row - 1, 0).compare(cell(row, 0), Qt::CaseInsensitive), 0) << row;
    }
    // The cells hold text such as "#10", which as text would sort before "#2". Checking every row
    // of the ascending order below shows that the column sorts by number. With 32 rows the
    // descending sort starts at #31.
    table()->sortByColumn(ArtifactListModel::RowColumn, Qt::DescendingOrder);
    const int rows = table()->model()->rowCount();
    EXPECT_EQ(cell(0, ArtifactListModel::RowColumn), QStringLiteral("#%1").arg(rows - 1));
    table()->sortByColumn(ArtifactListModel::RowColumn, Qt::AscendingOrder);
    for (int row = 0; row < rows; ++row) {
        EXPECT_EQ(cell(row, ArtifactListModel::RowColumn), QStringLiteral("#%1").arg(row));
    }
}

// Loose files that come and go, in one burst and one by one, insert and remove rows of the list: the list is
// never reset, and the sort, the filter and the selection stay as they were.
TEST_F(ArtifactListWork, RowsThatComeOrGoKeepTheSortTheFilterAndTheSelection) {
    // The source model is watched directly because the filter set below hides some of the changes
    // from the table.
    QAbstractItemModel& list = *static_cast<QSortFilterProxyModel*>(table()->model())->sourceModel();
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    const auto shown = [&] {
        QStringList names;
        for (int row = 0; row < table()->model()->rowCount(); ++row) {
            names << cell(row, ArtifactListModel::NameColumn);
        }
        return names;
    };
    // Gives the name of the one selected row, or an empty string when none or several are
    // selected, so a lost or widened selection fails the comparison.
    const auto selected = [&] {
        const QModelIndexList rows = table()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().data().toString() : QString();
    };
    table()->sortByColumn(ArtifactListModel::NameColumn, Qt::DescendingOrder);
    filter()->setText("lantern");
    ASSERT_EQ(shown(), QStringList({"Marsh Lantern", "Lantern of Small Hours", "Ember Lantern"}));
    table()->selectRow(0);
    ASSERT_EQ(selected(), "Marsh Lantern");

    const fs::path artifacts = install / "local/artifacts";
    const auto loose = [](const char* name, const char* tagId) {
        return test::looseFile(TagKind::Arti, name, TagId::fromText(tagId));
    };
    // A burst that the catalogue takes in at once: entries inserted before and after others, one removed.
    test::writeFile(artifacts / "Aa Lantern", loose("Brass Lantern", "brsl"));
    // Quill does not match the filter: it must raise the count of the source model without showing
    // up in the table.
    test::writeFile(artifacts / "Zz Quill", loose("Quill", "quil"));
    fs::remove(artifacts / "Lantern of Small Hours");
    // 32 rows, two added and one removed, make 33.
    ASSERT_TRUE(test::waitUntil([&] { return list.rowCount() == 33; }));
    EXPECT_EQ(shown(), QStringList({"Marsh Lantern", "Ember Lantern", "Brass Lantern"}));
    EXPECT_EQ(selected(), "Marsh Lantern");

    // One at a time: an added entry between others, and an archive artifact given back its row.
    test::writeFile(artifacts / "Mm Lantern", loose("Tin Lantern", "tinl"));
    ASSERT_TRUE(test::waitUntil([&] { return list.rowCount() == 34; }));
    fs::remove(artifacts / "Mossbound Tome (revised)");
    // Removing the revised file uncovers the archive artifact in the same row, so the count stays
    // 34 and only the name can tell that the change has arrived.
    ASSERT_TRUE(test::waitUntil([&] { return list.index(3, 0).data().toString() == "Mossbound Tome"; }));
    EXPECT_EQ(shown(), QStringList({"Tin Lantern", "Marsh Lantern", "Ember Lantern", "Brass Lantern"}));
    EXPECT_EQ(selected(), "Marsh Lantern");
    EXPECT_EQ(reset.count(), 0);

    // The catalogue's order, as a fresh read makes it.
    filter()->clear();
    table()->sortByColumn(ArtifactListModel::RowColumn, Qt::AscendingOrder);
    const Tags fresh = install.readCatalogue();
    ASSERT_EQ(table()->model()->rowCount(), fresh.artiHeaderLength());
    for (int row = 0; row < fresh.artiHeaderLength(); ++row) {
        EXPECT_EQ(cell(row, ArtifactListModel::NameColumn), displayedName(fresh.artiDataAtIndex(row))) << row;
        EXPECT_EQ(cell(row, ArtifactListModel::RowColumn), QStringLiteral("#%1").arg(row));
    }
    EXPECT_EQ(selected(), "Marsh Lantern");
}

TEST_F(ArtifactListWork, TheNarrowColumnsShowEveryTextWholeAndKeepAWidthThatTheUserGaveThem) {
    QHeaderView* columns = table()->horizontalHeader();
    // Measures each cell in its own font, since a bold text is wider than a regular one of the
    // same letters. The comparison is strict: a text exactly as wide as its section counts as not
    // fitting.
    const auto everyTextFits = [&] {
        for (int column : {ArtifactListModel::TagIdColumn, ArtifactListModel::SourceColumn,
                           ArtifactListModel::RowColumn}) {
            for (int row = 0; row < table()->model()->rowCount(); ++row) {
                const QModelIndex index = table()->model()->index(row, column);
                const QFontMetrics metrics(index.data(Qt::FontRole).value<QFont>());
                EXPECT_LT(metrics.horizontalAdvance(index.data().toString()), columns->sectionSize(column))
                    << "row " << row << ", column " << column;
            }
        }
    };
    everyTextFits();

    // The user widens a column; a rebuild of the list (a loose file that adds an artifact) keeps it so.
    const int widened = columns->sectionSize(ArtifactListModel::SourceColumn) + 40;
    columns->resizeSection(ArtifactListModel::SourceColumn, widened);
    // The TagId is new to the install, so the file adds a row, 33 in place of 32, and the columns
    // must also fit the texts of that row.
    test::writeFile(install / "local/artifacts/Added Relic",
                    test::looseFile(TagKind::Arti, "Added Relic", TagId::fromText("wdrw")));
    ASSERT_TRUE(test::waitUntil([&] { return table()->model()->rowCount() == 33; }));
    EXPECT_EQ(columns->sectionSize(ArtifactListModel::SourceColumn), widened);
    everyTextFits();
}

TEST_F(ArtifactListWork, TheKeyboardFiltersOpensAndClears) {
    QTest::keySequence(app->window(), QKeySequence::Find);
    ASSERT_EQ(QApplication::focusWidget(), filter());
    QTest::keyClicks(filter(), "lantern");
    const int shown = table()->model()->rowCount();
    // At least two rows are needed, because the keys below move on to the second one.
    ASSERT_GT(shown, 1);
    EXPECT_EQ(status()->fullText(), QStringLiteral("%1 of 32 artifacts").arg(shown));
    QTest::keyClick(filter(), Qt::Key_Down); // into the list, at its first row
    EXPECT_EQ(QApplication::focusWidget(), table());
    QTest::keyClick(table(), Qt::Key_Down);
    // The keypad's Enter is a different key to Qt than Return, which the menu shortcut further
    // down uses; both must open the artifact. The first Down entered the list at row 0 and the
    // second moved to row 1, hence the comparison with cell 1.
    QTest::keyClick(table(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(QStringLiteral("#%1").arg(opened.back().row), cell(1, ArtifactListModel::RowColumn));

    // The open brought up the editor's window, so the list window is made active again before the
    // filter takes the focus.
    app->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(app->window()));
    filter()->setFocus();
    QTest::keyClick(filter(), Qt::Key_Escape);
    EXPECT_TRUE(filter()->text().isEmpty());
    EXPECT_EQ(status()->fullText(), "32 artifacts");
    table()->selectRow(5);
    QTest::keySequence(app->window(), QKeySequence(Qt::CTRL | Qt::Key_Return)); // File > Open Artifact
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.back().row, 5);
}

TEST_F(ArtifactListWork, OpenRecentListsTheInstallsOpenedLastThatStillExist) {
    // A first run: the install that it opens is listed at once, and the menu can be opened.
    app.reset();
    // The recent list is kept in the user's settings and outlives a controller, so it is emptied
    // between two controllers to stand for a first run.
    QSettings(QStringLiteral("artifact-editor"), QStringLiteral("artifact-editor")).remove("installs/recent");
    app = std::make_unique<AppController>(install.globals(), center, test::unexpectedPrompts());
    auto* recent = app->window()->findChild<QMenu*>("menuOpenRecent");
    EXPECT_TRUE(recent->isEnabled());
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_TRUE(recent->actions()[0]->text().endsWith(QString::fromStdString(install.root())));

    const test::InstallFixture second;
    // Held by pointer so that the install can be destroyed, folder and all, in the middle of the
    // test.
    auto gone = std::make_unique<test::InstallFixture>();
    // This open is not waited for: the next one starts right behind it and must win.
    ASSERT_TRUE(app->openInstall(gone->globals()));
    ASSERT_TRUE(test::openInstallAndWait(*app, second.globals())); // the read of the one before is dropped
    EXPECT_TRUE(recent->actions()[0]->text().endsWith(QString::fromStdString(second.root())))
        << "each open is listed at once";
    // Taken before the reset, as the fixture that knows the path is destroyed by it.
    const QString goneFolder = QString::fromStdString(gone->root());
    gone.reset(); // its folder is removed
    // The menu is not popped up here, so the signal that Qt sends before showing it is emitted by
    // hand; the entries are read after that.
    emit recent->aboutToShow();
    QStringList listed;
    for (const QAction* action : recent->actions()) {
        listed << action->text();
    }
    ASSERT_GE(listed.size(), 2);
    EXPECT_TRUE(listed[0].endsWith(QString::fromStdString(second.root()))) << listed.join(", ").toStdString();
    EXPECT_TRUE(listed[1].endsWith(QString::fromStdString(install.root())))
        << listed.join(", ").toStdString();
    EXPECT_FALSE(listed.join(" ").contains(goneFolder)) << "a folder that went is left out";
    // The ampersand makes the digit the entry's mnemonic key.
    EXPECT_TRUE(listed[0].startsWith("&1 "));

    recent->actions()[1]->trigger();
    // Compared without a wait, so the new root has to be in place by the time trigger() returns.
    EXPECT_EQ(app->tagHeaders().globals().ROOT(), install.root());
}

TEST_F(ArtifactListWork, ALongStatusNeverWidensTheWindowAndEveryProblemIsListed) {
    for (int i = 0; i < 9; ++i) {
        test::writeFile(install / ("local/artifacts/Stub with a long name " + std::to_string(i)),
                        Bytes(10, 0x41));
    }
    app->window()->resize(420, 500);
    ASSERT_TRUE(test::readInstallAgain(app->liveCatalogue())); // F5
    EXPECT_TRUE(status()->fullText().contains("9 problems"));
    EXPECT_LE(app->window()->width(), 420);
    // A label that asked for the width of its whole text would raise this hint, and the layout
    // would then keep the window from being as narrow as 420.
    EXPECT_LT(app->window()->minimumSizeHint().width(), 420);
    EXPECT_NE(status()->text(), status()->fullText()) << "cut to fit";

    app->window()->findChild<QAction*>("actionShowProblems")->trigger();
    auto* problems = app->window()->findChild<QTableWidget*>("problemTable");
    ASSERT_NE(problems, nullptr);
    // The status bar cuts its text short, but the table must have a row for each of the nine
    // stubs, with the path in column 0 and the reason in column 1.
    ASSERT_EQ(problems->rowCount(), 9);
    EXPECT_TRUE(problems->item(0, 0)->text().startsWith("local/artifacts/Stub with a long name"));
    EXPECT_TRUE(problems->item(0, 1)->text().contains("shorter than the 44 bytes"));
}

} // namespace
} // namespace ae
