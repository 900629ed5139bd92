#pragma once

#include "codec/Result.h"
#include "platform/SystemHandle.h"

#include <string>
#include <utility>

namespace ae {

// A file held open for an exclusive advisory lock on it (flock on POSIX, LockFileEx on Windows). The system
// releases the lock when the file is closed or the holder ends, however it ends.
//
// A lock on a file alone breaks when a cleaning tool (or `git clean`) removes the file while it is held: the
// next program makes a new file of that name, locks that one, and two hold "the" lock at once. On POSIX the
// lock is therefore taken on the folder that holds the lock file first (flock on the folder's descriptor),
// which such tools do not remove, and then on the file as well, which earlier versions of our programs lock
// alone. On Windows nobody can remove a file that is held open without sharing its removal, so the file
// serves alone there.
class LockFile {
public:
    // Opens the lock file at `path` for reading (which is all that the lock needs, so that a lock file that
    // another user made serves every user of a shared install), making it when missing. A link there is
    // refused, never followed to a file elsewhere, and so is anything that is not a regular file (a named
    // pipe there never blocks). A new lock file is readable and writable by the folder's group where the
    // folder is group-writable; a run as root gives it the owner of its folder, so that the user's own later
    // runs can open it. On POSIX, where this user may not open or make the file (no write permission in its
    // folder, another user's file without read permission), the folder's lock serves alone, and the file is
    // left as it is: the folder's lock keeps out every program that locks as this one does. On failure the
    // Error says why, without the path.
    static Result<LockFile> open(const std::string& path);
    // Its words for what stands in the lock file's place, the same on every system.
    static Error linkInItsPlace() {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "a link stands there, where the lock file belongs"));
    }
    static Error notAFileInItsPlace() {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "something that is not a file stands there"));
    }

    enum class Attempt { Taken, HeldElsewhere, Failed };
    // One try at the lock, without waiting; on Failed, `reason` gives the system's words.
    Attempt tryLock(std::string& reason);

    LockFile(LockFile&&) noexcept = default;
    LockFile& operator=(LockFile&&) noexcept = default;
    // The file's lock goes first, then the folder's: a program that takes the folder's next finds the file
    // free.
    ~LockFile() { (void)file_.close(); }

private:
    LockFile(SystemHandle file, SystemHandle folder) : file_(std::move(file)), folder_(std::move(folder)) {}

    SystemHandle file_;   // not open where the folder's lock serves alone
    SystemHandle folder_; // POSIX: the folder that holds the file, locked before it
    bool folderLocked_ = false;
};

} // namespace ae
