// The list window's filter changed at once, as a paste, a saved query, a recent one from the completer or
// Show Artifacts Using This changes it: a query put into the full list, until the status counts its rows and
// the view holds them and has drawn them, and cleared again, until every row is shown. On the demo install
// with 10,000 and 100,000 extra loose artifacts, their definitions read. The query, name~5, shows about two
// rows in five, in runs of a few rows between runs of hidden ones: the most runs that a query of a name
// makes.
//
// The same source makes two programs: list_filter_bench under the offscreen platform, and
// list_filter_bridge_bench with the accessibility bridge on, as a screen reader runs it (BridgeBenchMain.cpp
// starts the display and the buses); its rows end in "WithBridge". There, before each change, the table's
// every cell has been read through its accessible interface, as a reader that went through the list leaves
// it: Qt keeps an interface for each cell read, and a change of the rows goes through all of them; and, in
// the rows ending in "CellsInView", only the cells of the rows in view have been read, as a screen reader
// reads the list as it is shown.

#include "BenchInstall.h"
#include "session/NotificationCenter.h"
#include "windows/common/ElidedLabel.h"
#include "windows/list/AppController.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#ifdef AE_BENCH_WITH_BRIDGE
constexpr bool kWithBridge = true;
#else
constexpr bool kWithBridge = false;
#endif

namespace ae::bench {
namespace {

const QString kQuery = QStringLiteral("name~5");

// Notes that a widget painted.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// The list window on a bench install, shown, with its definitions read.
class ListWindow {
public:
    explicit ListWindow(std::size_t extra)
        : app_(std::make_unique<AppController>(BenchInstall::shared(extra).globals(), center_)) {
        app_->showWindow();
        while (app_->artifactTables().tables() == nullptr) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        QCoreApplication::processEvents();
        field_ = app_->window()->findChild<QLineEdit*>(QStringLiteral("filterField"));
        table_ = app_->window()->findChild<QTableView*>(QStringLiteral("tableView"));
        status_ = app_->window()->findChild<ElidedLabel*>(QStringLiteral("catalogueStatus"));
        table_->viewport()->installEventFilter(&paints_);
    }

    // What the window shows once the filter holds `text`: its status line and its rows.
    struct Shown {
        QString status;
        int rows = 0;
    };

    // Puts `text` into the filter at once; returns when the window shows `shown` and the table has drawn
    // its rows, or false when it shows something else.
    bool filter(const QString& text, const Shown& shown) {
        const bool changes = text != field_->text();
        paints_.painted = false;
        field_->setText(text);
        // The layout and the paint that follow, and what a bridge sends meanwhile.
        while (changes && !paints_.painted) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        return status_->fullText() == shown.status && table_->model()->rowCount() == shown.rows &&
               table_->verticalHeader()->count() == shown.rows;
    }
    Shown shownNow() const { return {status_->fullText(), table_->model()->rowCount()}; }

    // Tells a screen reader's bridge that the table's rows are all new, as the filter does before it changes:
    // Qt lets go of every cell's interface.
    void letGoOfTheCells() const {
        QAccessibleTableModelChangeEvent rowsAnew(table_, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&rowsAnew);
        QCoreApplication::processEvents();
    }

    // Asks the table's accessible interface for each of its cells.
    void readEveryCell() const {
        QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table_)->tableInterface();
        for (int row = 0; row < cells->rowCount(); ++row) {
            for (int column = 0; column < cells->columnCount(); ++column) {
                benchmark::DoNotOptimize(cells->cellAt(row, column));
            }
        }
    }

    // Asks the table's accessible interface for the cells of the rows in view, as a screen reader reads the
    // list as it is shown.
    void readCellsInView() const {
        QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table_)->tableInterface();
        const int first = std::max(0, table_->rowAt(0));
        int last = table_->rowAt(table_->viewport()->height() - 1);
        last = last < 0 ? cells->rowCount() - 1 : last;
        for (int row = first; row <= last; ++row) {
            for (int column = 0; column < cells->columnCount(); ++column) {
                benchmark::DoNotOptimize(cells->cellAt(row, column));
            }
        }
    }

private:
    NotificationCenter center_;
    std::unique_ptr<AppController> app_;
    QLineEdit* field_ = nullptr;
    QTableView* table_ = nullptr;
    ElidedLabel* status_ = nullptr;
    PaintWatch paints_;
};

// Times the filter's change from `from` to `to`; the change back is made outside the time.
// Which cells a screen reader has read before each change, with the bridge on.
enum class CellsRead { Every, InView };

void measureChange(benchmark::State& state, bool putIn, CellsRead read) {
    ListWindow window(static_cast<std::size_t>(state.range(0)));
    const ListWindow::Shown all = window.shownNow();
    window.filter(kQuery, all);
    const ListWindow::Shown queried = window.shownNow();
    window.filter({}, all);
    const QString from = putIn ? QString() : kQuery;
    const QString to = putIn ? kQuery : QString();
    const ListWindow::Shown& before = putIn ? all : queried;
    const ListWindow::Shown& after = putIn ? queried : all;
    for (auto _ : state) {
        window.filter(from, before);
        if (kWithBridge && read == CellsRead::Every) {
            window.readEveryCell();
        } else if (kWithBridge) {
            window.readCellsInView();
        }
        QElapsedTimer clock;
        clock.start();
        const bool shown = window.filter(to, after);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (!shown) {
            state.SkipWithError("the window does not show the filter's rows");
            break;
        }
    }
    state.counters["rows_shown"] = static_cast<double>(after.rows);
}

// What the bridge's own part of a change costs: every cell's interface let go, without a change of the rows.
void measureLettingGoOfTheCells(benchmark::State& state) {
    ListWindow window(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        window.readEveryCell();
        QElapsedTimer clock;
        clock.start();
        window.letGoOfTheCells();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}

const bool registered = [] {
    for (const bool putIn : {true, false}) {
        for (const CellsRead read : {CellsRead::Every, CellsRead::InView}) {
            if (!kWithBridge && read == CellsRead::InView) {
                continue; // without a bridge no cell is read
            }
            const std::string name = std::string(putIn ? "BM_FilterQueryPutIn" : "BM_FilterQueryCleared") +
                                     (kWithBridge ? "WithBridge" : "") +
                                     (read == CellsRead::InView ? "CellsInView" : "");
            benchmark::internal::Benchmark* row =
                benchmark::RegisterBenchmark(
                    name.c_str(),
                    [putIn, read](benchmark::State& state) { measureChange(state, putIn, read); })
                    ->ArgName("extra")
                    ->Arg(10'000)
                    ->Arg(100'000)
                    ->Unit(benchmark::kMillisecond)
                    ->UseManualTime();
            if (kWithBridge) {
                row->Iterations(5); // each reads the cells first, outside the time
            }
        }
    }
    if (kWithBridge) {
        benchmark::RegisterBenchmark("BM_ScreenReaderCellsLetGoWithBridge", measureLettingGoOfTheCells)
            ->ArgName("extra")
            ->Arg(10'000)
            ->Arg(100'000)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    return true;
}();

} // namespace
} // namespace ae::bench
