#include "StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace ae::standardOutput {

std::optional<std::string> write(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::string(std::strerror(errno));
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

std::optional<std::string> close(bool wroteAny) {
    if (::close(STDOUT_FILENO) == 0) {
        return std::nullopt;
    }
    const int error = errno;
    // EINTR leaves the descriptor closed on Linux, and with it any report of the bytes: nothing to add.
    if (error == EINTR || (error == EBADF && !wroteAny)) {
        return std::nullopt;
    }
    return std::string(std::strerror(error));
}

} // namespace ae::standardOutput
