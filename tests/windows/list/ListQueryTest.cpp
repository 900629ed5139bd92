// The list's filter as a query: the rows and the status, the line under the filter, the last and the saved
// queries, the field columns, the problem marks and the problem list, and the definitions read on a worker
// for a large install.

#include "demo/DemoInstall.h"
#include "demo/DemoNames.h"
#include "session/LiveArtifactTables.h"
#include "support/DemoFixture.h"
#include "support/EditorSession.h"
#include "support/RunProgram.h"
#include "support/TestSupport.h"
#include "windows/common/EditorSettings.h"
#include "windows/common/ElidedLabel.h"
#include "windows/common/Translations.h"
#include "windows/dialogs/InstallProblemsDialog.h"
#include "windows/dialogs/SavedQueriesDialog.h"
#include "windows/list/AppController.h"
#include "windows/list/ArtifactListModel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace ae {
namespace {

// Throws where a null interface would have to be returned, because a function with a return value
// cannot use gtest's ASSERT macros. Callers can so chain a call such as text() straight onto the
// result, and a missing interface ends the test with a message.
QAccessibleInterface& accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (interface == nullptr) {
        throw std::logic_error("no accessible interface");
    }
    return *interface;
}

// The fixture writes the model to a folder as an install and runs a real controller over it, with
// every prompt answered by a function, so that no modal dialog stops a test. Its helpers read what
// the window shows, and toolRows asks artifact-tool the same question of the same folder, so that
// a test can compare the two without listing rows by hand. The derived fixtures differ in the
// model alone.
class ListQueryTest : public testing::Test {
protected:
    // The answers have to be filled in before the controller is made at the end, since it is
    // handed the prompts in its constructor.
    explicit ListQueryTest(const demo::InstallModel& model = demo::demoModel()) : install(model) {
        prompts.ask = [](QWidget*, const Question&) {
            return QMessageBox::Cancel;
        };
        prompts.tell = [this](QWidget*, const Notice& notice) {
            told.push_back(notice.text);
        };
        prompts.askNewArtifact = [](QWidget*, const Tags&, const QString&) {
            return std::optional<NewArtifactNames>();
        };
        // Takes the answers from the front of the queue, one for each question. An empty optional
        // in the queue stands for a cancelled prompt, and so does an empty queue, so a test that
        // queues nothing saves nothing.
        prompts.askQueryName = [this](QWidget*, const QString&) {
            std::optional<QString> name = names.empty() ? std::nullopt : names.front();
            if (!names.empty()) {
                names.pop_front();
            }
            return name;
        };
        app = std::make_unique<AppController>(install.globals(), center, prompts);
    }

