#pragma once

#include "platform/FileSystem.h"
#include "platform/SystemHandle.h"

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

// The HANDLE that `handle` holds.
inline HANDLE handleOf(const SystemHandle& handle) {
    return reinterpret_cast<HANDLE>(handle.value());
}

// A HANDLE, closed when it goes: a SystemHandle seen as Windows' HANDLE.
class Handle : public SystemHandle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : SystemHandle(reinterpret_cast<Value>(handle)) {}

    HANDLE get() const { return handleOf(*this); }
};

} // namespace ae::windows
