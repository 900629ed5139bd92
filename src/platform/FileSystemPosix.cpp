/*
 * The POSIX calls behind the file system functions, with errno turned into the system's words.
 * Where errno is needed more than once it is copied first, since a later library call may change
 * it.
 */
#include "FileSystem.h"
#include "platform/posix/FolderOwner.h"
#include "platform/posix/NoReplaceRename.h"
#include "platform/posix/StatStatus.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace ae {

PathLook lookAt(const std::string& path, Links links) {
    PathLook look;
    struct stat status {};
    const int result =
        links == Links::Follow ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
    if (result != 0) {
        const int error = errno;
        // For these two errors the look keeps its initial outcome, Missing; any other, such as
        // EACCES, is Failed with a reason.
        if (error != ENOENT && error != ENOTDIR) {
            look.outcome = PathLook::Outcome::Failed;
            look.reason = std::strerror(error);
        }
        return look;
    }
    look.outcome = PathLook::Outcome::Found;
    look.type = fileTypeOf(status.st_mode);
    look.identity = identityOf(status);
    return look;
}

Status makeFolder(const std::string& path, bool& alreadyThere) {
    alreadyThere = false;
    // The process's umask narrows this mode: 022 gives 0755.
    if (::mkdir(path.c_str(), 0777) == 0) {
        // Reached only when this call made the folder, so one that already stood there keeps its
        // owner.
        takeFolderOwnerWhenRoot(path);
        return {};
    }
    const int error = errno;
    if (error == EEXIST) {
        alreadyThere = true;
        return {};
    }
    return Error{std::strerror(error)};
}

Status removeFile(const std::string& path) {
    // unlink removes a link itself, not what it leads to.
    if (::unlink(path.c_str()) != 0) {
        return Error{std::strerror(errno)};
    }
    return {};
}

Status moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (const int error = renameWithoutReplacing(from, to); error != 0) {
        return Error{std::strerror(error)};
    }
    return {};
}

} // namespace ae
