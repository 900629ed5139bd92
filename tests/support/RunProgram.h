#pragma once

#include <string>
#include <vector>

namespace ae::test {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;

    // The last line written to standard error.
    std::string lastErrorLine() const;
};

// Runs a program with arguments, without a shell, and collects its exit status and output. `input` is its
// standard input.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input = {});

// The built artifact-tool.
ProgramRun runTool(const std::vector<std::string>& arguments, const std::string& input = {});

} // namespace ae::test
