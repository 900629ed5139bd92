#include "Process.h"
#include "platform/windows/WideText.h"

#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>

namespace ae {

void prepareProcess() {
    // The C runtime opens the standard streams in text mode, which would write "\r\n" for every "\n" and
    // end input at a Ctrl+Z byte. Windows has no file-size limit signal.
    (void)_setmode(_fileno(stdin), _O_BINARY);
    (void)_setmode(_fileno(stdout), _O_BINARY);
    (void)_setmode(_fileno(stderr), _O_BINARY);
}

std::string runningProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return windows::utf8(path);
        }
        path.resize(path.size() * 2); // cut short: try a larger buffer
    }
}

unsigned long processId() {
    return GetCurrentProcessId();
}

std::tm localTime(std::time_t seconds) {
    std::tm local{};
    (void)localtime_s(&local, &seconds);
    return local;
}

std::string numericUserId() {
    return {};
}

bool standardInputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

void writeToStandardErrorNow(const char* text) {
    DWORD written = 0;
    (void)WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written,
                    nullptr);
}

} // namespace ae