    // This and the lookups below search the window on each call and keep no pointer, because some
    // tests replace the controller and with it the window. A widget pointer kept across that would
    // dangle.
    QLineEdit* field() const { return app->window()->findChild<QLineEdit*>("filterField"); }
    QTableView* table() const { return app->window()->findChild<QTableView*>("tableView"); }
    QLabel* note() const { return app->window()->findChild<QLabel*>("queryNote"); }
    QString status() const { return app->window()->findChild<ElidedLabel*>("catalogueStatus")->fullText(); }
    // The catalogue rows that the list shows, in the catalogue's order.
    std::vector<std::size_t> shownRows() const {
        // A row of the view is a place in the sorted and filtered list, so it is mapped to the
        // source model, whose rows are the catalogue's.
        const auto* filter = static_cast<QSortFilterProxyModel*>(table()->model());
        std::vector<std::size_t> rows;
        for (int row = 0; row < filter->rowCount(); ++row) {
            rows.push_back(static_cast<std::size_t>(filter->mapToSource(filter->index(row, 0)).row()));
        }
        // Sorted by number, so that the result does not depend on the column by which the table is
        // sorted.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The rows that artifact-tool's `list --where` prints for the same query.
    std::vector<std::size_t> toolRows(const std::string& query) const {
        // The tool reads the same folder as the window, so its rows and those of shownRows are
        // numbers in one catalogue.
        const test::ProgramRun run = test::runTool({"--root", install.root(), "list", "--where", query});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::size_t> rows;
        for (const std::string& line : test::lines(run.out)) {
            // stoul reads the digits at the start of the line and stops at the first other
            // character, so the row number has to come first in what the tool prints. A line that
            // starts with other text throws and fails the test.
            rows.push_back(std::stoul(line));
        }
        return rows;
    }

    // Members are destroyed in reverse order, so the controller, declared last, goes first. The
    // prompt functions reach names and told through this, and both outlive it.
    test::InstallFixture install;
    NotificationCenter center;
    UserPrompts prompts;
    std::deque<std::optional<QString>> names;
    std::vector<QString> told;
    std::unique_ptr<AppController> app;
};

TEST_F(ListQueryTest, AQueryShowsTheToolsRowsAndAnErrorKeepsThemAndTheText) {
    for (const char* query : {"cannotBeHolstered and initialCharges_To>=40", "collection~cedar",
                              "uses=monster:\"Tusked Crawler\"", "source!=archive or row<2"}) {
        SCOPED_TRACE(query);
        field()->setText(QString::fromUtf8(query));
        EXPECT_EQ(shownRows(), toolRows(query));
        EXPECT_EQ(status(), QStringLiteral("Query: %1 of 32 artifacts").arg(shownRows().size()));
        EXPECT_FALSE(note()->isVisibleTo(app->window()));
    }
    // The rows of the last query in the loop above, which the wrong query typed next must leave in
    // place.
    const std::vector<std::size_t> good = shownRows();

    // Typed key by key at the end of the text, so the filter also passes through each unfinished
    // query on the way, such as one that ends in "and".
    QTest::keyClicks(field(), " and colection=caac");
    EXPECT_EQ(field()->text(), "source!=archive or row<2 and colection=caac") << "nothing typed is lost";
    EXPECT_EQ(shownRows(), good) << "the list keeps its last good result";
    EXPECT_TRUE(note()->isVisibleTo(app->window()));
    // Columns count from 1: "source!=archive" fills 1 to 15, "or" 17 and 18, "row<2" 20 to 24 and
    // "and" 26 to 28, so the unknown field starts at 30.
    EXPECT_EQ(note()->text(), "Column 30: no field is called \"colection\" (did you mean collection?)");
    EXPECT_EQ(accessible(field()).text(QAccessible::Description), note()->text())
        << "a screen reader hears the error with the field";

    // Without an operator the text is a part of a name or TagId, words and parentheses included.
    field()->setText("lantern (or");
    EXPECT_FALSE(note()->isVisibleTo(app->window()));
    EXPECT_TRUE(shownRows().empty());
    field()->setText("LANTERN");
    // Plain text ignores case, and its status has no "Query:" in front.
    EXPECT_EQ(shownRows(), toolRows("name~lantern"));
    EXPECT_EQ(status(), QStringLiteral("%1 of 32 artifacts").arg(shownRows().size()));
}

// While the filter's query has an error, the list keeps the rows of the last good filter, and the status says
// whose rows they are; a field's name alone is a part of a name, with a hint under the field.
TEST_F(ListQueryTest, TheStatusAndTheLineUnderTheFilterSayWhatTheRowsAre) {
    // The order of the steps matters, because a text with an error shows the rows of the step
    // before it. "=3" comes first, when there is no good filter yet, and so shows all 32;
    // "lantern=" keeps the rows of "lantern", a plain filter, and "initialCharges>3 and" those of
    // a query. In the latter the field and its value take columns 1 to 16, so "and" is at 18.
    const struct {
        const char* text;
        const char* status; // %1: the rows shown
        const char* note;
    } steps[] = {
        {"=3", "No filter: 32 artifacts", "Column 1: expected a field before \"=\""},
        {"lantern", "%1 of 32 artifacts", ""},
        {"lantern=", "Last good filter: %1 of 32 artifacts", nullptr},
        {"initialCharges>3", "Query: %1 of 32 artifacts", ""},
        {"initialCharges>3 and", "Last good query: %1 of 32 artifacts",
         "Column 18: \"and\" needs a term after it"},
        {"cannotBeHolstered", "%1 of 32 artifacts",
         "cannotBeHolstered is a field: type cannotBeHolstered=on to ask for it"},
        {" STONE ", "%1 of 32 artifacts", "stone is a field: type stone>1 to ask for it"},
        {"references.projectile", "%1 of 32 artifacts",
         "projectile is a field: type projectile!=\"No Tag\" to ask for it"},
        {"effectmodifiers", "%1 of 32 artifacts",
         "effectModifiers holds the nine effect modifiers: type stone>1 to ask for one of them"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        field()->setText(QString::fromUtf8(step.text));
        QString expected = QString::fromUtf8(step.status);
        // The first status has no %1, and QString::arg prints a warning when there is no marker to
        // replace.
        if (expected.contains(QLatin1String("%1"))) {
            // Counted after the text was set, so for a text with an error this is the number of
            // rows kept from before.
            expected = expected.arg(shownRows().size());
        }
        EXPECT_EQ(status().toStdString(), expected.toStdString());
        EXPECT_EQ(accessible(app->window()->findChild<ElidedLabel*>("catalogueStatus"))
                      .text(QAccessible::Name)
                      .toStdString(),
                  expected.toStdString())
            << "a screen reader hears the count in the status's name";
        // A null note leaves the line unchecked, while an empty one demands that it is both empty
        // and hidden.
        if (step.note != nullptr) {
            EXPECT_EQ(note()->text().toStdString(), step.note);
            EXPECT_EQ(note()->isVisibleTo(app->window()), *step.note != '\0');
        }
        if (note()->isVisibleTo(app->window())) {
            EXPECT_EQ(accessible(field()).text(QAccessible::Description), note()->text());
        }
    }
    // A field's name alone still matches names, as any other text.
    field()->setText("stone");
    // Plain text is looked for in names and in TagIds, which the tool's query has to spell out as
    // two terms.
    EXPECT_EQ(shownRows(), toolRows("name~stone or tagId~stone"));
}

TEST_F(ListQueryTest, APastePastTheFiltersLengthIsToldUnderIt) {
    // Longer than the field's limit of 32,767, so the last 7,233 characters are cut.
    field()->insert(QString(40000, QLatin1Char('x'))); // as a paste inserts it
    EXPECT_EQ(field()->text().size(), field()->maxLength());
    EXPECT_TRUE(note()->isVisibleTo(app->window()));
    EXPECT_EQ(note()->text(), "The filter holds at most 32,767 characters: a paste past that is cut.");
    // This text is cut as well, and what remains is also a wrong query, so the note has two lines:
    // the limit first, then the error with its column.
    field()->setText(QStringLiteral("initialCharges>3 and ") + QString(40000, QLatin1Char('(')));
    EXPECT_TRUE(note()->text().startsWith("The filter holds at most 32,767 characters: a paste past that is "
                                          "cut.\nColumn "))
        << "and what is wrong with the query under it: " << note()->text().toStdString();
    // One character less brings the text under the limit, so the notice about the cut goes, while
    // the error of the query may stay.
    QTest::keyClick(field(), Qt::Key_Backspace);
    EXPECT_FALSE(note()->text().startsWith("The filter holds")) << note()->text().toStdString();
}

TEST_F(ListQueryTest, AWrongQueryIsToldInGermanWithItsFieldsTagsAndWhatWasTypedAsTheyAre) {
    // The fixture has built the window before this translation is loaded, so these notes are in
    // German only if they are translated at the moment they are made.
    const Translations german{QLocale(QLocale::German, QLocale::Germany)};
    // The columns count in the query as typed: in "collection=cedar" the field takes 1 to 10 and
    // the sign 11, so the value is at 12. Of the 18 tags that match, five are named and the other
    // 13 counted. Field names, tags and keywords such as "and" stay untranslated.
    const struct {
        const char* query;
        const char* note;
    } cases[] = {
        {"row<3 and", "Spalte 7: nach \"and\" muss eine Bedingung folgen"},
        {"colection=caac", "Spalte 1: kein Feld heißt \"colection\" (meinten Sie collection?)"},
        // The reason of a tag that the value did not pick, the kind's noun and the hint each a text of its
        // own.
        {"collection=cedar",
         "Spalte 12: collection: \"cedar\" passt auf 18 Tags (Sammlung): caac Cedar Keep, caba Cedar Hollow, "
         "caby Cedar Reach, cacw Cedar Fen, cadu Cedar Spire und 13 weitere; nennen Sie eines mit seiner "
         "TagId"},
        {"Problem", "problem ist ein Feld: geben Sie problem=on ein, um danach zu fragen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        field()->setText(QString::fromUtf8(c.query));
        EXPECT_EQ(note()->text().toStdString(), c.note);
        EXPECT_EQ(accessible(field()).text(QAccessible::Description), note()->text());
    }
}

TEST_F(ListQueryTest, TheFieldRemembersQueriesAndViewSavedQueriesKeepsNamedOnes) {
    field()->setText("initialCharges>3");
    // setText does not emit editingFinished, which a line edit sends on Return or when it loses
    // the focus, so the test emits it. A query is remembered at that point and not at each change
    // of the text.
    emit field()->editingFinished();
    field()->setText("name~lantern");
    emit field()->editingFinished();
    field()->setText("colection=caac"); // an error is not remembered
    emit field()->editingFinished();
    const auto* completions = static_cast<QStringListModel*>(field()->completer()->model());
    // The newest query comes first.
    EXPECT_EQ(completions->stringList(), (QStringList{"name~lantern", "initialCharges>3"}));

    QMenu* saved = app->window()->findChild<QMenu*>("menuSavedQueries");
    ASSERT_NE(saved, nullptr);
    field()->setText("collection~cedar");
    // One answer for each of the two saves below: a name, then a cancelled prompt.
    names = {QStringLiteral("Cedar"), std::nullopt};
    // The menu is not opened in the test, so its signal is emitted by hand to bring the entries up
    // to date. The action is looked up again after each such signal, since a pointer from an
    // earlier filling may no longer be the one in the menu.
    emit saved->aboutToShow();
    app->window()->findChild<QAction*>("actionSaveQuery")->trigger();
    emit saved->aboutToShow();
    app->window()->findChild<QAction*>("actionSaveQuery")->trigger(); // cancelled: nothing kept
    emit saved->aboutToShow();
    QStringList texts;
    for (QAction* action : saved->actions()) {
        texts << action->text();
    }
    // The empty text is the separator. One numbered entry shows that the cancelled save added
    // none.
    EXPECT_EQ(texts, (QStringList{"&1 Cedar", "", "&Save Current Query...", "&Remove"}));

    // Emptied first, so that the text and the rows checked below can come only from the saved
    // query.
    field()->clear();
    saved->actions().front()->trigger();
    EXPECT_EQ(field()->text(), "collection~cedar");
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{0, 24, 31}));

    QMenu* remove = app->window()->findChild<QMenu*>("menuRemoveQuery");
    ASSERT_EQ(remove->actions().size(), 1);
    remove->actions().front()->trigger();
    emit saved->aboutToShow();
    EXPECT_EQ(saved->actions().size(), 2) << "Save Current Query... and an empty Remove";
}

// The list's field columns are remembered in the settings: each test that shows some starts and ends
// without any.
class NoFieldColumns {
public:
    // Clearing in the destructor too covers a test that a failed ASSERT leaves early, since that
    // is a plain return. The columns would otherwise be there in the next test's window.
    NoFieldColumns() { forget(); }
    ~NoFieldColumns() { forget(); }
    // A copy would clear the settings when it is destroyed, in the middle of the test that still
    // uses them.
    NoFieldColumns(const NoFieldColumns&) = delete;
    NoFieldColumns& operator=(const NoFieldColumns&) = delete;

private:
    static void forget() {
        // The temporary object writes its change to the file when it is destroyed, at the end of
        // this statement.
        QSettings(EditorSettings::filePath(), QSettings::IniFormat)
            .remove(QStringLiteral("windows/list/fieldColumns"));
    }
};

// Separators come out as empty texts and mnemonics keep their "&", so a comparison with the whole
// list also checks the grouping and the letters.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << action->text();
    }
    return texts;
}

