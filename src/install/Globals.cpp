#include "Globals.h"

namespace ae {

Globals::Globals(const std::string& rootPrefix)
    : smallInstallPath_(rootPrefix + "/tags/small install"),
      largeInstallPath_(rootPrefix + "/tags/large install"),
      internationalSmallInstallPath_(rootPrefix + "/tags/international small install"),
      local_(rootPrefix + "/local"), tags_(rootPrefix + "/tags"),
      root_(rootPrefix.empty() ? "/" : rootPrefix), rootPrefix_(rootPrefix + "/") {}

Globals Globals::fromBundlePath(std::string bundlePath) {
    return Globals(bundlePath + "/..");
}

Globals Globals::fromInstallRoot(std::string installRoot) {
    while (!installRoot.empty() && installRoot.back() == '/') {
        installRoot.pop_back(); // "/games/x/" and "/games/x" name the same install; "/" leaves ""
    }
    return Globals(installRoot);
}

std::uint32_t Globals::headerStart(TagKind kind) const {
    switch (kind) {
    case TagKind::Arti:
        return ARTI_HEADER_START();
    case TagKind::Coll:
        return COLL_HEADER_START();
    case TagKind::Mons:
        return MONS_HEADER_START();
    case TagKind::Proj:
        return PROJ_HEADER_START();
    case TagKind::Stli:
        return STLI_HEADER_START();
    }
    return 0;
}

std::uint32_t Globals::headerLength(TagKind kind) const {
    switch (kind) {
    case TagKind::Arti:
        return ARTI_HEADER_LENGTH();
    case TagKind::Coll:
        return COLL_HEADER_LENGTH();
    case TagKind::Mons:
        return MONS_HEADER_LENGTH();
    case TagKind::Proj:
        return PROJ_HEADER_LENGTH();
    case TagKind::Stli:
        return STLI_HEADER_LENGTH();
    }
    return 0;
}

const std::string& Globals::archivePath(TagKind kind) const {
    switch (kind) {
    case TagKind::Coll:
        return LARGE_INSTALL_PATH();
    case TagKind::Stli:
        return INTERNATIONAL_SMALL_INSTALL_PATH();
    case TagKind::Arti:
    case TagKind::Mons:
    case TagKind::Proj:
        break;
    }
    return SMALL_INSTALL_PATH();
}

const char* Globals::archiveName(TagKind kind) {
    switch (kind) {
    case TagKind::Coll:
        return "large install";
    case TagKind::Stli:
        return "international small install";
    case TagKind::Arti:
    case TagKind::Mons:
    case TagKind::Proj:
        break;
    }
    return "small install";
}

std::string Globals::kindFolderPath(TagKind kind) const {
    return local_ + "/" + std::string(kindFolderName(kind)) + "/";
}

std::string Globals::relativeToRoot(const std::string& path) const {
    if (path.starts_with(rootPrefix_)) {
        return path.substr(rootPrefix_.size());
    }
    return path;
}

} // namespace ae
