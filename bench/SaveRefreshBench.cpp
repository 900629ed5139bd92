// A save from the editor and the list refresh that follows, at 1,000 and at 100,000 loose files: a save back
// to an existing loose file reads only that file again, so it should cost the same at both sizes. A first
// save of an archive artifact must know that no loose file took its place meanwhile: with the watch of the
// install healthy, the live catalogue takes in what the watch reported and looks its TagId up, so it should
// cost the same at both sizes too, each timed as the first save after the install was opened; and so should
// a revert, which removes a loose file and gives the archive artifact its row back.

#include "BareSafeWrite.h"
#include "BenchInstall.h"
#include "artifact/ArchiveCopy.h"
#include "artifact/ArtifactForm.h"
#include "artifact/ArtifactSave.h"
#include "artifact/InstallLock.h"
#include "session/LiveCatalogue.h"
#include "session/NotificationCenter.h"
#include "session/WindowNotifications.h"
#include "windows/common/InstallLockPrompt.h"
#include "windows/list/AppController.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace ae::bench {
namespace {

// The list window on an install, shown, and one of its artifacts loaded as the editor loads it.
struct ListAndArtifact {
    NotificationCenter center;
    UserPrompts prompts = UserPrompts::messageBoxes();
    AppController app;
    std::unique_ptr<ArtifactForm> form;

    ListAndArtifact(const Globals& globals, std::int32_t row) : app(globals, center) {
        app.showWindow();
        QCoreApplication::processEvents();
        form = load(row);
    }

    std::unique_ptr<ArtifactForm> load(std::int32_t row) {
        const Tags& tags = app.tagHeaders();
        Result<ArtifactForm> loaded =
            ArtifactForm::load({tags.artiDataAtIndex(row), row}, app.liveCatalogue().tags(), tags.globals());
        return loaded ? std::make_unique<ArtifactForm>(std::move(*loaded)) : nullptr;
    }

    // Waits until the worker has read the definitions of a large install, as a user's first save comes
    // after the list is complete.
    void waitForTheTables() {
        while (app.artifactTables().reading()) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QCoreApplication::processEvents();
    }