// View > Columns offers the query's fields first; a field's column shows what artifact-tool's `list
// --columns` prints, sorts by value, follows the disk and is there again in the next run.
TEST_F(ListQueryTest, ViewColumnsShowsTheQuerysFieldsAsTheToolPrintsThem) {
    const NoFieldColumns none;
    QMenu* columns = app->window()->findChild<QMenu*>("menuColumns");
    ASSERT_NE(columns, nullptr);
    field()->setText("stone>2 and not flags.cannotBeHolstered");
    emit columns->aboutToShow();
    // The two fields of the query lead the menu, by their labels: neither the "not" nor the
    // "flags." prefix in the query makes a difference. The groups with the rest follow after the
    // separator.
    EXPECT_EQ(actionTexts(*columns),
              (QStringList{"&Stone", "&Cannot be holstered", "", "&Flags", "&References", "&Numbers",
                           "&Effect Modifiers", "", "&Hide Field Columns"}));
    EXPECT_EQ(actionTexts(*columns->findChild<QMenu*>("menuModifierColumns")),
              (QStringList{"&Slashing", "&Kinetic", "&Explosive", "E&lectrical", "&Fire", "&Paralysis",
                           "S&tone", "&Gas", "&Confusion"}))
        << "each with a letter of its own";
    EXPECT_FALSE(columns->findChild<QAction*>("actionHideFieldColumns")->isEnabled());

    // One column is shown through the menu and one through the controller. They stand in the order
    // in which they were shown, so stone is at FirstFieldColumn and collection right after it.
    columns->findChild<QAction*>("queryColumn_stone")->trigger();
    app->showFieldColumn(FieldId::collection, true);
    QAbstractItemModel& shown = *table()->model();
    ASSERT_EQ(shown.columnCount(), ArtifactListModel::ColumnCount + 2);
    const int stone = ArtifactListModel::FirstFieldColumn;
    EXPECT_EQ(shown.headerData(stone, Qt::Horizontal).toString(), "Stone");
    // The query has done its work for the menu; without it all 32 rows are there to compare with
    // the tool's lines.
    field()->clear();
    // The values of every row, as the tool prints them.
    const test::ProgramRun listed =
        test::runTool({"--root", install.root(), "list", "--columns", "stone,collection"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const auto* filter = static_cast<QSortFilterProxyModel*>(table()->model());
    const std::vector<std::string> lines = test::lines(listed.out);
    ASSERT_EQ(lines.size(), 32u);
    for (int row = 0; row < 32; ++row) {
        // The tool prints in the catalogue's order, so the line for a row of the view is found by
        // its catalogue row.
        const int catalogueRow = filter->mapToSource(filter->index(row, 0)).row();
        // The tool puts two spaces before each name and value. Only the end of the line is
        // compared, so what it prints in front of the asked columns does not matter.
        const std::string expected =
            "  stone=" + shown.index(row, stone).data().toString().toStdString() +
            "  collection=" + shown.index(row, stone + 1).data().toString().toStdString();
        EXPECT_TRUE(lines[static_cast<std::size_t>(catalogueRow)].ends_with(expected)) << expected;
    }

    // Numbers as numbers: 10.2 after 9.8, not before it.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        table()->sortByColumn(stone, order);
        for (int row = 1; row < 32; ++row) {
            const double before = shown.index(row - 1, stone).data().toString().toDouble();
            const double after = shown.index(row, stone).data().toString().toDouble();
            // Equal neighbours are allowed, since several artifacts may have the same stone.
            EXPECT_TRUE(order == Qt::AscendingOrder ? before <= after : before >= after) << row;
        }
    }

    // Another program gives the added artifact another stone: its cell follows.
    demo::ArtifactValues values;
    // A modifier takes two places in the array, so stone starts at twice its index. 0xC8 is 200,
    // the number that the cell is to show.
    values.modifiers[2 * ae::field(FieldId::stone).index] = 0xC8;
    test::writeFile(
        install / "local/artifacts/Lantern of Small Hours",
        demo::looseTagFile(demo::tagHeaderBlock("Lantern of Small Hours", TagId::fromText("anew"), 0, 168),
                           demo::artifactDefinition(values)));
    // Goes from catalogue row 31 to the view at each call, because the artifact moves in the
    // sorted list as soon as its value changes.
    const auto added = [&] {
        return filter->mapFromSource(filter->sourceModel()->index(31, stone)).data().toString();
    };
    // The file was written behind the controller's back, so it has to notice the change by itself,
    // some time later.
    EXPECT_TRUE(test::waitUntil([&] { return added() == "200"; })) << added().toStdString();
    // The loop above ended with the descending order, so the largest value belongs in the first
    // row.
    EXPECT_EQ(filter->index(0, stone).data().toString(), "200") << "and the sort with it";

    // The next run shows the same columns; hiding them goes back to the catalogue's order.
    app = std::make_unique<AppController>(install.globals(), center, prompts);
    // The new controller was built before the old one was destroyed, so the columns must have been
    // saved while the first window was still open. From here on shown, filter and added refer to
    // the old window and must not be used; the table and the menu are looked up again.
    ASSERT_EQ(table()->model()->columnCount(), ArtifactListModel::ColumnCount + 2);
    EXPECT_EQ(table()->model()->headerData(stone + 1, Qt::Horizontal).toString(), "Collection");
    // Sorted by a field column on purpose: hiding it takes away the column that the list is sorted
    // by, and the sort has to fall back to the catalogue row.
    table()->sortByColumn(stone, Qt::AscendingOrder);
    columns = app->window()->findChild<QMenu*>("menuColumns");
    emit columns->aboutToShow();
    EXPECT_TRUE(columns->findChild<QAction*>("column_stone")->isChecked());
    columns->findChild<QAction*>("actionHideFieldColumns")->trigger();
    EXPECT_EQ(table()->model()->columnCount(), ArtifactListModel::ColumnCount);
    EXPECT_EQ(table()->horizontalHeader()->sortIndicatorSection(), ArtifactListModel::RowColumn);
    EXPECT_TRUE(EditorSettings::listFieldColumns().isEmpty());
}

// An install large enough to have its definitions read on a worker: its field columns show nothing until
// they are read, then every value, sorted.
demo::InstallModel manyArtifacts() {
    demo::InstallModel model = demo::demoModel();
    // As many extra artifacts as the threshold itself, on top of the demo's 32, so the install is
    // past it whatever its value is.
    for (int i = 0; i < LiveArtifactTables::kWorkerReadFrom; ++i) {
        const std::string name = "Extra " + std::to_string(i);
        char id[5];
        // Four hex digits and the terminator fill the buffer: 255 gives "00ff". The ids differ up
        // to 65,535; 65,536 would be cut from "10000" to "1000", the id of 4,096.
        std::snprintf(id, sizeof id, "%04x", i);
        model.looseFiles.push_back(
            {"local/artifacts/" + name, test::looseFile(TagKind::Arti, name, TagId::fromText(id))});
    }
    return model;
}

class LargeListTest : public ListQueryTest {
protected:
    LargeListTest() : ListQueryTest(manyArtifacts()) {}
};

TEST_F(LargeListTest, FieldColumnsShowNothingUntilTheDefinitionsAreRead) {
    const NoFieldColumns none;
    // Until waitUntil below, the test does not run the event loop itself, so the checks in between
    // see the list before the definitions are there.
    ASSERT_EQ(app->artifactTables().tables(), nullptr) << "read on the worker";
    app->showFieldColumn(FieldId::stone, true);
    const int stone = ArtifactListModel::FirstFieldColumn;
    // The sort is chosen while the cells are still empty, so the list has to sort again by itself
    // when the values arrive.
    table()->sortByColumn(stone, Qt::DescendingOrder);
    EXPECT_TRUE(table()->model()->index(0, stone).data().toString().isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return app->artifactTables().tables() != nullptr; }));
    // The largest stone comes first once the values are there.
    const test::ProgramRun listed = test::runTool({"--root", install.root(), "list", "--columns", "stone"});
    double largest = 0;
    for (const std::string& line : test::lines(listed.out)) {
        // The value is what follows the last "=", so one in a name does no harm: a line that ends
        // in "stone=10.2" gives 10.2.
        largest = std::max(largest, std::stod(line.substr(line.rfind('=') + 1)));
    }
    EXPECT_EQ(table()->model()->index(0, stone).data().toString().toDouble(), largest);
}

