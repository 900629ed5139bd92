#pragma once

#include "platform/FileSystem.h"

#include <string>
#include <windows.h>

namespace ae::windows {

// Paths are UTF-8 in the program and wide text at the system calls.
std::wstring wide(const std::string& utf8);
std::string utf8(const wchar_t* text, std::size_t length);
std::string utf8(const std::wstring& text);

// The system's words for an error code, without the trailing line break.
std::string systemMessage(DWORD error);

// Whether the error means that nothing stands at the path (or a folder on the way is missing).
bool isNotFound(DWORD error);

// The time in nanoseconds since the Unix epoch.
std::int64_t unixNanoseconds(const FILETIME& time);

// The identity of an open file: `information` as GetFileInformationByHandle gave it for `file`, with the
// change time, which only FILE_BASIC_INFO holds (0 where the system cannot say).
FileIdentity identityOf(HANDLE file, const BY_HANDLE_FILE_INFORMATION& information);

// A HANDLE, closed when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    Handle(Handle&& other) noexcept : handle_(other.release()) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            close();
            handle_ = other.release();
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { close(); }

    HANDLE get() const { return handle_; }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE release() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle;
    }
    // Closes it now; false when the close failed.
    bool close() { return !isOpen() || CloseHandle(release()) != 0; }

private:
    HANDLE handle_;
};

} // namespace ae::windows
