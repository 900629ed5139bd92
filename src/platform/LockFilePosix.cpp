#include "LockFile.h"
#include "platform/FileSystem.h"
#include "platform/posix/FolderOwner.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ae {

Result<LockFile> LockFile::open(const std::string& path) {
    // O_NOFOLLOW: a link there is refused; O_NONBLOCK: a named pipe there neither blocks the open nor any
    // later call.
    const int descriptor =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0) {
        const int error = errno;
        return Error{error == ELOOP ? std::string("a link stands there, where the lock file belongs")
                                    : std::string(std::strerror(error))};
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Error{"something that is not a file stands there"};
    }
    // Made by a run as root (with sudo, say), the lock file belongs to the owner of its folder.
    takeFolderOwnerWhenRoot(descriptor, parentFolder(path));
    return LockFile(descriptor);
}

LockFile::Attempt LockFile::tryLock(std::string& reason) {
    for (;;) {
        if (::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) == 0) {
            return Attempt::Taken;
        }
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (error == EWOULDBLOCK) {
            return Attempt::HeldElsewhere;
        }
        reason = std::strerror(error);
        return Attempt::Failed;
    }
}

LockFile::LockFile(LockFile&& other) noexcept : handle_(std::exchange(other.handle_, kNoHandle)) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, kNoHandle);
    }
    return *this;
}

LockFile::~LockFile() {
    close();
}

void LockFile::close() {
    if (handle_ != kNoHandle) {
        ::close(static_cast<int>(std::exchange(handle_, kNoHandle))); // releases the flock
    }
}

} // namespace ae
