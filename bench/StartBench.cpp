// From a program's start to its main window shown: artifact-editor on the demo install, and on the demo
// install with 100,000 extra loose artifacts, beside a bare Qt program that shows an empty QMainWindow, or
// the list window's widgets made with Qt alone; each started as a process under the offscreen platform and
// quitting at its window's first paint (artifact-editor through its option --quit-when-shown). Timed twice:
// to the first paint, which the program reports on its standard output as it happens, and to the process's
// end, which counts what it does as it quits.

#include "BenchInstall.h"
#include "PrivateSettings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ae::bench {
namespace {

using Clock = std::chrono::steady_clock;

// One run of a program to its end, its standard error thrown away.
struct Run {
    bool cleanly = false;           // it exited with 0, having said "shown"
    Clock::duration toFirstPaint{}; // from before its start to its line "shown"
};

// Runs a program to its end; its standard output is read until the line that it prints at its window's
// first paint.
Run run(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return {};
    }
    Run result;
    std::string said;
    char buffer[64];
    while (said.find('\n') == std::string::npos) {
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        said.append(buffer, static_cast<std::size_t>(got));
    }
    result.toFirstPaint = Clock::now() - start;
    while (read(output[0], buffer, sizeof buffer) > 0) {
    }
    close(output[0]);
    int status = 0;
    result.cleanly = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                     said == "shown\n";
    return result;
}

enum class Program { Editor, EditorAt100000, BareWindow, BareList };

std::string pathOf(Program which) {
    return which == Program::Editor || which == Program::EditorAt100000 ? AE_EDITOR_PATH
                                                                        : AE_BARE_WINDOW_PATH;
}

std::vector<std::string> argumentsOf(Program which) {
    switch (which) {
    case Program::Editor:
        return {"--quit-when-shown", BenchInstall::shared(0).root()};
    case Program::EditorAt100000:
        return {"--quit-when-shown", BenchInstall::shared(100'000).root()};
    case Program::BareList:
        return {"--list"};
    case Program::BareWindow:
        break;
    }
    return {};
}

// Each process timed to its end.
void BM_StartToWindowShown(benchmark::State& state, Program which) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // No window's place from a run before this benchmark, and no settings left among the user's.
    const PrivateSettings settings;
    const std::string program = pathOf(which);
    const std::vector<std::string> arguments = argumentsOf(which);
    for (auto _ : state) {
        if (!run(program, arguments).cleanly) {
            state.SkipWithError((program + " did not start and quit cleanly").c_str());
            break;
        }
    }
}

// Each process timed to its window's first paint, as it reports it.
void BM_StartToFirstPaint(benchmark::State& state, Program which) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const PrivateSettings settings;
    const std::string program = pathOf(which);
    const std::vector<std::string> arguments = argumentsOf(which);
    for (auto _ : state) {
        const Run ran = run(program, arguments);
        if (!ran.cleanly) {
            state.SkipWithError((program + " did not start, say that it was shown and quit cleanly").c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(ran.toFirstPaint).count());
    }
}

BENCHMARK_CAPTURE(BM_StartToWindowShown, editor, Program::Editor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToWindowShown, editor_100000, Program::EditorAt100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToWindowShown, bare, Program::BareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToWindowShown, bare_list, Program::BareList)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstPaint, editor, Program::Editor)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_StartToFirstPaint, editor_100000, Program::EditorAt100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_StartToFirstPaint, bare, Program::BareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_StartToFirstPaint, bare_list, Program::BareList)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace
} // namespace ae::bench
