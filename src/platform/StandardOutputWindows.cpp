/*
 * Writes bytes to the process's standard output handle piece by piece and closes that handle,
 * turning a failure into the system's words. Both functions look the handle up afresh, so once
 * close has put INVALID_HANDLE_VALUE in its place, a later write reports an invalid handle instead
 * of using the closed one.
 */
#include "StandardOutput.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <limits>

namespace ae::standardOutput {

std::optional<std::string> write(const char* data, std::size_t size) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        return windows::systemMessage(ERROR_INVALID_HANDLE);
    }
    while (size > 0) {
        // WriteFile counts in a DWORD, while size may be wider: at most 2,147,483,647 bytes go in
        // one call, so 5,000,000,000 bytes take at least three.
        const DWORD piece =
            static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max() / 2));
        DWORD written = 0;
        if (WriteFile(output, data, piece, &written, nullptr) == 0) {
            return windows::systemMessage(GetLastError());
        }
        data += written;
        size -= written;
    }
    return std::nullopt;
}

std::optional<std::string> close(bool wroteAny) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        return wroteAny ? std::optional<std::string>(windows::systemMessage(ERROR_INVALID_HANDLE))
                        : std::nullopt;
    }
    // A console or a pipe keeps nothing to flush; a file's bytes are with the system once written.
    if (CloseHandle(output) == 0) {
        return windows::systemMessage(GetLastError());
    }
    (void)SetStdHandle(STD_OUTPUT_HANDLE, INVALID_HANDLE_VALUE);
    return std::nullopt;
}

} // namespace ae::standardOutput