// A settings file that another program filled: of its 20,000 saved queries and 100,000 recent ones, the
// first hundred are read; the menu lists a few and a window of their own all of those, and a removal keeps
// every query that was not read.
TEST_F(ListQueryTest, OfALongListInTheSettingsTheFirstHundredAreReadAndNoneIsLost) {
    QStringList saved;
    QStringList recent;
    for (int i = 0; i < 20000; ++i) {
        // The setting is one flat list in which a name and its query alternate, so 20,000 queries
        // make 40,000 entries.
        saved << QStringLiteral("Query %1").arg(i) << QStringLiteral("row=%1").arg(i);
    }
    for (int i = 0; i < 100000; ++i) {
        recent << QStringLiteral("row>%1").arg(i);
    }
    const auto settings = [] {
        return std::make_unique<QSettings>(EditorSettings::filePath(), QSettings::IniFormat);
    };
    // The settings are read by a new controller, so the fixture's own is closed before they are
    // filled.
    app.reset();
    settings()->setValue(QStringLiteral("queries/saved"), saved);
    settings()->setValue(QStringLiteral("queries/recent"), recent);
    // In place before the controller is made, because the messages checked below come while it
    // reads the settings.
    const test::LogCapture log;
    app = std::make_unique<AppController>(install.globals(), center, prompts);
    EXPECT_TRUE(log.contains("Settings: 20000 saved queries under queries/saved; the first 100 are read, the "
                             "rest passed over"));
    EXPECT_TRUE(log.contains("Settings: 100000 recent queries under queries/recent; the first 100 are read"));
    const auto* completions = static_cast<QStringListModel*>(field()->completer()->model());
    // The completer offers just the first ten of the hundred that were read.
    EXPECT_EQ(completions->stringList(), recent.mid(0, 10));

    QMenu* menu = app->window()->findChild<QMenu*>("menuSavedQueries");
    // A correct query, so that the full list is what disables saving it.
    field()->setText("row<3");
    emit menu->aboutToShow();
    const QStringList texts = actionTexts(*menu);
    // Nine numbered queries, the entry for all of them, a separator, Save Current Query and
    // Remove: 9 + 4 = 13. The queries count from 0, so the ninth is "Query 8".
    ASSERT_EQ(texts.size(), 13) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts[8], "&9 Query 8");
    EXPECT_EQ(texts[9], "&All Saved Queries (100)...");
    QAction* save = app->window()->findChild<QAction*>("actionSaveQuery");
    EXPECT_FALSE(save->isEnabled()) << "a query saved now would not be read";
    EXPECT_EQ(save->toolTip(), "At most 100 queries are saved; remove one to save another");

    app->window()->findChild<QAction*>("actionAllSavedQueries")->trigger();
    SavedQueriesDialog* all = app->savedQueriesWindow();
    ASSERT_NE(all, nullptr);
    QTableWidget* listed = all->queryTable();
    ASSERT_EQ(listed->rowCount(), 100);
    listed->setCurrentCell(50, 0);
    QTest::keyClick(listed, Qt::Key_Return);
    EXPECT_EQ(field()->text(), "row=50");
    EXPECT_FALSE(all->isVisible());
    emit menu->aboutToShow();
    // Return has only hidden the window; opened again it is the same one, so the table pointer
    // taken before still holds.
    app->window()->findChild<QAction*>("actionAllSavedQueries")->trigger();
    listed->setCurrentCell(0, 0);
    QTest::keyClick(listed, Qt::Key_Delete);
    // Query 0 is gone and the first query beyond the hundred moves up, so the count stays while
    // the rows now run from Query 1 to Query 100.
    ASSERT_EQ(listed->rowCount(), 100);
    EXPECT_EQ(listed->item(0, 0)->text(), "Query 1");
    EXPECT_EQ(listed->item(99, 0)->text(), "Query 100") << "the next one read in its place";
    const QStringList kept = settings()->value(QStringLiteral("queries/saved")).toStringList();
    // The first two entries are the name and the text of the removed query; the other 39,998 stay
    // in their order.
    EXPECT_EQ(kept, saved.mid(2)) << "every other query kept, those not read included";

    // The controller is closed first, so that it cannot save queries again after they are removed
    // for the tests that follow.
    app.reset();
    settings()->remove(QStringLiteral("queries"));
}

