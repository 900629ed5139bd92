#include "ReadOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ae {

namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

// Why `path` could not be opened, in the most useful words: what it is when it is not a file.
std::string openFailureReason(const std::string& path, int error) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (std::string why = describeNonRegularFile(status.st_mode); !why.empty()) {
            return why; // a socket, for one, refuses to be opened at all
        }
    } else if (errno == ENOENT && lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        return "a link to something that does not exist";
    }
    return "cannot be opened: " + systemReason(error);
}

} // namespace

std::string describeNonRegularFile(unsigned mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return "a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "a socket, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device, not a file";
    }
    return "not a regular file";
}

Result<ReadOnlyFile> ReadOnlyFile::open(const std::string& path) {
    // O_NONBLOCK: should the path be swapped for a named pipe between the check below and the open, neither
    // the open nor a read waits for a writer.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return Error{openFailureReason(path, errno)};
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return Error{"cannot be examined: " + systemReason(error)};
    }
    if (const std::string why = describeNonRegularFile(status.st_mode); !why.empty()) {
        ::close(descriptor);
        return Error{why};
    }
    const FileIdentity identity{static_cast<std::uint64_t>(status.st_dev),
                                static_cast<std::uint64_t>(status.st_ino),
                                static_cast<std::uint64_t>(status.st_size),
                                std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
    return ReadOnlyFile(descriptor, identity);
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), identity_(other.identity_) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
        identity_ = other.identity_;
    }
    return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

Result<Bytes> ReadOnlyFile::readAt(std::uint64_t offset, std::size_t count) const {
    Bytes bytes(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n =
            ::pread(descriptor_, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Error{"cannot be read: " + systemReason(errno)};
        }
        if (n == 0) {
            break; // the end of the file
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

} // namespace ae