    // Lets the watcher report what the set-up wrote, and the catalogue take it in, before anything is timed.
    void settle() {
        const auto until = std::chrono::steady_clock::now() + 3 * LiveCatalogue::kSettleTime;
        while (std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        app.liveCatalogue().applyPendingChanges();
    }

    // A save as the editor's Save makes it, without the window: locked, what the watch reported taken in,
    // checked, written, the file read again by the catalogue, "KAVWindowClosed" posted, and the list's
    // redraw run.
    Result<std::string> save() {
        AskingSaveLock lock(nullptr, prompts, app.tagHeaders().globals(), QStringLiteral("the artifact"));
        Result<const InstallLock*> held = lock.hold();
        if (!held) {
            return Error{"the install is locked"};
        }
        // The document's save brings the catalogue up to date once the lock is held, as here.
        const Tags* upToDate = app.liveCatalogue().upToDateCatalogue();
        Result<SaveOutcome> outcome = saveChecked(*form, SaveExpectation::asLoaded(*form),
                                                  app.tagHeaders().globals(), **held, upToDate);
        if (!outcome) {
            return outcome.error();
        }
        if (!std::holds_alternative<SavedFile>(*outcome)) {
            return Error{"the save met a file that changed"};
        }
        const std::string path = std::get<SavedFile>(*outcome).path;
        app.liveCatalogue().noteOwnWrite(TagKind::Arti, path);
        center.postNotificationName(kWindowClosed, nullptr);
        QCoreApplication::processEvents();
        return path;
    }
};

void BM_SaveAndListRefresh(benchmark::State& state) {
    const BenchInstall& install = BenchInstall::shared(static_cast<std::size_t>(state.range(0)));
    // An extra loose artifact near the middle of the list.
    const auto row = static_cast<std::int32_t>(install.artifactEntries() / 2);
    ListAndArtifact open(install.globals(), row);
    // A first save makes the file what the form writes; loaded again, the form expects those bytes.
    if (!open.form || !open.save() || !(open.form = open.load(row))) {
        state.SkipWithError("cannot load or save the artifact");
        return;
    }
    open.settle();
    for (auto _ : state) {
        if (const Result<std::string> saved = open.save(); !saved) {
            state.SkipWithError(saved.error().message.c_str());
            break;
        }
    }
}

// What the file system itself spends on such a save in a folder of that size: a new file beside the
// artifact's, its 232 bytes, a flush, the rename over the artifact's file and a flush of the folder.
void BM_BareSafeWriteInFolder(benchmark::State& state) {
    const BenchInstall& install = BenchInstall::shared(static_cast<std::size_t>(state.range(0)));
    const auto row = static_cast<std::int32_t>(install.artifactEntries() / 2);
    ListAndArtifact open(install.globals(), row);
    const Result<Bytes> contents = open.form ? open.form->assembleFile() : Result<Bytes>(Error{"not loaded"});
    if (!contents || !open.form->loaded().file().isLooseFile()) {
        state.SkipWithError("cannot load the artifact");
        return;
    }
    const std::string target = open.form->loaded().file().path;
    for (auto _ : state) {
        if (!bareSafeWrite(target, *contents)) {
            state.SkipWithError("the bare write failed");
            break;
        }
    }
}

// Each save is the first of a session: the install is opened afresh before it (not timed), so that no
// earlier save has paid for it what a user's first save pays.
void BM_FirstSaveAndListRefresh(benchmark::State& state) {
    const BenchInstall& install = BenchInstall::shared(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<ListAndArtifact>(install.globals(), 0); // an archive artifact
        if (!open->form) {
            state.SkipWithError("cannot load the artifact");
            break;
        }
        open->waitForTheTables();
        state.ResumeTiming();
        const Result<std::string> saved = open->save();
        if (!saved) {
            state.SkipWithError(saved.error().message.c_str());
            break;
        }
        state.PauseTiming();
        open.reset();
        std::filesystem::remove(*saved); // so that the next save is a first save again
        state.ResumeTiming();
    }
}

// The revert of the loose file that a first save of an archive artifact made, as the editor's Revert to
// Archive Copy... carries it out once the user has answered: the plan, the install's lock, the check of the
// file and its removal, the catalogue reading that name again, and the list's redraw.
void BM_RevertAndListRefresh(benchmark::State& state) {
    const BenchInstall& install = BenchInstall::shared(static_cast<std::size_t>(state.range(0)));
    ListAndArtifact open(install.globals(), 0); // an archive artifact
    if (!open.form) {
        state.SkipWithError("cannot load the artifact");
        return;
    }
    open.settle();
    const Globals globals = install.globals();
    for (auto _ : state) {
        state.PauseTiming();
        const Result<std::string> saved = open.save(); // the override to revert
        state.ResumeTiming();
        if (!saved) {
            state.SkipWithError(saved.error().message.c_str());
            break;
        }
        const Result<RevertPlan> plan = planRevert(open.app.tagHeaders(), 0);
        if (!plan) {
            state.SkipWithError(plan.error().message.c_str());
            break;
        }
        bool removed = false;
        { // the lock goes before the catalogue reads, as the editor's revert gives it up
            const Result<InstallLock> lock = InstallLock::acquire(globals, InstallLock::kEditorPatience);
            const Result<std::optional<DiskConflict>> reverted =
                lock ? carryOutRevert(*plan, *lock) : Result<std::optional<DiskConflict>>(lock.error());
            removed = reverted && !*reverted;
        }
        if (!removed) {
            state.SkipWithError("the revert did not remove the file");
            break;
        }
        open.app.liveCatalogue().noteOwnWrite(TagKind::Arti, plan->looseFile);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_SaveAndListRefresh)
    ->ArgName("extra")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_BareSafeWriteInFolder)
    ->ArgName("extra")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_FirstSaveAndListRefresh)
    ->ArgName("extra")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Iterations(5) // each opens the install afresh first, about a second at 100,000
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_RevertAndListRefresh)
    ->ArgName("extra")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
} // namespace ae::bench
