/*
 * Writes a new file beside the target and swaps it in by a rename as the last step that can fail.
 * Permissions, contents and the flush are all settled on the temporary file's descriptor before
 * that, so that each failure up to the rename needs only the temporary file removed. The folder is
 * flushed afterwards, and its outcome is not reported.
 */
#include "SafeFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace ae {

namespace {

std::string reason(int error) {
    return std::strerror(error);
}

Error failure(const std::string& path, const std::string& what, int error) {
    return Error{"Could not write " + path + ": " + what + ": " + reason(error)};
}

std::string temporaryName() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".artifact-save-";
    for (int i = 0; i < 8; ++i) {
        // sizeof counts the closing NUL, so 1 is taken off to pick among the 36 characters alone.
        name.push_back(kLetters[generator() % (sizeof kLetters - 1)]);
    }
    return name;
}

bool writeAll(int descriptor, ByteView contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        // A write may take fewer bytes than it was offered: if 4096 of 10000 are taken, the next
        // pass offers the 5904 that remain. Empty contents skip the loop and count as written.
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
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

Status writeFileAtomically(const std::string& path, ByteView contents) {
    const std::filesystem::path target(path);
    // A rename cannot cross file systems, hence the target's own folder; a bare file name gives
    // ".".
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");

    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode)) {
        return Error{"Could not write " + path + ": something that is not a file stands there"};
    }

    std::string temporary;
    int descriptor = -1;
    // O_EXCL refuses a name that is taken, and only that refusal (EEXIST) leads to another random
    // name, 16 tries at most; other errors end the save at once.
    for (int attempt = 0; attempt < 16 && descriptor < 0; ++attempt) {
        temporary = folder + "/" + temporaryName();
        // 0666: a new file gets the permissions the umask allows, as any new file would.
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) {
            return failure(path, "cannot make a temporary file in " + folder, errno);
        }
    }
    if (descriptor < 0) {
        return failure(path, "cannot make a temporary file in " + folder, EEXIST);
    }

    // The caller passes errno as an argument, so it is read before close and unlink can change it.
    const auto abandon = [&](const std::string& what, int error) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return failure(path, what, error);
    };
    // The mode given to open is cut by the umask, so the old permissions are set explicitly. The
    // mask drops the file type bits: 0100644 becomes 0644.
    if (replacing && ::fchmod(descriptor, existing.st_mode & 07777) != 0) {
        return abandon("cannot give the new file the old one's permissions", errno);
    }
    if (!writeAll(descriptor, contents)) {
        return abandon("cannot write the new contents", errno);
    }
    // This must come before the rename, or a crash could leave the new name on disk without its
    // contents.
    if (::fsync(descriptor) != 0) {
        return abandon("cannot flush the new contents to disk", errno);
    }
    // A failed close does not go through abandon, which would close the descriptor a second time.
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(path, "cannot close the new file", error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(path, "cannot put the new file in place", error);
    }
    flushFolder(folder);
    return {};
}

} // namespace ae
