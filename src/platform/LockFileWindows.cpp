#include "LockFile.h"
#include "platform/FileSystem.h"
#include "platform/windows/WideText.h"

#include <utility>

namespace ae {

Result<LockFile> LockFile::open(const std::string& path) {
    // FILE_FLAG_OPEN_REPARSE_POINT: a link there is opened as itself, never followed, and then refused.
    // Without FILE_SHARE_DELETE nobody can remove or rename the file while it is open here, so the lock
    // cannot be broken by taking the file away. Read access is all that LockFileEx needs.
    windows::Handle file(CreateFileW(windows::wide(path).c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.isOpen()) {
        return Error{windows::systemMessage(GetLastError())};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(file.get(), &information) == 0) {
        return Error{windows::systemMessage(GetLastError())};
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return LockFile::linkInItsPlace();
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return LockFile::notAFileInItsPlace();
    }
    return LockFile(std::move(file), SystemHandle()); // the file alone: see LockFile.h
}

LockFile::Attempt LockFile::tryLock(std::string& reason) {
    OVERLAPPED firstByte{};
    if (LockFileEx(windows::handleOf(file_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &firstByte) != 0) {
        return Attempt::Taken;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
        return Attempt::HeldElsewhere;
    }
    reason = windows::systemMessage(error);
    return Attempt::Failed;
}

} // namespace ae
