// The peak memory (resident set) of artifact-tool's commands on the demo install with 100,000 extra loose
// artifacts, each run as a process: `list`, which holds the catalogue, beside `list --where`, `refs` and
// `check`, which also hold the tables of every artifact, and `export` (to standard output
// and to a file) and `import` (of that export, which changes nothing, and its dry run; of that export with
// 100 MiB of whitespace in it; of a file of one string of 100 MiB, which it refuses), which are to hold
// little more than the catalogue whatever the size of the install or what the file holds; and, on an install
// of 215,000, `list` beside the dry run of an import of its export of about 300 MB. The figure is the
// counter "peak_rss" (bytes, as wait4 reports the child's), not the time.

#include "BenchInstall.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ae::bench {
namespace {

constexpr std::size_t kExtra = 100'000;

// Runs artifact-tool to its end with its output thrown away, through peak_memory_of (which see); its peak
// resident set in bytes, or none when it did not exit with one of `statuses`.
std::optional<double> peakMemoryOf(const std::vector<std::string>& arguments,
                                   std::initializer_list<int> statuses = {0}) {
    const std::string helper = AE_PEAK_MEMORY_OF_PATH;
    const std::string program = AE_TOOL_PATH;
    std::vector<char*> argv{const_cast<char*>(helper.c_str()), const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, helper.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string said;
    char buffer[64];
    for (ssize_t got = 0; spawned == 0 && (got = read(output[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
    }
    close(output[0]);
    int ended = 0;
    if (spawned != 0 || waitpid(child, &ended, 0) != child || !WIFEXITED(ended) || WEXITSTATUS(ended) != 0) {
        return std::nullopt;
    }
    long kilobytes = 0;
    int status = -1;
    if (std::sscanf(said.c_str(), "%ld %d", &kilobytes, &status) != 2 ||
        std::find(statuses.begin(), statuses.end(), status) == statuses.end()) {
        return std::nullopt;
    }
    return static_cast<double>(kilobytes) * 1024.0; // Linux gives kilobytes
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

constexpr std::size_t kHostileBytes = std::size_t{100} << 20;

// A file beside the export, written once: the bytes of `source` (a file, or the text itself) with 100 MiB of
// `fill` after its first `at` bytes. Copied a block at a time: the child that measures starts as a copy of
// this process, whose resident set it begins with.
std::string hostileFile(const std::string& name, std::istream& source, std::size_t at, char fill) {
    const std::string path = BenchInstall::shared(kExtra).root() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<char> block(std::size_t{1} << 20);
    source.read(block.data(), static_cast<std::streamsize>(at));
    out.write(block.data(), source.gcount());
    std::fill(block.begin(), block.end(), fill);
    for (std::size_t written = 0; written < kHostileBytes; written += block.size()) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    while (source.read(block.data(), static_cast<std::streamsize>(block.size())) || source.gcount() > 0) {
        out.write(block.data(), source.gcount());
    }
    if (!out) {
        throw std::runtime_error("could not write " + path);
    }
    return path;
}

// The export with 100 MiB of whitespace after its opening bracket.
const std::string& whitespaceFile() {
    static const std::string path = [] {
        std::ifstream in(exportFile(), std::ios::binary);
        return hostileFile("export-with-whitespace.json", in, 1, ' ');
    }();
    return path;
}

// One object whose TagId is a string of 100 MiB.
const std::string& longStringFile() {
    static const std::string path = [] {
        std::istringstream text("[{\"tagId\":\"\"}]");
        return hostileFile("long-string.json", text, 11, 'a');
    }();
    return path;
}

enum class Command {
    List,
    ListWhere,
    Refs,
    Check,
    Export,
    ExportToFile,
    Import,
    ImportDryRun,
    ImportWhitespace,
    ImportLongString
};

std::vector<std::string> argumentsOf(Command command) {
    const BenchInstall& install = BenchInstall::shared(kExtra);
    std::vector<std::string> arguments{"--root", install.root()};
    switch (command) {
    case Command::List:
        arguments.push_back("list");
        break;
    case Command::ListWhere:
        arguments.insert(
            arguments.end(),
            {"list", "--where", "not cannotBeHolstered and initialCharges<3 and collection!=caac"});
        break;
    case Command::Refs:
        arguments.insert(arguments.end(), {"refs", "maej"});
        break;
    case Command::Check:
        arguments.push_back("check");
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
    case Command::ImportWhitespace:
        arguments.insert(arguments.end(), {"import", whitespaceFile(), "--dry-run"});
        break;
    case Command::ImportLongString:
        arguments.insert(arguments.end(), {"import", longStringFile(), "--dry-run"});
        break;
    }
    return arguments;
}

void BM_PeakMemory(benchmark::State& state, Command command) {
    const std::vector<std::string> arguments = argumentsOf(command);
    // An import refused as it passes the limit ends with 1, and so does a check that finds problems.
    const bool mayEndWithOne = command == Command::Check;
    const int status = command == Command::ImportLongString ? 1 : 0;
    double peak = 0;
    for (auto _ : state) {
        const std::optional<double> used =
            mayEndWithOne ? peakMemoryOf(arguments, {0, 1}) : peakMemoryOf(arguments, {status});
        if (!used) {
            state.SkipWithError("artifact-tool did not end with the status it should");
            break;
        }
        peak = *used;
    }
    state.counters["peak_rss"] = peak;
}

BENCHMARK_CAPTURE(BM_PeakMemory, list, Command::List)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, list_where, Command::ListWhere)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, refs, Command::Refs)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, check, Command::Check)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, export, Command::Export)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, export_to_file, Command::ExportToFile)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, import, Command::Import)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, import_dry_run, Command::ImportDryRun)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, import_whitespace, Command::ImportWhitespace)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, import_long_string, Command::ImportLongString)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// An install whose export is about 300 MB (some 1.4 KB an artifact): `import` reads a file of any size, in
// the memory that `list` of the same install takes.
constexpr std::size_t kLargeExtra = 215'000;

enum class LargeCommand { List, ImportDryRun };

void BM_PeakMemoryOfLargeExport(benchmark::State& state, LargeCommand command) {
    const BenchInstall& install = BenchInstall::shared(kLargeExtra);
    std::vector<std::string> arguments{"--root", install.root(), "list"};
    if (command == LargeCommand::ImportDryRun) {
        static const std::string file = [&install] {
            const std::string path = install.root() + "/export.json";
            if (!peakMemoryOf({"--root", install.root(), "export", "--output", path})) {
                throw std::runtime_error("the export failed");
            }
            return path;
        }();
        arguments = {"--root", install.root(), "import", file, "--dry-run"};
    }
    double peak = 0;
    for (auto _ : state) {
        const std::optional<double> used = peakMemoryOf(arguments);
        if (!used) {
            state.SkipWithError("artifact-tool did not end with status 0");
            break;
        }
        peak = *used;
    }
    state.counters["peak_rss"] = peak;
}

BENCHMARK_CAPTURE(BM_PeakMemoryOfLargeExport, list, LargeCommand::List)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemoryOfLargeExport, import_dry_run, LargeCommand::ImportDryRun)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ae::bench
