/*
 * Runs programs and functions in child processes for tests, and brings back their output, how they
 * ended and whether their time ran out. A program's output goes to temporary files that are read
 * after it has ended, so it never blocks on a full pipe. The blocking runs share one helper, while
 * StartedProgram splits the work into a start and a later finish, and kills a child left
 * unfinished. runInChild forks this process instead and reads a string through a pipe. A time
 * limit of zero means no limit for programs, but for runInChild it has passed at once.
 */
#include "RunProgram.h"

#include "support/TestSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <thread>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. Passing it to a spawn gives the child this
// process's environment, with the changes made by setenv so far.
extern char** environ;
#endif

namespace ae::test {

namespace {

std::string fileText(const std::filesystem::path& path) {
    const Bytes bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

#ifdef _WIN32

// Takes the text as UTF-8: a path made from a u8string converts it to UTF-16, where one made from
// a plain string would go by the system's code page.
std::wstring wide(const std::string& text) {
    const std::filesystem::path path(std::u8string(text.begin(), text.end()));
    return path.wstring();
}

// One argument as the C runtime's command-line parser reads it back: in quotes when it holds a space, a tab
// or a quote, or is empty; a quote and the backslashes before it escaped by backslashes.
std::wstring quoted(const std::wstring& argument) {
    // Backslashes alone need no quoting, since the parser takes them literally unless a quote
    // follows: C:\dir stays as it is.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring result = L"\"";
    // Backslashes are held back and counted until the next character shows whether they need
    // doubling.
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, each backslash is doubled and one more escapes the quote, so one
        // backslash and a quote become three backslashes and a quote. Before another character
        // they stay as they were.
        result.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        result.push_back(c);
    }
    result.append(backslashes * 2, L'\\');
    result.push_back(L'"');
    return result;
}

// A file that the child inherits as one of its standard streams.
HANDLE inheritedFile(const std::string& path, bool forWriting) {
    // TRUE makes the handle inheritable; without it the child could not use the handle as a
    // stream.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(wide(path).c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       forWriting ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

#else

// `status` is the raw value from waitpid, to be taken apart with WIFEXITED and its relatives, not
// an exit code.
struct Ended {
    int status = 0;
    bool timedOut = false;
};

// Waits for `child`; once `timeLimit` (when not zero) has passed, kills it first.
Ended waitFor(pid_t child, std::chrono::milliseconds timeLimit) {
    Ended ended;
    // Without a limit the wait can block; it starts again when a signal interrupts it.
    if (timeLimit == std::chrono::milliseconds::zero()) {
        while (waitpid(child, &ended.status, 0) < 0 && errno == EINTR) {
        }
        return ended;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        // WNOHANG gives 0 while the child still runs, so the loop looks about once a millisecond
        // until the child ends or the deadline passes.
        const pid_t done = waitpid(child, &ended.status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR)) {
            return ended;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            // A killed child must still be waited for, or it stays behind as a zombie. The status
            // then tells of SIGKILL, which callers turn into 128 + 9 = 137.
            waitpid(child, &ended.status, 0);
            ended.timedOut = true;
            return ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The argument vector of a spawn: the program, its arguments, and the null that ends them. It points into
// the strings given, which must outlive it.
std::vector<char*> spawnArguments(const std::string& program, const std::vector<std::string>& arguments) {
    // The spawn interface wants pointers to non-const characters, hence the casts.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

#endif

} // namespace

// Splits at each newline and drops it: "a\n\nb\n" gives "a", "" and "b", with no empty line for
// the final newline. Empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

// Newlines at the end are taken off first, so "one\ntwo\n\n" gives "two". Text without another
// newline is returned whole.
std::string ProgramRun::lastErrorLine() const {
    std::string text = err;
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    const std::size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

namespace {

// `folder` empty: the child runs in this process's current folder.
ProgramRun runProgramInFolder(const std::filesystem::path& folder, const std::string& program,
                              const std::vector<std::string>& arguments, const std::string& input,
                              std::chrono::milliseconds timeLimit) {
    const TempDir dir;
    const std::string inPath = (dir / "in").string();
    const std::string outPath = (dir / "out").string();
    const std::string errPath = (dir / "err").string();
    // The whole input is in the file before the program starts, so the program meets the end of
    // its input after the last byte, without anyone feeding it.
    writeFile(inPath, Bytes(input.begin(), input.end()));

#ifdef _WIN32
    // The program's name comes first, since the child's runtime takes the first word of the
    // command line as argv[0].
    std::wstring commandLine = quoted(wide(program));
    for (const std::string& argument : arguments) {
        commandLine += L" " + quoted(wide(argument));
    }
    const HANDLE in = inheritedFile(inPath, false);
    const HANDLE out = inheritedFile(outPath, true);
    const HANDLE err = inheritedFile(errPath, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION child{};
    ProgramRun run;
    // Under Wine, a start among several at once now and then fails for a moment; try again before the run
    // counts as one that never started.
    bool started = false;
    DWORD startError = 0;
    // At most five tries, with pauses of 50, 100, 150 and 200 ms between them: half a second in
    // all before giving up.
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50 * attempt));
        }
        // CreateProcessW may write into the command line, so it gets the string's own buffer. The
        // TRUE lets the child inherit the three stream handles.
        started = CreateProcessW(wide(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                 nullptr, folder.empty() ? nullptr : folder.c_str(), &startup, &child) != 0;
        // Read at once, before another system call can replace the error.
        startError = started ? 0 : GetLastError();
    }
    if (started) {
        const DWORD wait =
            timeLimit == std::chrono::milliseconds::zero() ? INFINITE : static_cast<DWORD>(timeLimit.count());
        if (WaitForSingleObject(child.hProcess, wait) == WAIT_TIMEOUT) {
            // 137 is what the POSIX branch reports for a child killed by SIGKILL (128 + 9).
            // TerminateProcess doesn't wait for the process to end, so a second wait comes before
            // the exit code is read.
            TerminateProcess(child.hProcess, 137);
            WaitForSingleObject(child.hProcess, INFINITE);
            run.timedOut = true;
        }
        DWORD code = 0;
        GetExitCodeProcess(child.hProcess, &code);
        run.exitCode = static_cast<int>(code);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    }
    // Closed whether or not the child started. They were opened without delete sharing, so the
    // temporary folder could not be removed while they were open.
    for (const HANDLE file : {in, out, err}) {
        CloseHandle(file);
    }
    if (!started) {
        run.err = program + " did not start: Windows error " + std::to_string(startError) + "\n";
        return run;
    }
#else
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!folder.empty()) {
        // The child changes folder before it executes the program, so a relative program path is
        // looked up from `folder`.
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    std::vector<char*> argv = spawnArguments(program, arguments);
    pid_t child = 0;
    ProgramRun run;
    // posix_spawn returns the error number itself, which is why the message below uses it and not
    // errno.
    const int spawnError = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    if (spawnError == 0) {
        const Ended ended = waitFor(child, timeLimit);
        run.timedOut = ended.timedOut;
        // As shells do, a death by signal is reported as 128 plus the signal's number.
        run.exitCode = WIFEXITED(ended.status) ? WEXITSTATUS(ended.status) : 128 + WTERMSIG(ended.status);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        run.err = program + " did not start: " + std::strerror(spawnError) + "\n";
        return run;
    }
#endif
    // Read after a timeout too, so a test can see what the program wrote before it was killed.
    run.out = fileText(outPath);
    run.err = fileText(errPath);
    return run;
}

} // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input, std::chrono::milliseconds timeLimit) {
    return runProgramInFolder({}, program, arguments, input, timeLimit);
}

// Gives empty input and no time limit, so the call lasts as long as the program does.
ProgramRun runProgramIn(const std::filesystem::path& folder, const std::string& program,
                        const std::vector<std::string>& arguments) {
    return runProgramInFolder(folder, program, arguments, {}, std::chrono::milliseconds::zero());
}

ProgramRun runTool(const std::vector<std::string>& arguments, const std::string& input,
                   std::chrono::milliseconds timeLimit) {
    return runProgram(AE_ARTIFACT_TOOL_PATH, arguments, input, timeLimit);
}

#ifndef _WIN32

// `body` runs in a copy of this process: what it does to memory, limits or user ids stays there,
// and only its string comes back. Just the calling thread exists in the copy, so `body` must not
// wait for another.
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
        // An exception must not travel on into the child's copy of the test framework; exit code 1
        // leaves `finished` false in the parent.
        try {
            result = body();
        } catch (...) {
            _exit(1);
        }
        // One write may take only part of the result, so the loop goes on from `done`; an
        // interrupted write adds nothing and is tried again.
        for (std::size_t done = 0; done < result.size();) {
            const ssize_t n = write(pipeEnds[1], result.data() + done, result.size() - done);
            if (n < 0 && errno != EINTR) {
                _exit(1);
            }
            done += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
        _exit(0); // nothing of the test framework runs on in the child
    }
    // While this process held its own copy of the writing end, the read below would never meet the
    // end of the data.
    close(pipeEnds[1]);
    ChildRun run;
    if (child < 0) {
        close(pipeEnds[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        // Worked out anew each round, so the limit covers the whole run and not each chunk: with
        // 1000 ms allowed and 300 gone, poll gets 700. poll is skipped when nothing is left, as a
        // negative timeout would make it wait without end.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{pipeEnds[0], POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            run.timedOut = true;
            // A part of a result is dropped, so that it can't be taken for a whole one.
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
    // Reaps the child on both ways out of the loop, whether it ended by itself or was just killed.
    waitpid(child, &status, 0);
    run.finished = !run.timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// Starts the program and returns without waiting for it. Its output files live in a folder that
// this object owns, so they are still there when finish() reads them.
StartedProgram::StartedProgram(const std::string& program, const std::vector<std::string>& arguments)
    : outputs_(std::make_unique<TempDir>()) {
    const std::string outPath = (*outputs_ / "out").string();
    const std::string errPath = (*outputs_ / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv = spawnArguments(program, arguments);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        // Set only when the start succeeded; finish() and the destructor take 0 as no child to
        // wait for.
        pid_ = child;
    }
    posix_spawn_file_actions_destroy(&actions);
}

StartedProgram::~StartedProgram() {
    if (pid_ != 0) {
        kill(pid_, SIGKILL);
        // Waits after the kill so that no zombie outlives the object.
        waitpid(pid_, nullptr, 0);
    }
}

ProgramRun StartedProgram::finish(std::chrono::milliseconds timeLimit) {
    ProgramRun run;
    if (pid_ == 0) {
        return run;
    }
    // pid_ is cleared as the wait begins, so the destructor can't signal a process id that was
    // already reaped and may belong to another process. A second call finds 0 and returns an empty
    // run.
    const Ended ended = waitFor(std::exchange(pid_, 0), timeLimit);
    run.timedOut = ended.timedOut;
    run.exitCode = WIFEXITED(ended.status) ? WEXITSTATUS(ended.status) : 128 + WTERMSIG(ended.status);
    run.out = fileText(*outputs_ / "out");
    run.err = fileText(*outputs_ / "err");
    return run;
}

// Gives up root for the whole process, with no way back, so a test that needs its rights
// afterwards calls this in a child. It is true straight away when the process isn't root.
bool stopBeingRoot() {
    if (geteuid() != 0) {
        return true;
    }
    const passwd* nobody = getpwnam("nobody");
    const uid_t user = nobody != nullptr ? nobody->pw_uid : 65534;
    const gid_t group = nobody != nullptr ? nobody->pw_gid : 65534;
    // The order matters: the groups go first and the user last, because once setuid has succeeded
    // the process may no longer change its groups. The last check makes sure that the new user
    // isn't root itself.
    return setgroups(0, nullptr) == 0 && setgid(group) == 0 && setuid(user) == 0 && geteuid() != 0;
}

#endif

} // namespace ae::test
