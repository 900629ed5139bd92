#include "LockFile.h"
#include "platform/FileSystem.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/FolderOwner.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ae {

namespace {

// O_NOFOLLOW: a link there is refused; O_NONBLOCK: a named pipe there neither blocks the open nor any later
// call. Read-only: flock needs no more, and a lock file that another user made can be opened so.
constexpr int kLockFileFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

Error openFailure(int error) {
    return error == ELOOP ? LockFile::linkInItsPlace() : Error{std::strerror(error)};
}

// Whether the lock file may not be opened or made by this user: "local" may not be written to (or lies on a
// read-only file system), or the file is another user's and may not be read. The folder's lock serves alone
// then, and the file is left as it is.
bool refusedToThisUser(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Opens the lock file, making it when missing; `made` says whether this call made it.
int openOrMake(const std::string& path, bool& made) {
    for (;;) {
        made = false;
        const int existing = ::open(path.c_str(), kLockFileFlags);
        if (existing >= 0 || errno != ENOENT) {
            return existing;
        }
        const int created = ::open(path.c_str(), kLockFileFlags | O_CREAT | O_EXCL, 0666);
        if (created >= 0 || errno != EEXIST) {
            made = created >= 0;
            return created;
        }
        // Another program made it between the two opens: open that one.
    }
}

// A new lock file of a folder that the group may write to serves the whole group: readable and writable by
// it, whatever the umask of the program that happened to make it.
void shareWithFolderGroup(int file, const std::string& folder) {
    struct stat folderStatus {};
    struct stat fileStatus {};
    if (::stat(folder.c_str(), &folderStatus) == 0 && (folderStatus.st_mode & S_IWGRP) != 0 &&
        ::fstat(file, &fileStatus) == 0) {
        (void)::fchmod(file, (fileStatus.st_mode & 07777) | S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP);
    }
}

bool tryFlock(int descriptor, int& error) {
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        error = errno;
        if (error != EINTR) {
            return false;
        }
    }
}

} // namespace

Result<LockFile> LockFile::open(const std::string& path) {
    const std::string folderPath = parentFolder(path);
    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) {
        return Error{std::strerror(errno)}; // the folder's fault as much as the file's: "Permission denied"
    }
    bool made = false;
    Descriptor file(openOrMake(path, made));
    if (!file.isOpen()) {
        const int error = errno;
        if (refusedToThisUser(error)) {
            return LockFile(Descriptor(), std::move(folder));
        }
        return openFailure(error);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return LockFile::notAFileInItsPlace();
    }
    if (made) {
        shareWithFolderGroup(file.get(), folderPath);
        // Made by a run as root (with sudo, say), the lock file belongs to the owner of its folder.
        takeFolderOwnerWhenRoot(file.get(), folderPath);
    }
    return LockFile(std::move(file), std::move(folder));
}

LockFile::Attempt LockFile::tryLock(std::string& reason) {
    int error = 0;
    if (!folderLocked_) {
        if (!tryFlock(descriptorOf(folder_), error)) {
            if (error == EWOULDBLOCK) {
                return Attempt::HeldElsewhere;
            }
            reason = std::strerror(error);
            return Attempt::Failed;
        }
        folderLocked_ = true;
    }
    if (!file_.isOpen()) {
        return Attempt::Taken; // the folder's lock alone: the file cannot be opened by this user
    }
    // Held meanwhile only by an earlier version of our programs, which locks the file alone.
    if (!tryFlock(descriptorOf(file_), error)) {
        if (error == EWOULDBLOCK) {
            return Attempt::HeldElsewhere;
        }
        reason = std::strerror(error);
        return Attempt::Failed;
    }
    return Attempt::Taken;
}

} // namespace ae
