#include "FolderOwner.h"

#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ae {

void takeFolderOwnerWhenRoot(int made, const std::string& folder) {
    if (::geteuid() != 0) {
        return;
    }
    struct stat parent {};
    struct stat own {};
    // Only when the owner differs: a change of owner is a change that watchers of the folder are told of.
    if (::stat(folder.c_str(), &parent) == 0 && ::fstat(made, &own) == 0 &&
        (own.st_uid != parent.st_uid || own.st_gid != parent.st_gid)) {
        (void)::fchown(made, parent.st_uid, parent.st_gid);
    }
}

void takeFolderOwnerWhenRoot(const std::string& path) {
    if (::geteuid() != 0) {
        return;
    }
    const int made = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (made >= 0) {
        takeFolderOwnerWhenRoot(made, parentFolder(path));
        ::close(made);
    }
}

} // namespace ae
