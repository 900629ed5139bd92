#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ae::test {

class TempDir;

struct ProgramRun {
    int exitCode = -1;
    // Killed because it ran past its time limit.
    bool timedOut = false;
    std::string out;
    std::string err;

    // The last line written to standard error.
    std::string lastErrorLine() const;
};

// The lines of a program's output, without their line ends.
std::vector<std::string> lines(const std::string& text);

// Runs a program with arguments, without a shell, and collects its exit status and output. `input` is its
// standard input. With a time limit, a program that runs longer is killed and the run marked timedOut;
// without one, the run waits as long as the program takes.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input = {},
                      std::chrono::milliseconds timeLimit = std::chrono::milliseconds::zero());

// The same, run in `folder` as its current folder.
ProgramRun runProgramIn(const std::filesystem::path& folder, const std::string& program,
                        const std::vector<std::string>& arguments);

// The built artifact-tool.
ProgramRun runTool(const std::vector<std::string>& arguments, const std::string& input = {},
                   std::chrono::milliseconds timeLimit = std::chrono::milliseconds::zero());

#ifndef _WIN32
// POSIX only (fork): left out of the Windows build, as are the tests that use it.
struct ChildRun {
    // `body` returned; when not, it threw, crashed, or was killed for running too long.
    bool finished = false;
    bool timedOut = false;
    // What `body` returned.
    std::string result;
};

// A program started without waiting for it, for a test that acts on it while it runs (sends it a signal,
// say). Its standard input is empty; its output is collected as runProgram collects it. A program still
// running when the object goes is killed.
class StartedProgram {
public:
    StartedProgram(const std::string& program, const std::vector<std::string>& arguments);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Its process id; 0 when it did not start.
    int pid() const { return pid_; }
    // Waits for its end, killing it once `timeLimit` has passed, and gives its status and output.
    ProgramRun finish(std::chrono::milliseconds timeLimit);

private:
    std::unique_ptr<TempDir> outputs_;
    int pid_ = 0;
};

// Runs `body` in a forked copy of this process and hands back the text it returns: resource limits that it
// sets, and signals that it ignores, stay in the child. A child that runs past `timeLimit` is killed.
ChildRun runInChild(const std::function<std::string()>& body, std::chrono::milliseconds timeLimit);

// For the body of runInChild: a root process becomes the user "nobody", so that permissions bind what
// follows (root reads and writes whatever they say); any other process stays as it is. False when root
// cannot become that user.
bool stopBeingRoot();
#endif

} // namespace ae::test
