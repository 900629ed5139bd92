// artifact-tool's import --dry-run of the tool's own export, at two install sizes: its time is to grow with
// the number of artifacts and no faster. Run in this process, on string streams, so that only the import
// is measured.
#include "BenchInstall.h"
#include "cli/ExchangeCommands.h"
#include "install/Log.h"

#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ae::bench {
namespace {

// The export of the install with `extraArtifacts` extra artifacts, written once into that install's folder
// (which the catalogue does not list) and removed with it.
const std::string& exportFile(std::size_t extraArtifacts) {
    static std::map<std::size_t, std::string> files;
    std::string& path = files[extraArtifacts];
    if (path.empty()) {
        const BenchInstall& install = BenchInstall::shared(extraArtifacts);
        const std::string file = install.root() + "/export.json";
        std::ostringstream out;
        std::ostringstream err;
        if (runExport(install.globals(), ExportOptions{.output = file, .where = std::nullopt}, {out, err}) !=
            kExitSuccess) {
            throw std::runtime_error("export failed: " + err.str());
        }
        path = file;
    }
    return path;
}

void BM_ImportDryRun(benchmark::State& state) {
    Log::setSink([](std::string_view) {});
    const auto extraArtifacts = static_cast<std::size_t>(state.range(0));
    const BenchInstall& install = BenchInstall::shared(extraArtifacts);
    const std::string& file = exportFile(extraArtifacts);
    const Globals globals = install.globals();
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (runImport(globals, ImportOptions{file, true}, {out, err}) != kExitSuccess) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(out.tellp());
    }
    state.counters["artifacts"] = static_cast<double>(install.artifactEntries());
    Log::setSink({});
}

BENCHMARK(BM_ImportDryRun)
    ->ArgName("extra")
    ->Arg(1'000)
    ->Arg(10'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ae::bench
