// Fuzzed JSON into import --dry-run on the demo install: whatever the file holds, the import must not crash,
// and a dry run must leave every file of the install as it was.
#include "FuzzWorkspace.h"
#include "cli/ExchangeCommands.h"
#include "demo/DemoInstall.h"
#include "install/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every entry below the install with its type, size and modification time: what a write would change.
using InstallState = std::vector<std::tuple<std::string, fs::file_type, std::uintmax_t, fs::file_time_type>>;

InstallState stateOf(const fs::path& root) {
    InstallState state;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::file_type type = entry.symlink_status().type();
        const bool file = type == fs::file_type::regular;
        state.emplace_back(entry.path().string(), type, file ? entry.file_size() : 0,
                           file ? entry.last_write_time() : fs::file_time_type{});
    }
    std::sort(state.begin(), state.end());
    return state;
}

// The demo install, written once, and the file that each input is written to, beside it.
struct Workspace {
    ae::fuzz::FuzzWorkspace workspace;
    fs::path root;
    std::string input;
    InstallState written;

    Workspace() : root(workspace.fresh() / "install"), input((root.parent_path() / "import.json").string()) {
        (void)ae::demo::writeInstall(ae::demo::demoModel(), root.string());
        written = stateOf(root);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ae::Log::setSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Workspace workspace;
    {
        std::ofstream out(workspace.input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::ostream discarded(nullptr); // no buffer: whatever the import prints goes nowhere
    const ae::ToolStreams streams{discarded, discarded};
    (void)ae::runImport(ae::Globals::fromInstallRoot(workspace.root.string()),
                        ae::ImportOptions{workspace.input, true}, streams);
    if (stateOf(workspace.root) != workspace.written) {
        __builtin_trap(); // a dry run wrote something
    }
    return 0;
}
