// The peak memory (resident set) of artifact-tool's commands on the demo install with 100,000 extra loose
// artifacts, each run as a process: `list`, which holds the catalogue, beside `export` (to standard output
// and to a file) and `import` (of that export, which changes nothing, and its dry run), which are to hold
// little more than the catalogue whatever the size of the install or of the file. The figure is the counter
// "peak_rss" (bytes, as wait4 reports the child's), not the time.

#include "BenchInstall.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace ae::bench {
namespace {

constexpr std::size_t kExtra = 100'000;

// Runs artifact-tool to its end with its output thrown away; its peak resident set in bytes, or none when
// it did not exit with 0.
std::optional<double> peakMemoryOf(const std::vector<std::string>& arguments) {
    const std::string program = AE_TOOL_PATH;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return std::nullopt;
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return static_cast<double>(usage.ru_maxrss) * 1024.0; // Linux gives kilobytes
}

// The tool's export of the install, written once into the install's folder (which the catalogue does not
// list) and removed with it.
const std::string& exportFile() {
    static const std::string path = [] {
        const BenchInstall& install = BenchInstall::shared(kExtra);
        const std::string file = install.root() + "/export.json";
        if (!peakMemoryOf({"--root", install.root(), "export", "--output", file})) {
            throw std::runtime_error("the export failed");
        }
        return file;
    }();
    return path;
}

enum class Command { List, Export, ExportToFile, Import, ImportDryRun };

std::vector<std::string> argumentsOf(Command command) {
    const BenchInstall& install = BenchInstall::shared(kExtra);
    std::vector<std::string> arguments{"--root", install.root()};
    switch (command) {
    case Command::List:
        arguments.push_back("list");
        break;
    case Command::Export:
        arguments.push_back("export");
        break;
    case Command::ExportToFile:
        arguments.insert(arguments.end(), {"export", "--output", install.root() + "/export-again.json"});
        break;
    case Command::Import:
        arguments.insert(arguments.end(), {"import", exportFile()});
        break;
    case Command::ImportDryRun:
        arguments.insert(arguments.end(), {"import", exportFile(), "--dry-run"});
        break;
    }
    return arguments;
}

void BM_PeakMemory(benchmark::State& state, Command command) {
    const std::vector<std::string> arguments = argumentsOf(command);
    double peak = 0;
    for (auto _ : state) {
        const std::optional<double> used = peakMemoryOf(arguments);
        if (!used) {
            state.SkipWithError("artifact-tool did not end with 0");
            break;
        }
        peak = *used;
    }
    state.counters["peak_rss"] = peak;
}

BENCHMARK_CAPTURE(BM_PeakMemory, list, Command::List)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, export, Command::Export)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, export_to_file, Command::ExportToFile)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, import, Command::Import)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, import_dry_run, Command::ImportDryRun)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ae::bench
