/*
 * Starts a program by its path, with no shell between, and blocks until that child ends.
 */
#include "QuietRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace ae::bench {

std::optional<int> exitStatusOf(const std::string& program, const std::vector<std::string>& arguments) {
    // The pointers borrow the callers' strings, which outlive the spawn; argv[0] is the path
    // itself.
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
    int ended = 0;
    // waitpid runs only after a successful spawn, as `child` names no process otherwise; a child
    // killed by a signal gives none, one that exits with 3 gives 3.
    if (spawned != 0 || waitpid(child, &ended, 0) != child || !WIFEXITED(ended)) {
        return std::nullopt;
    }
    return WEXITSTATUS(ended);
}

} // namespace ae::bench
