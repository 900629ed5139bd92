// The list's filter as a query: the rows and the status, the error line, the last and the saved queries, the
// problem marks and the problem list, and the definitions read on a worker for a large install.

#include "demo/DemoInstall.h"
#include "demo/DemoNames.h"
#include "support/DemoFixture.h"
#include "support/RunProgram.h"
#include "support/TestSupport.h"
#include "windows/common/ElidedLabel.h"
#include "windows/common/LiveArtifactTables.h"
#include "windows/common/Translations.h"
#include "windows/dialogs/InstallProblemsDialog.h"
#include "windows/list/AppController.h"
#include "windows/list/ArtifactListModel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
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

QAccessibleInterface& accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (interface == nullptr) {
        throw std::logic_error("no accessible interface");
    }
    return *interface;
}

class ListQueryTest : public testing::Test {
protected:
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
        prompts.askQueryName = [this](QWidget*, const QString&) {
            std::optional<QString> name = names.empty() ? std::nullopt : names.front();
            if (!names.empty()) {
                names.pop_front();
            }
            return name;
        };
        app = std::make_unique<AppController>(install.globals(), center, prompts);
    }

    QLineEdit* field() const { return app->window()->findChild<QLineEdit*>("filterField"); }
    QTableView* table() const { return app->window()->findChild<QTableView*>("tableView"); }
    QLabel* note() const { return app->window()->findChild<QLabel*>("queryNote"); }
    QString status() const { return app->window()->findChild<ElidedLabel*>("catalogueStatus")->fullText(); }
    // The catalogue rows that the list shows, in the catalogue's order.
    std::vector<std::size_t> shownRows() const {
        const auto* filter = static_cast<QSortFilterProxyModel*>(table()->model());
        std::vector<std::size_t> rows;
        for (int row = 0; row < filter->rowCount(); ++row) {
            rows.push_back(static_cast<std::size_t>(filter->mapToSource(filter->index(row, 0)).row()));
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The rows that artifact-tool's `list --where` prints for the same query.
    std::vector<std::size_t> toolRows(const std::string& query) const {
        const test::ProgramRun run = test::runTool({"--root", install.root(), "list", "--where", query});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::size_t> rows;
        for (const std::string& line : test::lines(run.out)) {
            rows.push_back(std::stoul(line));
        }
        return rows;
    }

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
    const std::vector<std::size_t> good = shownRows();

    QTest::keyClicks(field(), " and colection=caac");
    EXPECT_EQ(field()->text(), "source!=archive or row<2 and colection=caac") << "nothing typed is lost";
    EXPECT_EQ(shownRows(), good) << "the list keeps its last good result";
    EXPECT_TRUE(note()->isVisibleTo(app->window()));
    EXPECT_EQ(note()->text(), "Column 30: no field is called \"colection\" (did you mean collection?)");
    EXPECT_EQ(accessible(field()).text(QAccessible::Description), note()->text())
        << "a screen reader hears the error with the field";

    // Without an operator the text is a part of a name or TagId, words and parentheses included.
    field()->setText("lantern (or");
    EXPECT_FALSE(note()->isVisibleTo(app->window()));
    EXPECT_TRUE(shownRows().empty());
    field()->setText("LANTERN");
    EXPECT_EQ(shownRows(), toolRows("name~lantern"));
    EXPECT_EQ(status(), QStringLiteral("%1 of 32 artifacts").arg(shownRows().size()));
}

TEST_F(ListQueryTest, AWrongQueryIsToldInGermanWithItsFieldsTagsAndWhatWasTypedAsTheyAre) {
    const Translations german{QLocale(QLocale::German, QLocale::Germany)};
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
    emit field()->editingFinished();
    field()->setText("name~lantern");
    emit field()->editingFinished();
    field()->setText("colection=caac"); // an error is not remembered
    emit field()->editingFinished();
    const auto* completions = static_cast<QStringListModel*>(field()->completer()->model());
    EXPECT_EQ(completions->stringList(), (QStringList{"name~lantern", "initialCharges>3"}));

    QMenu* saved = app->window()->findChild<QMenu*>("menuSavedQueries");
    ASSERT_NE(saved, nullptr);
    field()->setText("collection~cedar");
    names = {QStringLiteral("Cedar"), std::nullopt};
    emit saved->aboutToShow();
    app->window()->findChild<QAction*>("actionSaveQuery")->trigger();
    emit saved->aboutToShow();
    app->window()->findChild<QAction*>("actionSaveQuery")->trigger(); // cancelled: nothing kept
    emit saved->aboutToShow();
    QStringList texts;
    for (QAction* action : saved->actions()) {
        texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"&1 Cedar", "", "&Save Current Query...", "&Remove"}));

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

// An install with problems: artifact 2 refers to a projectile that is gone, and 8 and 9 share a TagId.
demo::InstallModel troubledModel() {
    demo::InstallModel model = demo::demoModel();
    model.tags(TagKind::Arti)[9].id = demo::demoTagId(TagKind::Arti, 8);
    demo::ArtifactValues values;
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
    EXPECT_TRUE(mark(0, Qt::AccessibleTextRole).isNull());
    field()->setText("problem=on");
    EXPECT_EQ(shownRows(), (std::vector<std::size_t>{2, 8, 9}));

    app->window()->findChild<QAction*>("actionShowProblems")->trigger();
    QTableWidget* problems = app->problemsWindow()->problemTable();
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
    table()->sortByColumn(ArtifactListModel::ProblemColumn, Qt::DescendingOrder);
    // The catalogue rows of the marked rows at the top of the list.
    const auto markedOnTop = [&] {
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

    test::writeFile(
        install / "local/artifacts/Mended",
        looseArtifact("Mended", demo::demoTagId(TagKind::Arti, 2), demo::demoTagId(TagKind::Proj, 0)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return markedOnTop() == Rows{8, 9}; }, 10000)) << markedOnTop().size();

    test::writeFile(install / "local/artifacts/Aimless",
                    looseArtifact("Aimless", TagId::fromText("aiml"), TagId::fromText("gone")));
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

    test::writeFile(install / "local/projectiles/Gone",
                    test::looseFile(TagKind::Proj, "Gone", TagId::fromText("gone")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return markedOnTop() == Rows{8, 9}; }, 10000)) << markedOnTop().size();
}

TEST(LiveArtifactTables, AReadOnTheWorkerIsHandedBackAndMatchedToTheCatalogueAsItIsThen) {
    const test::InstallFixture install;
    LiveCatalogue catalogue(install.globals());
    int changes = 0;
    LiveArtifactTables tables(catalogue, 0);
    QObject::connect(&tables, &LiveArtifactTables::changed, [&] { ++changes; });
    EXPECT_TRUE(tables.reading());
    EXPECT_EQ(tables.tables(), nullptr);
    // Meanwhile another program adds an artifact, and the catalogue takes it in.
    test::writeFile(install / "local/artifacts/Late",
                    test::looseFile(TagKind::Arti, "Late", TagId::fromText("late")));
    catalogue.rereadAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tables.tables() != nullptr; }, 10000));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(tables.reading());
    const ArtifactTables fresh = ArtifactTables::of(*catalogue.tags());
    EXPECT_TRUE(tables.tables()->definitions == fresh.definitions);
    EXPECT_TRUE(tables.tables()->usedBy == fresh.usedBy);
}

} // namespace
} // namespace ae
