/*
 * Thin wrappers over POSIX calls and Linux's /proc that keep no state of their own.
 */
#include "Process.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace ae {

void prepareProcess() {
    // Once ignored, the signal leaves write() to fail with EFBIG; programs started by exec inherit
    // this.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string runningProgramPath() {
    std::error_code error;
    // On Linux the link's text gains " (deleted)" once the running program's file is removed.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.string();
}

unsigned long processId() {
    return static_cast<unsigned long>(::getpid());
}

std::tm localTime(std::time_t seconds) {
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return local;
}

std::string numericUserId() {
    return std::to_string(::getuid());
}

bool standardInputIsTerminal() {
    return ::isatty(STDIN_FILENO) != 0;
}

void writeToStandardErrorNow(const char* text) {
    (void)!::write(STDERR_FILENO, text, std::strlen(text));
}

} // namespace ae