// An install with problems: artifact 2 refers to a projectile that is gone, and 8 and 9 share a TagId.
demo::InstallModel troubledModel() {
    demo::InstallModel model = demo::demoModel();
    // Both artifacts then count as having a problem, not just the one whose id was changed.
    model.tags(TagKind::Arti)[9].id = demo::demoTagId(TagKind::Arti, 8);
    demo::ArtifactValues values;
    // No projectile of the demo has this TagId. A later test adds one that does, which solves the
    // problem from the other side.
    values.projectile = TagId::fromText("gone");
    model.tags(TagKind::Arti)[2].data = demo::artifactDefinition(values);
    return model;
}

// The demo install has no problems: the list of them says so, as `check` does, in the user's language.
TEST_F(ListQueryTest, InstallProblemsSaysWhenThereAreNone) {
    const struct {
        QLocale language;
        const char* text;
    } languages[] = {{QLocale(QLocale::English), "No problems found."},
                     {QLocale(QLocale::German, QLocale::Germany), "Keine Probleme gefunden."}};
    for (const auto& language : languages) {
        const Translations translations(language.language);
        NotificationCenter ownCenter;
        // A controller for each language, made after its translation is loaded, so that the texts
        // set while the window is built are translated too. Reverse destruction closes it before
        // the center and the translation go.
        AppController shown(install.globals(), ownCenter, prompts);
        shown.window()->findChild<QAction*>("actionShowProblems")->trigger();
        InstallProblemsDialog& problems = *shown.problemsWindow();
        EXPECT_EQ(problems.findChild<QLabel*>("problemsSummary")->text(), language.text);
        EXPECT_FALSE(problems.problemTable()->isVisibleTo(&problems)) << "no empty table";
    }
}

