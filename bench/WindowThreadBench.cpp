// The list window's thread while a large install's definitions are read on the worker and a query then runs
// on them: the longest gap between two events of a 1 ms timer on that thread, which is how long the window
// could not answer the user. The time per iteration is the read and the query with their redraws; once with
// the list as it first shows, once sorted by a field column. Then the same gap while a query is put into the
// full list at once and cleared again, the definitions read.

#include "BenchInstall.h"
#include "GapMeter.h"
#include "session/LiveArtifactTables.h"
#include "session/NotificationCenter.h"
#include "windows/list/AppController.h"
#include "windows/list/ArtifactListModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace ae::bench {
namespace {

// With `fieldColumns`, the list shows two field columns and is sorted by the first: the values that come
// with the read sort every row again.
void measureReadAndQuery(benchmark::State& state, bool fieldColumns) {
    const BenchInstall& install = BenchInstall::shared(static_cast<std::size_t>(state.range(0)));
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The catalogue's own read, in the window's constructor, comes before what is measured here.
        NotificationCenter center;
        auto app = std::make_unique<AppController>(install.globals(), center);
        app->showWindow();
        if (fieldColumns) {
            app->showFieldColumn(FieldId::stone, true);
            app->showFieldColumn(FieldId::collection, true);
            app->window()
                ->findChild<QTableView*>(QStringLiteral("tableView"))
                ->sortByColumn(ArtifactListModel::FirstFieldColumn, Qt::DescendingOrder);
        }
        QCoreApplication::processEvents();
        auto* field = app->window()->findChild<QLineEdit*>(QStringLiteral("filterField"));
        state.ResumeTiming();

        const GapMeter gaps;
        // The list filters by name while the worker reads.
        QTimer::singleShot(5, [field] { field->setText(QStringLiteral("Loose 0000")); });
        runUntil([&] { return app->artifactTables().tables() != nullptr; });
        bool asked = false;
        QTimer::singleShot(1, [&] {
            field->setText(QStringLiteral("not cannotBeHolstered and initialCharges<3 and collection!=caac"));
            asked = true;
        });
        runUntil([&] { return asked; });
        QCoreApplication::processEvents(); // the redraw that follows
        longest = std::max(longest, gaps.longestNs());

        state.PauseTiming();
        if (fieldColumns) {
            app->showFieldColumn(FieldId::stone, false); // not remembered for the next run
            app->showFieldColumn(FieldId::collection, false);
        }
        app.reset();
        state.ResumeTiming();
    }
    state.counters["longest_gap_ns"] = static_cast<double>(longest);
}

void BM_WindowThreadWhileReadingAndQuerying(benchmark::State& state) {
    measureReadAndQuery(state, false);
}
BENCHMARK(BM_WindowThreadWhileReadingAndQuerying)
    ->ArgName("extra")
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_WindowThreadSortedByAFieldColumn(benchmark::State& state) {
    measureReadAndQuery(state, true);
}
BENCHMARK(BM_WindowThreadSortedByAFieldColumn)
    ->ArgName("extra")
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The definitions read before the timer starts; a query that shows about two rows in five, in short runs,
// put in at once and cleared again, each with its redraw.
void BM_WindowThreadWhileAQueryIsPutInAndCleared(benchmark::State& state) {
    const BenchInstall& install = BenchInstall::shared(static_cast<std::size_t>(state.range(0)));
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NotificationCenter center;
        auto app = std::make_unique<AppController>(install.globals(), center);
        app->showWindow();
        runUntil([&] { return app->artifactTables().tables() != nullptr; });
        QCoreApplication::processEvents();
        auto* field = app->window()->findChild<QLineEdit*>(QStringLiteral("filterField"));
        state.ResumeTiming();

        const GapMeter gaps;
        for (const QString& text : {QStringLiteral("name~5"), QString()}) {
            bool changed = false;
            QTimer::singleShot(5, [&] {
                field->setText(text);
                changed = true;
            });
            runUntil([&] { return changed; });
            QCoreApplication::processEvents(); // the redraw that follows
        }
        longest = std::max(longest, gaps.longestNs());

        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["longest_gap_ns"] = static_cast<double>(longest);
}
BENCHMARK(BM_WindowThreadWhileAQueryIsPutInAndCleared)
    ->ArgName("extra")
    ->Arg(100'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace ae::bench
