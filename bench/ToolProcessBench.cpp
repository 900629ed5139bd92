// artifact-tool's reading commands at 100,000 loose artifacts, each run as a process to its end with its
// output thrown away: `list`, which reads the catalogue alone, beside the commands that also build the tables
// of every artifact from what the catalogue read (`list --where` with a query of three terms, `refs` of a
// tag, `check`); and a plain read of the same files in this process, one open, one read and one close each,
// which `list` is measured against.

#include "BenchInstall.h"
#include "QuietRun.h"
#include "install/Globals.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace ae::bench {
namespace {

constexpr std::size_t kExtra = 100'000;

// Runs artifact-tool to its end with its output thrown away; whether it ended with status 0 (or, for
// `check`, which ends with 1 when it finds problems, with 0 or 1).
bool runTool(const std::vector<std::string>& arguments, bool problemsAllowed) {
    const std::optional<int> status = exitStatusOf(AE_TOOL_PATH, arguments);
    return status == 0 || (problemsAllowed && status == 1);
}

enum class Command { List, ListWhere, Refs, Check };

std::vector<std::string> argumentsOf(Command command) {
    std::vector<std::string> arguments{"--root", BenchInstall::shared(kExtra).root()};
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
        arguments.insert(arguments.end(), {"refs", "maej"}); // a monster of the demo that two artifacts name
        break;
    case Command::Check:
        arguments.push_back("check");
        break;
    }
    return arguments;
}

void BM_ToolProcess(benchmark::State& state, Command command) {
    const std::vector<std::string> arguments = argumentsOf(command);
    for (auto _ : state) {
        if (!runTool(arguments, command == Command::Check)) {
            state.SkipWithError("artifact-tool did not end as it should");
            break;
        }
    }
}

// The loose files of every kind folder in the file system's order, each opened, read as far as the
// catalogue reads it (an artifact's 232 bytes, any other tag's 44) and closed; nothing listed but the kind
// folders, nothing sorted or kept. The archives' header tables, a few reads, are left out.
void BM_RawReadOfTheLooseFiles(benchmark::State& state) {
    const Globals globals = BenchInstall::shared(kExtra).globals();
    std::string path;
    std::uint8_t buffer[232];
    std::size_t files = 0;
    for (auto _ : state) {
        files = 0;
        for (TagKind kind : kAllTagKinds) {
            const std::string folder = globals.kindFolderPath(kind);
            const std::size_t bytes = kind == TagKind::Arti ? 232 : 44;
            DIR* listing = ::opendir(folder.c_str());
            if (listing == nullptr) {
                continue;
            }
            while (const dirent* item = ::readdir(listing)) {
                if (item->d_name[0] == '.') {
                    continue;
                }
                path.assign(folder).append(item->d_name);
                const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                if (descriptor < 0) {
                    continue;
                }
                ssize_t got = ::read(descriptor, buffer, bytes);
                benchmark::DoNotOptimize(got);
                ::close(descriptor);
                ++files;
            }
            ::closedir(listing);
        }
    }
    if (files != BenchInstall::shared(kExtra).looseFiles()) {
        state.SkipWithError("the plain read did not read every loose file");
    }
}

BENCHMARK_CAPTURE(BM_ToolProcess, list, Command::List)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ToolProcess, list_where, Command::ListWhere)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ToolProcess, refs, Command::Refs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ToolProcess, check, Command::Check)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawReadOfTheLooseFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ae::bench
