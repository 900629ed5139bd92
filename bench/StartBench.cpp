// From a program's start to its main window shown: artifact-editor on the demo install beside a bare Qt
// program that shows an empty QMainWindow, each started as a process under the offscreen platform and
// quitting at its window's first paint (artifact-editor through its hidden option --quit-when-shown).

#include "BenchInstall.h"
#include "PrivateSettings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace ae::bench {
namespace {

// Runs a program to its end with its output thrown away; false unless it exits with 0.
bool run(const std::string& program, const std::vector<std::string>& arguments) {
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
        return false;
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum class Program { Editor, BareWindow, BareList };

void BM_StartToWindowShown(benchmark::State& state, Program which) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // No window's place from a run before this benchmark, and no settings left among the user's.
    const PrivateSettings settings;
    const std::string program = which == Program::Editor ? AE_EDITOR_PATH : AE_BARE_WINDOW_PATH;
    std::vector<std::string> arguments;
    if (which == Program::Editor) {
        arguments = {"--quit-when-shown", BenchInstall::shared(0).root()};
    } else if (which == Program::BareList) {
        arguments = {"--list"};
    }
    for (auto _ : state) {
        if (!run(program, arguments)) {
            state.SkipWithError((program + " did not start and quit cleanly").c_str());
            break;
        }
    }
}

BENCHMARK_CAPTURE(BM_StartToWindowShown, editor, Program::Editor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToWindowShown, bare, Program::BareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToWindowShown, bare_list, Program::BareList)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace ae::bench
