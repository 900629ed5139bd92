// artifact-tool's commands that write, at 100,000 loose files, in this process: `set` beside `show`, which
// reads the install once as `set` does; and the first save of an archive artifact as the tool makes it,
// which looks through "local/artifacts" for a loose file that took the artifact's place, beside the least
// such a look takes: one listing of the folder in the file system's order and one lstat per file. `set`
// and `show --json` are timed as processes too, as a user runs them, and the save inside `set` alone: the
// part of it that `show` does not do, most of it the flushes that make the save durable.

#include "BenchInstall.h"
#include "QuietRun.h"
#include "artifact/ArtifactForm.h"
#include "artifact/ArtifactSave.h"
#include "artifact/InstallLock.h"
#include "catalogue/Tags.h"
#include "cli/ToolCommands.h"
#include "install/Log.h"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace ae::bench {
namespace {

constexpr std::size_t kExtra = 100'000;

// The demo's Ember Lantern, row 0: an archive artifact that no loose file overrides.
constexpr std::int32_t kArchiveRow = 0;

void BM_Show(benchmark::State& state) {
    Log::setSink([](std::string_view) {});
    const BenchInstall& install = BenchInstall::shared(kExtra);
    const std::string artifact = "#" + std::to_string(install.artifactEntries() / 2); // an extra loose one
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (runShow(install.globals(), {artifact}, {out, err}) != kExitSuccess) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
    Log::setSink({});
}

// A set that writes: each run gives the field another value, so that there is always something to save.
// Of an extra loose artifact, saved back to its file; or of an archive artifact, a first save, its file
// removed again before the next run.
void BM_Set(benchmark::State& state, bool firstSave) {
    Log::setSink([](std::string_view) {});
    const BenchInstall& install = BenchInstall::shared(kExtra);
    const Globals globals = install.globals();
    const std::string artifact =
        firstSave ? "#" + std::to_string(kArchiveRow) : "#" + std::to_string(install.artifactEntries() / 2);
    int seconds = 0;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        const SetOptions options{artifact,
                                 {"vanishesAfterTimePeriod_Seconds=" + std::to_string(100 + seconds)}};
        seconds = (seconds + 1) % 100;
        if (runSet(globals, options, {out, err}) != kExitSuccess) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        if (firstSave) {
            state.PauseTiming();
            std::string path = out.str();
            path.erase(path.find_last_not_of('\n') + 1);
            std::filesystem::remove(path);
            state.ResumeTiming();
        }
    }
    Log::setSink({});
}

// The first save of an archive artifact as the tool makes it, once it has read the install: the lock, the
// look through the folder (the catalogue read vouching for the files that it read unchanged since), the
// write and its flushes. The file is removed again before the next run.
void BM_FirstSaveByTheTool(benchmark::State& state) {
    Log::setSink([](std::string_view) {});
    const BenchInstall& install = BenchInstall::shared(kExtra);
    const std::shared_ptr<Tags> tags = readCatalogue(install.globals());
    Result<ArtifactForm> form =
        ArtifactForm::load({tags->artiDataAtIndex(kArchiveRow), kArchiveRow}, tags, install.globals());
    if (!form) {
        state.SkipWithError(form.error().message.c_str());
        return;
    }
    for (auto _ : state) {
        Result<InstallLock> lock = lockInstall(install.globals());
        if (!lock) {
            state.SkipWithError(lock.error().message.c_str());
            break;
        }
        const Result<SaveOutcome> outcome =
            saveChecked(*form, SaveExpectation::asLoaded(*form), install.globals(), *lock);
        if (!outcome || !std::holds_alternative<SavedFile>(*outcome)) {
            state.SkipWithError("the first save did not write");
            break;
        }
        state.PauseTiming();
        std::filesystem::remove(std::get<SavedFile>(*outcome).path);
        state.ResumeTiming();
    }
    Log::setSink({});
}

// The least that a look through the folder takes: one listing in the file system's order, and one lstat of
// each name by its path.
void BM_ListingAndLooks(benchmark::State& state) {
    const BenchInstall& install = BenchInstall::shared(kExtra);
    const std::string folder = install.globals().kindFolderPath(TagKind::Arti);
    std::string path;
    for (auto _ : state) {
        DIR* listing = ::opendir(folder.c_str());
        if (listing == nullptr) {
            state.SkipWithError("cannot list the folder");
            break;
        }
        std::size_t files = 0;
        while (const dirent* item = ::readdir(listing)) {
            if (item->d_name[0] == '.') {
                continue;
            }
            path.assign(folder).append(item->d_name);
            struct stat status {};
            files += ::lstat(path.c_str(), &status) == 0 ? 1U : 0U;
        }
        ::closedir(listing);
        benchmark::DoNotOptimize(files);
    }
}

// Runs artifact-tool to its end with its output thrown away; whether it exited with status 0.
bool runTool(const std::vector<std::string>& arguments) {
    return exitStatusOf(AE_TOOL_PATH, arguments) == 0;
}

// `show --json` of an extra loose artifact, or a `set` of it that writes (another value each run), each run
// as a process. The install's lock file stands, as it does after the install's first save.
void BM_ToolProcess(benchmark::State& state, bool set) {
    const BenchInstall& install = BenchInstall::shared(kExtra);
    const std::string artifact = "#" + std::to_string(install.artifactEntries() / 2);
    if (!lockInstall(install.globals())) { // makes the lock file, and gives the lock up again
        state.SkipWithError("cannot lock the install");
        return;
    }
    int seconds = 0;
    for (auto _ : state) {
        const std::vector<std::string> command =
            set ? std::vector<std::string>{"--root", install.root(), "set", artifact,
                                           "vanishesAfterTimePeriod_Seconds=" + std::to_string(100 + seconds)}
                : std::vector<std::string>{"--root", install.root(), "show", "--json", artifact};
        seconds = (seconds + 1) % 100;
        if (!runTool(command)) {
            state.SkipWithError("the command failed");
            break;
        }
    }
}

// The save inside such a set, once it has read the install: the lock, the check of the file against what was
// loaded, the write of the 232 bytes, the flush of the file, the rename and the flush of the folder.
void BM_SaveOfASet(benchmark::State& state) {
    Log::setSink([](std::string_view) {});
    const BenchInstall& install = BenchInstall::shared(kExtra);
    const std::shared_ptr<Tags> tags = readCatalogue(install.globals());
    const auto row = static_cast<std::int32_t>(install.artifactEntries() / 2);
    const std::string path = tags->entry(TagKind::Arti, static_cast<std::size_t>(row)).path();
    const std::string name = path.substr(path.rfind('/') + 1);
    for (auto _ : state) {
        state.PauseTiming();
        // Loaded anew, so that each save expects the file that the one before it wrote.
        tags->updateLooseFile(TagKind::Arti, name);
        Result<ArtifactForm> form =
            ArtifactForm::load({tags->artiDataAtIndex(row), row}, tags, install.globals());
        state.ResumeTiming();
        Result<InstallLock> lock = lockInstall(install.globals());
        const Result<SaveOutcome> outcome =
            form && lock ? saveChecked(*form, SaveExpectation::asLoaded(*form), install.globals(), *lock)
                         : Result<SaveOutcome>(Error{"cannot load or lock"});
        if (!outcome || !std::holds_alternative<SavedFile>(*outcome)) {
            state.SkipWithError("the save did not write");
            break;
        }
    }
    Log::setSink({});
}

BENCHMARK(BM_Show)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Set, loose, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Set, first_save, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstSaveByTheTool)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListingAndLooks)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ToolProcess, show_json, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ToolProcess, set, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveOfASet)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ae::bench
