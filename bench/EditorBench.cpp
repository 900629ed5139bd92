// Opening an artifact into the editor window, from the post of "KAVWindowOpened" until LoadWindowData has
// filled the window, on the demo catalogue and on a catalogue ten times as large. The names of the reference
// boxes are listed once, when the window is built, so an open should cost the same at both sizes.

#include "BenchInstall.h"
#include "catalogue/Tags.h"
#include "session/LiveCatalogue.h"
#include "session/NotificationCenter.h"
#include "session/WindowNotifications.h"
#include "windows/editor/ArtiController.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QMainWindow>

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
    if (open.editor.loadedForm() == nullptr) {
        state.SkipWithError("the editor did not load the artifact");
    }
}

void BM_OpenArtifactInEditor(benchmark::State& state) {
    openArtifacts(state, false);
}

void BM_OpenArtifactAndRepaint(benchmark::State& state) {
    openArtifacts(state, true);
}

// One edit (a check box ticked or unticked, as a click does it) and the repaint that follows, with the bytes
// view open or closed: the open view works out and paints the 232 bytes again after every edit.
void BM_EditWithBytesView(benchmark::State& state) {
    OpenEditor open(ScaledInstall::shared(1).globals());
    open.center.postNotificationName(kWindowOpened, nullptr, open.opens[0]);
    auto* dock = open.editor.window()->findChild<QDockWidget*>(QStringLiteral("bytesDock"));
    // The view beside the fields and the window large enough for both, as on a wide screen: the box that is
    // clicked and the bytes are in sight either way, and painted (the offscreen screen is too narrow, and the
    // view would go below the fields, scrolling the box out of sight).
    auto* window = static_cast<QMainWindow*>(open.editor.window());
    window->addDockWidget(Qt::RightDockWidgetArea, dock);
    window->resize(1400, 900);
    dock->setVisible(state.range(0) != 0);
    QCheckBox* check = open.editor.window()->findChild<QCheckBox*>(QStringLiteral("cannotBeHolstered"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        check->click();
        QCoreApplication::processEvents();
    }
    if (open.editor.document() == nullptr || open.editor.document()->history().count() == 0) {
        state.SkipWithError("the edits did not reach the document");
    }
}

// The effect modifiers panel's OK, as the editor takes it in (one step of its history), and the undo of that
// step; each with the repaint that follows.
void panelOkAndUndo(benchmark::State& state, bool timeTheUndo) {
    OpenEditor open(ScaledInstall::shared(1).globals());
    open.center.postNotificationName(kWindowOpened, nullptr, open.opens[0]);
    QCoreApplication::processEvents();
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open.editor.EditBonusEffectModifier();
        EffectModifiers& panel = *open.editor.effectModifiers();
        panel.window()
            ->findChild<QLineEdit*>(QStringLiteral("stone"))
            ->setText(QString::number(1 + value++ % 200));
        QCoreApplication::processEvents();
        if (timeTheUndo) {
            panel.OK();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            open.editor.document()->history().undo();
            QCoreApplication::processEvents();
        } else {
            state.ResumeTiming();
            panel.OK();
            QCoreApplication::processEvents();
            state.PauseTiming();
            open.editor.document()->history().undo();
            state.ResumeTiming();
        }
    }
}

void BM_PanelOk(benchmark::State& state) {
    panelOkAndUndo(state, false);
}

void BM_UndoOfPanelOk(benchmark::State& state) {
    panelOkAndUndo(state, true);
}

// A fixed count for both: each edit adds a step to the history, and an edit costs more as the history
// grows, so the two sides are compared at the same length of it.
BENCHMARK(BM_EditWithBytesView)
    ->Iterations(2000)
    ->ArgName("open")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
// A fixed count: most of each iteration, opening the panel and setting it up, is not timed, and Google
// Benchmark would otherwise run until the timed part alone filled its minimum time.
BENCHMARK(BM_PanelOk)->Iterations(300)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_UndoOfPanelOk)->Iterations(300)->Unit(benchmark::kMicrosecond)->UseRealTime();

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
