#pragma once

#include "codec/Result.h"

#include <cstdint>
#include <string>

namespace ae {

// A file held open for an exclusive advisory lock on it (flock on POSIX, LockFileEx on Windows). The system
// releases the lock when the file is closed or the holder ends, however it ends.
class LockFile {
public:
    // Opens the lock file at `path`, making it when missing. A link there is refused, never followed to a
    // file elsewhere, and so is anything that is not a regular file (a named pipe there never blocks). A run
    // as root gives a new lock file the owner of its folder, so that the user's own later runs can open it.
    // On failure the Error says why, without the path.
    static Result<LockFile> open(const std::string& path);

    enum class Attempt { Taken, HeldElsewhere, Failed };
    // One try at the lock, without waiting; on Failed, `reason` gives the system's words.
    Attempt tryLock(std::string& reason);

    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&& other) noexcept;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

private:
    using Handle = std::intptr_t; // a file descriptor, or a Windows HANDLE
    static constexpr Handle kNoHandle = -1;

    explicit LockFile(Handle handle) : handle_(handle) {}
    void close();

    Handle handle_ = kNoHandle;
};

} // namespace ae
