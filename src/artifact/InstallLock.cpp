#include "InstallLock.h"

#include "artifact/FolderOwner.h"
#include "artifact/SaveTarget.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace ae {

namespace {

constexpr const char* kBusyText = "another program is saving to this install";
constexpr std::chrono::milliseconds kPollInterval{20};

} // namespace

Result<InstallLock> InstallLock::acquire(const Globals& globals, std::chrono::milliseconds patience) {
    if (Status local = ensureLocalFolder(globals); !local) {
        return local.error();
    }
    const std::string path = globals.LOCAL() + "/" + kLockFileName;
    // O_NOFOLLOW: a link there is refused, never followed to a file elsewhere; O_NONBLOCK: a named pipe there
    // neither blocks the open nor any later call.
    const int descriptor =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0) {
        const int error = errno;
        return Error{"Could not lock the install: " + path + ": " +
                     (error == ELOOP ? std::string("a link stands there, where the lock file belongs")
                                     : std::string(std::strerror(error)))};
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Error{"Could not lock the install: " + path + ": something that is not a file stands there"};
    }
    // Made by a run as root (with sudo, say), the lock file belongs to the owner of "local", so that the
    // user's own later runs can still open it.
    takeFolderOwnerWhenRoot(descriptor, globals.LOCAL());
    const auto giveUpAt = std::chrono::steady_clock::now() + patience;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUpAt) {
            ::close(descriptor);
            if (error == EWOULDBLOCK) {
                return Error{std::string(kBusyText) + " (" + globals.ROOT() + "); try again when it is done"};
            }
            return Error{"Could not lock the install: " + path + ": " + std::strerror(error)};
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return InstallLock(descriptor, globals.ROOT());
}

bool InstallLock::isBusy(const Error& error) {
    return error.message.starts_with(kBusyText);
}

InstallLock::InstallLock(InstallLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), root_(std::move(other.root_)) {}

InstallLock& InstallLock::operator=(InstallLock&& other) noexcept {
    if (this != &other) {
        release();
        descriptor_ = std::exchange(other.descriptor_, -1);
        root_ = std::move(other.root_);
    }
    return *this;
}

InstallLock::~InstallLock() {
    release();
}

void InstallLock::release() {
    if (descriptor_ >= 0) {
        ::close(descriptor_); // closing the only descriptor of the open file releases the flock
        descriptor_ = -1;
    }
}

} // namespace ae