class ProblemMarksTest : public ListQueryTest {
protected:
    ProblemMarksTest() : ListQueryTest(troubledModel()) {}
};

TEST_F(ProblemMarksTest, TheListMarksArtifactsWithProblemsAndTheProblemListOpensThem) {
    // The source model, not the one that the table shows: its rows are catalogue rows, whatever
    // the filter and the sort.
    QAbstractItemModel& list = *static_cast<QSortFilterProxyModel*>(table()->model())->sourceModel();
    const auto mark = [&](int row, int role) {
        return list.index(row, ArtifactListModel::ProblemColumn).data(role);
    };
    for (int row = 0; row < 32; ++row) {
        EXPECT_EQ(!mark(row, Qt::DecorationRole).isNull(), row == 2 || row == 8 || row == 9) << row;
    }
    EXPECT_EQ(mark(2, Qt::ToolTipRole).toString(),
              "Projectile refers to gone, which no projectile of the catalogue has");
    EXPECT_EQ(mark(2, Qt::AccessibleTextRole).toString(),
              "Problem: Projectile refers to gone, which no projectile of the catalogue has");
    EXPECT_TRUE(
        mark(8, Qt::ToolTipRole).toString().startsWith("the archive has 2 artifacts with the TagId "));
    // An artifact without a problem gives no text, so a screen reader has nothing to say for its
    // empty cell.
    EXPECT_TRUE(mark(0, Qt::AccessibleTextRole).isNull());
    field()->setText("problem=on");
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{2, 8, 9}));

    app->window()->findChild<QAction*>("actionShowProblems")->trigger();
    QTableWidget* problems = app->problemsWindow()->problemTable();
    // Two rows for three marked artifacts: the TagId shared by 8 and 9 is one problem.
    ASSERT_EQ(problems->rowCount(), 2);
    EXPECT_TRUE(problems->isVisibleTo(app->problemsWindow()));
    EXPECT_TRUE(problems->item(0, 0)->text().startsWith("#2 ")) << problems->item(0, 0)->text().toStdString();
    EXPECT_EQ(problems->item(0, 1)->text(), mark(2, Qt::ToolTipRole).toString());
    field()->setText("name~lantern"); // hides artifact 2
    problems->setCurrentCell(0, 0);
    QTest::keyClick(problems, Qt::Key_Return);
    ASSERT_NE(app->editor(), nullptr);
    EXPECT_EQ(app->editor()->loadedForm()->loaded().headerArray().row, 2);
    EXPECT_TRUE(field()->text().isEmpty()) << "the filter that hid the row is cleared";
    EXPECT_EQ(shownRows().size(), 32u);
}

