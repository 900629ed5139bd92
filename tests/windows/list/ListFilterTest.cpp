// The list window's place across a change of its filter: a query or a text put in at once, as a paste, a
// saved query or Show Artifacts Using This puts it, and cleared again, keeps the sort, the selected artifact,
// the column widths and the place scrolled to, and a screen reader sees the rows that the view shows.

#include "session/NotificationCenter.h"
#include "support/DemoFixture.h"
#include "support/TestSupport.h"
#include "windows/list/AppController.h"
#include "windows/list/ArtifactListModel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace ae {
namespace {

// The demo and 300 loose artifacts after it: "Loose 000" to "Loose 299" by file, at catalogue rows 32 to 331,
// named "Relic NNN" in another order than their rows, so that the name's order is not the catalogue's.
demo::InstallModel manyLooseModel() {
    demo::InstallModel model = demo::demoModel();
    for (int i = 0; i < 300; ++i) {
        char file[32];
        char name[32];
        char tagId[8];
        std::snprintf(file, sizeof file, "local/artifacts/Loose %03d", i);
        std::snprintf(name, sizeof name, "Relic %03d", (i * 37) % 300);
        std::snprintf(tagId, sizeof tagId, "z%03d", i);
        model.looseFiles.push_back({file, test::looseFile(TagKind::Arti, name, TagId::fromText(tagId))});
    }
    return model;
}

class ListFilterTest : public testing::Test {
protected:
    ListFilterTest() {
        app->window()->resize(600, 400); // some twenty rows of the 332 in view
        app->showWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app->window()));
    }

    QTableView& table() const { return *app->window()->findChild<QTableView*>("tableView"); }
    QLineEdit& field() const { return *app->window()->findChild<QLineEdit*>("filterField"); }
    QString name(int row) const { return table().model()->index(row, 0).data().toString(); }
    int rowNamed(const QString& name) const {
        const QModelIndexList found =
            table().model()->match(table().model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.front().row();
    }
    QString selected() const {
        const QModelIndexList rows = table().selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().data().toString() : QString();
    }
    QString current() const { return table().currentIndex().siblingAtColumn(0).data().toString(); }
    int scrolledTo() const { return table().verticalScrollBar()->value(); }
    std::vector<int> columnWidths() const {
        std::vector<int> widths;
        for (int column = 0; column < table().model()->columnCount(); ++column) {
            widths.push_back(table().horizontalHeader()->sectionSize(column));
        }
        return widths;
    }
    // Whether the rows shown keep the order of the sorted column.
    bool inOrder(int column, Qt::SortOrder order) const {
        const auto* filter = static_cast<const QSortFilterProxyModel*>(table().model());
        const auto* list = static_cast<const ArtifactListModel*>(filter->sourceModel());
        for (int row = 1; row < filter->rowCount(); ++row) {
            int before = filter->mapToSource(filter->index(row - 1, 0)).row();
            int after = filter->mapToSource(filter->index(row, 0)).row();
            if (order == Qt::DescendingOrder) {
                std::swap(before, after);
            }
            const bool less = column == ArtifactListModel::RowColumn ? after < before
                                                                     : list->lessThan(column, after, before);
            if (less) {
                return false;
            }
        }
        return true;
    }

    test::InstallFixture install{manyLooseModel()};
    NotificationCenter center;
    std::unique_ptr<AppController> app = std::make_unique<AppController>(install.globals(), center);
};

