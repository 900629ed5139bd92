#include "SaveTarget.h"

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
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            return {};
        }
        return Error{"Could not write to " + path + ": it is a file, not a folder"};
    }
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        return Error{"Could not make the folder " + path + ": " + std::strerror(errno)};
    }
    return {};
}

// Whether a save of the artifact with `tagId` may write `path`: nothing stands there, or the artifact's own
// loose file does.
bool isFreeFor(const std::string& path, const TagId& tagId) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT;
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
    if (isFreeFor(folder + name, entry.tagId)) {
        return folder + name;
    }
    const std::string withTagId = name + " (" + safeTagIdText(entry.tagId) + ")";
    if (isFreeFor(folder + withTagId, entry.tagId)) {
        return folder + withTagId;
    }
    for (int number = 2; number < 10000; ++number) {
        const std::string candidate = folder + withTagId + " " + std::to_string(number);
        if (isFreeFor(candidate, entry.tagId)) {
            return candidate;
        }
    }
    return Error{"Could not find a free file name for " + name + " in " + folder};
}

} // namespace ae
