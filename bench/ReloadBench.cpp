// The list window's thread while the install is read again as a whole (F5, Refresh) at 100,000 extra loose
// artifacts, once the first read and its tables are done: the longest gap between two events of a 1 ms
// timer on that thread, which is how long the window could not answer the user. The catalogue is read on a
// worker; the window's thread puts it in place and matches the tables and the list to it. The time per
// iteration is the reload with the tables matched to it and the redraws that follow. The second benchmark
// opens the same install as another one (File > Open Install Folder...), whose tables start from none.

#include "BenchInstall.h"
#include "GapMeter.h"
#include "session/LiveArtifactTables.h"
#include "session/NotificationCenter.h"
#include "windows/list/AppController.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace ae::bench {
namespace {

enum class Reload { Refresh, OpenInstall };

void windowThreadDuring(benchmark::State& state, Reload reload) {
    const BenchInstall& install = BenchInstall::shared(static_cast<std::size_t>(state.range(0)));
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NotificationCenter center;
        auto app = std::make_unique<AppController>(install.globals(), center);
        app->showWindow();
        runUntil([&] { return app->artifactTables().tables() != nullptr; });
        QCoreApplication::processEvents();
        auto* refresh = app->window()->findChild<QAction*>(QStringLiteral("actionRefresh"));
        if (refresh == nullptr) {
            state.SkipWithError("the list window has no Refresh action");
            break;
        }
        bool tablesChanged = false;
        QObject::connect(&app->artifactTables(), &LiveArtifactTables::changed, [&] { tablesChanged = true; });
        state.ResumeTiming();

        const GapMeter gaps;
        if (reload == Reload::Refresh) {
            QTimer::singleShot(5, refresh, &QAction::trigger);
        } else {
            QTimer::singleShot(5, app.get(), [&] { app->openInstall(install.globals()); });
        }
        runUntil([&] {
            return tablesChanged && !app->liveCatalogue().reading() && !app->artifactTables().reading() &&
                   app->artifactTables().tables() != nullptr;
        });
        QCoreApplication::processEvents(); // the redraw that follows
        longest = std::max(longest, gaps.longestNs());

        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["longest_gap_ns"] = static_cast<double>(longest);
}

void BM_WindowThreadDuringReload(benchmark::State& state) {
    windowThreadDuring(state, Reload::Refresh);
}
BENCHMARK(BM_WindowThreadDuringReload)
    ->ArgName("extra")
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_WindowThreadDuringOpenInstall(benchmark::State& state) {
    windowThreadDuring(state, Reload::OpenInstall);
}
BENCHMARK(BM_WindowThreadDuringOpenInstall)
    ->ArgName("extra")
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace ae::bench
