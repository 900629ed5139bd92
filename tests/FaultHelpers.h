#pragma once

#include "support/DemoFixture.h"
#include "support/RunProgram.h"

#include <chrono>
#include <string>
#include <vector>

namespace ae::test {

// Long enough for any command on a test install, also in a sanitizer build; a read that blocks is killed
// after it.
inline constexpr std::chrono::seconds kToolTimeLimit{10};

// artifact-tool on `install`, as a child that is killed should it run past the time limit.
ProgramRun toolOn(const InstallFixture& install, std::vector<std::string> arguments);

// artifact-tool run inside this process, for the many runs that start no program of their own. The log goes
// to a LogCapture of the caller's, if any.
struct ToolResult {
    int exitCode = -1;
    std::string out;
    std::string lastErrorLine;
};
ToolResult runToolHere(const std::vector<std::string>& arguments);

bool contains(const std::string& text, const std::string& part);

// The files directly inside `folder` whose names begin with ".".
std::vector<std::string> hiddenFiles(const std::filesystem::path& folder);

bool runningAsRoot();

} // namespace ae::test
