#include "ReadOnlyFile.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/StatStatus.h"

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
Error openFailureReason(const std::string& path, int error, ReadOnlyFile::Failure& failure) {
    failure = ReadOnlyFile::Failure::Refused;
    if (error == ELOOP) {
        failure = ReadOnlyFile::Failure::NotAFile; // a loop of links: it can never be a file
        return readFailure::notOpened(systemReason(error));
    }
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (Error why = nonRegularFile(fileTypeOf(status.st_mode)); !why.message.empty()) {
            failure = ReadOnlyFile::Failure::NotAFile;
            return why; // a socket, for one, refuses to be opened at all
        }
    } else if (errno == ENOENT || errno == ENOTDIR) {
        failure = ReadOnlyFile::Failure::NotThere;
        if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
            return readFailure::linkToNothing();
        }
    }
    return readFailure::notOpened(systemReason(error));
}

} // namespace

Result<ReadOnlyFile> ReadOnlyFile::open(const std::string& path, Failure* failure) {
    Failure ignored{};
    Failure& why = failure != nullptr ? *failure : ignored;
    reachOpen(path);
    // O_NONBLOCK: should the path be swapped for a named pipe between the check below and the open, neither
    // the open nor a read waits for a writer.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) {
        const int error = errno;
        return openFailureReason(path, error, why);
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0) {
        const int error = errno;
        why = Failure::Refused;
        return readFailure::notExamined(systemReason(error));
    }
    if (Error notAFile = nonRegularFile(fileTypeOf(status.st_mode)); !notAFile.message.empty()) {
        why = Failure::NotAFile;
        return notAFile;
    }
    return ReadOnlyFile(std::move(file), identityOf(status), static_cast<std::uint64_t>(status.st_nlink));
}

Result<Bytes> ReadOnlyFile::readAt(std::uint64_t offset, std::size_t count) const {
    Bytes bytes(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n =
            ::pread(descriptorOf(file_), bytes.data() + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return readFailure::notRead(systemReason(errno));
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
