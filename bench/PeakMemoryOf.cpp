// peak_memory_of PROGRAM ARGUMENTS...: runs the program with its output thrown away and prints its peak
// resident set in kilobytes, as wait4 reports it, and then its exit status. Started by memory_bench in place
// of the program itself: a child started from the benchmark's process begins with that process's resident
// set as its peak (the kernel keeps the high-water mark of the image that it leaves at its exec), which would
// hide a command that takes less; started from this small program, it begins with this one's.

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: peak_memory_of PROGRAM ARGUMENTS...\n");
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return 2;
    }
    int ended = 0;
    struct rusage usage {};
    if (wait4(child, &ended, 0, &usage) != child || !WIFEXITED(ended)) {
        return 2;
    }
    std::printf("%ld %d\n", usage.ru_maxrss, WEXITSTATUS(ended));
    return 0;
}
