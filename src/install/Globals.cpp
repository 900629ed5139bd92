/*
 * Builds the paths of an install once, in the constructor, by joining strings; the two factories
 * differ only in the prefix they hand it.
 */
#include "Globals.h"

namespace ae {

// An empty prefix stands for the root of the file system: root_ becomes "/" and local_ "/local".
Globals::Globals(const std::string& rootPrefix)
    : local_(rootPrefix + "/local"), tags_(rootPrefix + "/tags"),
      root_(rootPrefix.empty() ? "/" : rootPrefix), rootPrefix_(rootPrefix + "/") {
    archivePaths_.reserve(kArchives.size());
    for (const ArchiveRow& archive : kArchives) {
        archivePaths_.push_back(tags_ + "/" + archive.fileName);
    }
}

Globals Globals::fromBundlePath(std::string bundlePath) {
    return Globals(bundlePath + "/..");
}

Globals Globals::fromInstallRoot(std::string installRoot) {
    while (!installRoot.empty() && installRoot.back() == '/') {
        installRoot.pop_back(); // "/games/x/" and "/games/x" name the same install; "/" leaves ""
    }
    return Globals(installRoot);
}

const char* Globals::archiveName(Archive archive) {
    return kArchives[archiveIndex(archive)].fileName;
}

std::string Globals::kindFolderPath(TagKind kind) const {
    return local_ + "/" + std::string(kindFolderName(kind)) + "/";
}

std::string Globals::relativeToRoot(const std::string& path) const {
    // The prefix ends in "/", so with the root "/games/x" the path "/games/xy/a" stays unchanged.
    if (path.starts_with(rootPrefix_)) {
        return path.substr(rootPrefix_.size());
    }
    return path;
}

} // namespace ae
