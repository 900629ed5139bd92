#include "SaveTarget.h"

#include "artifact/FolderOwner.h"
#include "artifact/SafeFileName.h"
#include "catalogue/ReadOnlyFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace ae {

namespace {

constexpr std::size_t kTagIdOffset = 40;

Status ensureFolder(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (const int error = errno; error != ENOENT) {
            return Error{"Could not write to " + path + ": " + std::strerror(error)}; // a link loop, for one
        }
        if (::mkdir(path.c_str(), 0777) == 0) {
            takeFolderOwnerWhenRoot(path);
            return {};
        }
        if (const int error = errno; error != EEXIST) {
            return Error{"Could not make the folder " + path + ": " + std::strerror(error)};
        }
        // Something stands there that stat cannot follow: a link to nothing, unless a folder came meanwhile.
        if (::stat(path.c_str(), &status) != 0) {
            return Error{"Could not write to " + path + ": it is a link to something that does not exist"};
        }
    }
    if (!S_ISDIR(status.st_mode)) {
        return Error{"Could not write to " + path + ": it is a file, not a folder"};
    }
    return {};
}

// Whether a save of the artifact with `tagId` may write `path`: nothing stands there, or the artifact's own
// loose file does. Fails when the path cannot be examined at all (too long, a link loop on the way), which no
// other name in the same folder would mend.
Result<bool> isFreeFor(const std::string& path, const TagId& tagId) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT) {
            return true;
        }
        return Error{"Could not write " + path + ": " + std::strerror(error)};
    }
    if (!S_ISREG(status.st_mode)) {
        return false;
    }
    const Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        return false;
    }
    const Result<Bytes> header = file->readAt(0, kTagIdOffset + 4);
    return header && header->size() == kTagIdOffset + 4 &&
           std::equal(tagId.bytes.begin(), tagId.bytes.end(), header->begin() + kTagIdOffset);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

Status ensureArtifactFolder(const Globals& globals) {
    if (Status local = ensureFolder(globals.LOCAL()); !local) {
        return local;
    }
    std::string artifacts = globals.kindFolderPath(TagKind::Arti);
    artifacts.pop_back(); // the trailing "/"
    return ensureFolder(artifacts);
}

Result<std::string> chooseSaveTarget(const HeaderArray& headerArray, const std::string& nameText,
                                     const Globals& globals) {
    const TagEntry& entry = headerArray.entry;
    if (entry.isLocal()) {
        std::error_code error;
        if (!fs::is_symlink(entry.path(), error)) {
            return entry.path(); // also when the file has gone since it was read: it is written anew there
        }
        const fs::path resolved = fs::canonical(entry.path(), error);
        if (error) {
            return Error{"Could not write " + entry.path() + ": the link leads nowhere (" + error.message() +
                         ")"};
        }
        return resolved.string();
    }
    const std::string folder = globals.kindFolderPath(TagKind::Arti);
    const std::string name = safeFileName(nameText, entry.tagId);
    const std::string withTagId = name + " (" + safeTagIdText(entry.tagId) + ")";
    for (int number = 0; number < 10000; ++number) {
        const std::string candidate = folder + (number == 0   ? name
                                                : number == 1 ? withTagId
                                                              : withTagId + " " + std::to_string(number));
        const Result<bool> free = isFreeFor(candidate, entry.tagId);
        if (!free) {
            return free.error();
        }
        if (*free) {
            return candidate;
        }
    }
    return Error{"Could not find a free file name for " + name + " in " + folder};
}

std::string archiveAt(const std::string& path, const Globals& globals) {
    struct stat target {};
    if (::lstat(path.c_str(), &target) != 0) {
        return {};
    }
    for (const std::string* archivePath : {&globals.SMALL_INSTALL_PATH(), &globals.LARGE_INSTALL_PATH(),
                                           &globals.INTERNATIONAL_SMALL_INSTALL_PATH()}) {
        struct stat archive {};
        if (::stat(archivePath->c_str(), &archive) == 0 && sameFile(target, archive)) {
            return *archivePath;
        }
    }
    return {};
}

Status refuseArchive(const std::string& path, const Globals& globals) {
    if (const std::string archive = archiveAt(path, globals); !archive.empty()) {
        return Error{"Could not write " + path + ": it is the archive " + archive +
                     ", which is never written"};
    }
    return {};
}

} // namespace ae
