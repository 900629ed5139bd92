#include "RunProgram.h"

#include "support/TestSupport.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace ae::test {

namespace {

std::string fileText(const std::filesystem::path& path) {
    const Bytes bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

struct Ended {
    int status = 0;
    bool timedOut = false;
};

// Waits for `child`; once `timeLimit` (when not zero) has passed, kills it first.
Ended waitFor(pid_t child, std::chrono::milliseconds timeLimit) {
    Ended ended;
    if (timeLimit == std::chrono::milliseconds::zero()) {
        while (waitpid(child, &ended.status, 0) < 0 && errno == EINTR) {
        }
        return ended;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        const pid_t done = waitpid(child, &ended.status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR)) {
            return ended;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            waitpid(child, &ended.status, 0);
            ended.timedOut = true;
            return ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

std::string ProgramRun::lastErrorLine() const {
    std::string text = err;
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    const std::size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input, std::chrono::milliseconds timeLimit) {
    const TempDir dir;
    const std::string inPath = (dir / "in").string();
    const std::string outPath = (dir / "out").string();
    const std::string errPath = (dir / "err").string();
    writeFile(inPath, Bytes(input.begin(), input.end()));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    ProgramRun run;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        const Ended ended = waitFor(child, timeLimit);
        run.timedOut = ended.timedOut;
        run.exitCode = WIFEXITED(ended.status) ? WEXITSTATUS(ended.status) : 128 + WTERMSIG(ended.status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = fileText(outPath);
    run.err = fileText(errPath);
    return run;
}

ProgramRun runTool(const std::vector<std::string>& arguments, const std::string& input,
                   std::chrono::milliseconds timeLimit) {
    return runProgram(AE_ARTIFACT_TOOL_PATH, arguments, input, timeLimit);
}

ChildRun runInChild(const std::function<std::string()>& body, std::chrono::milliseconds timeLimit) {
    // The result comes back through a pipe, which neither a file-size limit nor a descriptor limit in the
    // child stops.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr); // so that nothing buffered is written twice
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string result;
        try {
            result = body();
        } catch (...) {
            _exit(1);
        }
        for (std::size_t done = 0; done < result.size();) {
            const ssize_t n = write(pipeEnds[1], result.data() + done, result.size() - done);
            if (n < 0 && errno != EINTR) {
                _exit(1);
            }
            done += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
        _exit(0); // nothing of the test framework runs on in the child
    }
    close(pipeEnds[1]);
    ChildRun run;
    if (child < 0) {
        close(pipeEnds[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{pipeEnds[0], POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            run.timedOut = true;
            run.result.clear();
            kill(child, SIGKILL);
            break;
        }
        char chunk[4096];
        const ssize_t n = read(pipeEnds[0], chunk, sizeof chunk);
        if (n <= 0) {
            break; // the child has closed its end: it has ended
        }
        run.result.append(chunk, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.finished = !run.timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

} // namespace ae::test
