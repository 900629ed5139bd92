// Opening an artifact into the editor window, from the post of "KAVWindowOpened" until LoadWindowData has
// filled the window, on the demo catalogue and on a catalogue ten times as large. The names of the reference
// boxes are listed once, when the window is built, so an open should cost the same at both sizes.

#include "BenchInstall.h"
#include "catalogue/Tags.h"
#include "install/Log.h"
#include "windows/ArtiController.h"
#include "windows/LiveCatalogue.h"
#include "windows/NotificationCenter.h"
#include "windows/WindowNotifications.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace ae::bench {
namespace {

// Two artifacts that the benchmark opens in turn, so that every open changes what the window shows: an
// archive artifact and the demo's revised one, a loose file.
constexpr std::array<std::int32_t, 2> kRows = {0, 3};

struct OpenEditor {
    NotificationCenter center;
    LiveCatalogue catalogue;
    ArtiController editor;
    std::array<UserInfo, kRows.size()> opens;

    explicit OpenEditor(const Globals& globals)
        : catalogue(globals), editor(QStringLiteral("Artifacts"), catalogue, center) {
        editor.showWindow();
        Tags list(globals);
        list.ReadTagHeaders();
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            const HeaderArray headerArray{list.artiDataAtIndex(kRows[i]), kRows[i]};
            opens[i] = {{kHeaderArrayKey, QVariant::fromValue(headerArray)}};
        }
        QCoreApplication::processEvents();
    }
};

// `repaint`: also the layout and paint events that the open leaves behind, as the event loop would run them
// next, so that no cost hides in them.
void openArtifacts(benchmark::State& state, bool repaint) {
    OpenEditor open(ScaledInstall::shared(static_cast<std::size_t>(state.range(0))).globals());
    std::size_t next = 0;
    for (auto _ : state) {
        open.center.postNotificationName(kWindowOpened, nullptr, open.opens[next]);
        if (repaint) {
            QCoreApplication::processEvents();
        }
        next = (next + 1) % open.opens.size();
    }
    if (open.editor.form() == nullptr) {
        state.SkipWithError("the editor did not load the artifact");
    }
}

void BM_OpenArtifactInEditor(benchmark::State& state) {
    openArtifacts(state, false);
}

void BM_OpenArtifactAndRepaint(benchmark::State& state) {
    openArtifacts(state, true);
}

BENCHMARK(BM_OpenArtifactInEditor)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_OpenArtifactAndRepaint)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
} // namespace ae::bench

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ae::Log::setSink([](std::string_view) {});
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
