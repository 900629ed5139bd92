/*
 * Runs artifact-tool for the fault tests, either as a child process under a time limit or by a
 * direct call that captures both outputs in strings, and offers small checks on text, folders and
 * the current user.
 */
#include "FaultHelpers.h"

#include "cli/ArtifactTool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <unistd.h>

namespace ae::test {

ProgramRun toolOn(const InstallFixture& install, std::vector<std::string> arguments) {
    // The command therefore stands at index 2, where the message below finds it.
    arguments.insert(arguments.begin(), {"--root", install.root()});
    ProgramRun run = runTool(arguments, {}, kToolTimeLimit);
    if (run.timedOut) {
        ADD_FAILURE() << "artifact-tool " << arguments[2] << " did not end within " << kToolTimeLimit.count()
                      << " s";
    }
    return run;
}

ToolResult runToolHere(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"artifact-tool"};
    for (const std::string& argument : arguments) {
        // Points into the caller's strings, which outlive the call.
        argv.push_back(argument.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    ToolResult result;
    result.exitCode = runArtifactTool(static_cast<int>(argv.size()), argv.data(), out, err);
    result.out = out.str();
    // Filled with the error text alone, to find the last error line just as for a child's run.
    ProgramRun asRun;
    asRun.err = err.str();
    result.lastErrorLine = asRun.lastErrorLine();
    return result;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::vector<std::string> hiddenFiles(const std::filesystem::path& folder) {
    std::vector<std::string> hidden;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list and no exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with('.')) {
            hidden.push_back(entry.path().filename().string());
        }
    }
    return hidden;
}

bool runningAsRoot() {
    return geteuid() == 0;
}

} // namespace ae::test