// Sorted by the marks, the list follows each change of them: an override that mends artifact 2, an added
// artifact that refers to the gone projectile, then that projectile added.
TEST_F(ProblemMarksTest, TheMarksFollowTheArtifactsThatChangeAndTheTagsThatTheyReferTo) {
    const auto* sorted = static_cast<QSortFilterProxyModel*>(table()->model());
    // Descending, so that the marked rows come first, which markedOnTop relies on.
    table()->sortByColumn(ArtifactListModel::ProblemColumn, Qt::DescendingOrder);
    // The catalogue rows of the marked rows at the top of the list.
    const auto markedOnTop = [&] {
        // Stops at the first row without a mark, so a marked row that the sort has left further
        // down is missed and the comparison fails. The function so checks the marks and the sort
        // together. The rows are put in order of number, as the order among marked rows is not
        // what is tested.
        std::vector<std::size_t> rows;
        for (int row = 0; row < sorted->rowCount(); ++row) {
            const QModelIndex mark = sorted->index(row, ArtifactListModel::ProblemColumn);
            if (mark.data(Qt::DecorationRole).isNull()) {
                break;
            }
            rows.push_back(static_cast<std::size_t>(sorted->mapToSource(mark).row()));
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    const auto looseArtifact = [](const char* name, const TagId& id, const TagId& projectile) {
        demo::ArtifactValues values;
        values.projectile = projectile;
        return demo::looseTagFile(demo::tagHeaderBlock(name, id, 0, 168), demo::artifactDefinition(values));
    };
    using Rows = std::vector<std::size_t>;
    ASSERT_EQ(markedOnTop(), (Rows{2, 8, 9}));

    // With the TagId of artifact 2 the loose file takes that artifact's place, and its projectile
    // is one that the demo has, so row 2 loses its mark.
    test::writeFile(
        install / "local/artifacts/Mended",
        looseArtifact("Mended", demo::demoTagId(TagKind::Arti, 2), demo::demoTagId(TagKind::Proj, 0)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return markedOnTop() == Rows{8, 9}; }, 10000)) << markedOnTop().size();

    test::writeFile(install / "local/artifacts/Aimless",
                    looseArtifact("Aimless", TagId::fromText("aiml"), TagId::fromText("gone")));
    // Asked anew at each use, so the test needs no fixed number for the new row. The ASSERT below
    // makes sure that there is a value before the next wait dereferences it.
    const auto aimless = [&] {
        return app->tagHeaders().firstEntryWithTagId(TagKind::Arti, TagId::fromText("aiml"));
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return aimless().has_value(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return markedOnTop() == Rows{8, 9, *aimless()};
        },
        10000))
        << markedOnTop().size();

    // The file of Aimless stays as it is; its mark has to go because the tag that it refers to now
    // exists.
    test::writeFile(install / "local/projectiles/Gone",
                    test::looseFile(TagKind::Proj, "Gone", TagId::fromText("gone")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return markedOnTop() == Rows{8, 9}; }, 10000)) << markedOnTop().size();
}

