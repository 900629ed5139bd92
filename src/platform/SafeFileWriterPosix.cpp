#include "SafeFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/TemporaryFile.h"
#include "platform/WriteFailure.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/FolderOwner.h"
#include "platform/posix/NoReplaceRename.h"
#include "platform/posix/StatStatus.h"
#include "platform/posix/TailCopy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ae {

namespace {

Error failure(const std::string& path, TextTemplate step, int error) {
    return writeFailure(path, std::move(step), std::strerror(error));
}

// What stands at the path before the save, and, when the save keeps the old file's tail, that file open for
// reading: its tail is read through this descriptor, so that it is the same file whose status was taken.
struct OldFile {
    bool exists = false;
    struct stat status {};
    Descriptor tail;
};

Result<OldFile> examineOldFile(const std::string& path, const WriteOptions& options) {
    OldFile old;
    if (options.mustBeNew) {
        old.exists = ::lstat(path.c_str(), &old.status) == 0;
        return old;
    }
    if (!options.keepTailFrom) {
        // Where the path cannot be examined the file is written anew; the rename says what is wrong.
        old.exists = ::stat(path.c_str(), &old.status) == 0;
    } else {
        // O_NONBLOCK: should a named pipe stand there, neither the open nor a read waits for a writer.
        Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!file.isOpen()) {
            const int error = errno;
            if (error == ENOENT) {
                return old;
            }
            if (::stat(path.c_str(), &old.status) == 0 && !S_ISREG(old.status.st_mode)) {
                return notAFileToWrite(path, fileTypeOf(old.status.st_mode));
            }
            return failure(path, writeStep::keepTailOpen(*options.keepTailFrom), error);
        }
        if (::fstat(file.get(), &old.status) != 0) {
            return failure(path, writeStep::examineOld(), errno);
        }
        old.exists = true;
        old.tail = std::move(file);
    }
    if (old.exists && !S_ISREG(old.status.st_mode)) {
        return notAFileToWrite(path, fileTypeOf(old.status.st_mode));
    }
    return old;
}

// The old file's owner and group where the process may give them: root may, others may give a group they
// belong to. Best effort, as for any other copy that a user makes of a file that is not theirs.
void keepOwner(int file, const struct stat& old) {
    if (::fchown(file, old.st_uid, old.st_gid) != 0 && errno == EPERM) {
        (void)::fchown(file, static_cast<uid_t>(-1), old.st_gid);
    }
}

bool writeAll(int descriptor, ByteView contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(descriptor, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. A folder that cannot be opened or flushed leaves the file saved all the
// same, so this is best effort.
void flushFolder(const std::string& folder) {
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.isOpen()) {
        ::fsync(descriptor.get());
    }
}

// Gives the temporary file the old file's owner and permissions (a new one: its folder's owner, when root),
// the contents and the old file's tail, and flushes it to disk.
Status fill(TemporaryFile& temporary, const OldFile& old, const ContentsProducer& contents,
            const WriteOptions& options, const std::string& path) {
    const int file = descriptorOf(temporary.file());
    if (old.exists) {
        keepOwner(file, old.status); // first: a change of owner clears the set-user-ID and set-group-ID bits
        if (::fchmod(file, old.status.st_mode & 07777) != 0) {
            return failure(path, writeStep::keepPermissions(), errno);
        }
    } else {
        takeFolderOwnerWhenRoot(file, parentFolder(path));
    }
    std::uint64_t written = 0;
    int writeError = 0;
    const Status produced = contents([&](ByteView piece) {
        if (writeError == 0 && !writeAll(file, piece)) {
            writeError = errno;
        }
        written += piece.size();
        return writeError == 0;
    });
    if (writeError != 0) {
        return failure(path, writeStep::writeContents(), writeError);
    }
    if (!produced) {
        return produced;
    }
    const bool hasTail = old.tail.isOpen() && static_cast<std::uint64_t>(old.status.st_size) > written;
    if (hasTail) {
        if (const int error = copyTailKeepingHoles(old.tail.get(), file, *options.keepTailFrom); error != 0) {
            return failure(path, writeStep::keepTail(*options.keepTailFrom), error);
        }
    }
    if (::fsync(file) != 0) {
        return failure(path, writeStep::flushContents(), errno);
    }
    if (!temporary.close()) {
        return failure(path, writeStep::closeNew(), errno);
    }
    return {};
}

// Gives 0 or an errno value.
int putInPlace(const std::string& temporary, const std::string& path, bool mustBeNew) {
    if (mustBeNew) {
        return renameWithoutReplacing(temporary, path);
    }
    return ::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
}

} // namespace

Status writeFileAtomically(const std::string& path, const ContentsProducer& contents,
                           const WriteOptions& options) {
    const Result<OldFile> old = examineOldFile(path, options);
    if (!old) {
        return old.error();
    }
    if (options.mustBeNew && old->exists) {
        return appearedMeanwhile(path);
    }
    const std::string folder = parentFolder(path);
    Result<TemporaryFile> temporary = TemporaryFile::makeIn(folder, path);
    if (!temporary) {
        return temporary.error();
    }
    if (Status filled = fill(*temporary, *old, contents, options, path); !filled) {
        return filled;
    }
    reachWriteStage(WriteStage::Flushed, path);
    if (options.stillAsChecked && !options.stillAsChecked()) {
        return changedMeanwhile(path);
    }
    reachWriteStage(WriteStage::Checked, path);
    if (const int error = putInPlace(temporary->path(), path, options.mustBeNew); error != 0) {
        return error == EEXIST && options.mustBeNew ? appearedMeanwhile(path)
                                                    : failure(path, writeStep::putInPlace(), error);
    }
    temporary->keep();
    flushFolder(folder);
    return {};
}

} // namespace ae