TEST_F(ListFilterTest, AFilterPutInAtOnceAndClearedKeepsTheSortTheSelectionAndThePlace) {
    const struct {
        const char* label;
        int column;
        Qt::SortOrder order;
        const char* filter;
        const char* select; // none: nothing selected, the list scrolled
        bool shown;         // whether the filter shows the selected artifact
    } cases[] = {
        {"a query that shows it, in the catalogue's order", ArtifactListModel::RowColumn, Qt::AscendingOrder,
         "row>=100 and row<200", "Relic 166", true},
        {"a query that hides it, by name downwards", ArtifactListModel::NameColumn, Qt::DescendingOrder,
         "row>=250", "Relic 166", false},
        {"a name that shows it, by TagId downwards", ArtifactListModel::TagIdColumn, Qt::DescendingOrder,
         "relic 1", "Relic 166", true},
        {"a name that hides it, by name", ArtifactListModel::NameColumn, Qt::AscendingOrder, "relic 2",
         "Relic 166", false},
        {"a query that hides the top row, nothing selected", ArtifactListModel::RowColumn,
         Qt::DescendingOrder, "row<50", nullptr, false},
    };
    // Each change reaches the view as one change of the layout, not as rows removed and inserted run by run.
    QSignalSpy removed(table().model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(table().model(), &QAbstractItemModel::rowsInserted);
    const std::vector<int> widths = columnWidths();
    for (const auto& step : cases) {
        SCOPED_TRACE(step.label);
        table().sortByColumn(step.column, step.order);
        table().clearSelection();
        table().selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        if (step.select != nullptr) {
            const int row = rowNamed(QString::fromLatin1(step.select));
            ASSERT_GE(row, 0);
            table().selectRow(row);
            table().verticalScrollBar()->setValue(row - 8); // the row some way down the view
        } else {
            table().verticalScrollBar()->setValue(200);
        }
        QCoreApplication::processEvents();
        const int place = scrolledTo();
        const QString top = name(table().rowAt(0));
        const QString chosen = step.select != nullptr ? QString::fromLatin1(step.select) : QString();

        field().setText(QString::fromLatin1(step.filter));
        QCoreApplication::processEvents();
        ASSERT_LT(table().model()->rowCount(), 332);
        EXPECT_TRUE(inOrder(step.column, step.order));
        EXPECT_EQ(table().horizontalHeader()->sortIndicatorSection(), step.column);
        EXPECT_EQ(selected(), step.shown ? chosen : QString());
        EXPECT_EQ(current(), step.shown ? chosen : QString());
        if (step.shown) {
            EXPECT_EQ(table().rowAt(0), table().currentIndex().row() - 8) << "where it was in the view";
        }

        field().clear();
        QCoreApplication::processEvents();
        ASSERT_EQ(table().model()->rowCount(), 332);
        EXPECT_TRUE(inOrder(step.column, step.order));
        EXPECT_EQ(selected(), chosen) << "selected again once shown";
        EXPECT_EQ(current(), chosen);
        EXPECT_EQ(scrolledTo(), place);
        EXPECT_EQ(name(table().rowAt(0)), top);
        EXPECT_EQ(columnWidths(), widths);
    }
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(inserted.count(), 0);

    // A row picked while the filter hides the one selected before is the one that stays.
    table().selectRow(rowNamed("Relic 166"));
    field().setText("relic 2");
    table().selectRow(rowNamed("Relic 250"));
    field().clear();
    EXPECT_EQ(selected(), "Relic 250");
}

// A screen reader's view of the table after a filter that hides and shows rows in one change: the rows, the
// selected one and the current one, as the table's accessible interface tells them.
TEST_F(ListFilterTest, AScreenReaderSeesTheRowsTheSelectionAndTheCurrentRow) {
    table().selectRow(rowNamed("Relic 166"));
    for (const char* filter : {"row>=100 and row<200", "relic 2", ""}) {
        SCOPED_TRACE(filter);
        field().setText(QString::fromLatin1(filter));
        QCoreApplication::processEvents();
        // Asked anew, as a reader does after the change that the view reports; without a bridge, no event
        // refreshes the cells that an interface has handed out before.
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(&table())) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        }
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&table());
        ASSERT_NE(reader, nullptr);
        QAccessibleTableInterface& rows = *reader->tableInterface();
        ASSERT_EQ(rows.rowCount(), table().model()->rowCount());
        const QAccessibleInterface* last = rows.cellAt(rows.rowCount() - 1, 0);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->text(QAccessible::Name), name(table().model()->rowCount() - 1));
        const bool hidden = QStringLiteral("relic 2") == filter;
        ASSERT_EQ(rows.selectedRows().size(), hidden ? 0 : 1);
        const QAccessibleInterface* focus = reader->focusChild();
        if (hidden) {
            EXPECT_EQ(focus, nullptr);
            continue;
        }
        EXPECT_EQ(rows.cellAt(rows.selectedRows().front(), 0)->text(QAccessible::Name), "Relic 166");
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->text(QAccessible::Name), "Relic 166");
    }
}

} // namespace
} // namespace ae