TEST(LiveArtifactTables, AReadOnTheWorkerIsHandedBackAndMatchedToTheCatalogueAsItIsThen) {
    const test::InstallFixture install;
    LiveCatalogue catalogue(install.globals());
    int changes = 0;
    // With 0 as the second argument even the few artifacts of the demo are read on the worker, so
    // the test needs no large install.
    LiveArtifactTables tables(catalogue, 0);
    QObject::connect(&tables, &LiveArtifactTables::changed, [&] { ++changes; });
    EXPECT_TRUE(tables.reading());
    EXPECT_EQ(tables.tables(), nullptr);
    // Meanwhile an artifact is added, and the catalogue takes it in.
    test::writeFile(install / "local/artifacts/Late",
                    test::looseFile(TagKind::Arti, "Late", TagId::fromText("late")));
    // Tells the catalogue of the file directly, so the test does not depend on when a change on
    // the disk is noticed.
    catalogue.noteOwnWrite(TagKind::Arti, (install / "local/artifacts/Late").string());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tables.tables() != nullptr; }, 10000));
    // The artifact added during the read causes no second signal: the tables are announced once,
    // already matched.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(tables.reading());
    // Built on the spot from the catalogue with Late in it. Tables that still matched the
    // catalogue of the start of the read would differ from these.
    const ArtifactTables fresh = ArtifactTables::of(*catalogue.tags());
    EXPECT_TRUE(tables.tables()->definitions == fresh.definitions);
    EXPECT_TRUE(tables.tables()->usedBy == fresh.usedBy);
}

} // namespace
} // namespace ae
