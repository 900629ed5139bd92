#include "Globals.h"

#include <array>
#include <string_view>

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

namespace {

// Where each kind's header table sits: its archive and, inside it, the table's offset and length in bytes.
struct HeaderTable {
    const char* archive;
    std::uint32_t start;
    std::uint32_t length;
};

constexpr std::array<HeaderTable, kAllTagKinds.size()> kHeaderTables = {{
    {"small install", 12496, 1984},                // Arti
    {"large install", 128, 27136},                 // Coll
    {"small install", 97232, 9472},                // Mons
    {"small install", 143504, 38208},              // Proj
    {"international small install", 62400, 19840}, // Stli
}};

} // namespace

std::uint32_t Globals::headerStart(TagKind kind) const {
    return kHeaderTables[kindIndex(kind)].start;
}

std::uint32_t Globals::headerLength(TagKind kind) const {
    return kHeaderTables[kindIndex(kind)].length;
}

const char* Globals::archiveName(TagKind kind) {
    return kHeaderTables[kindIndex(kind)].archive;
}

const std::string& Globals::archivePath(TagKind kind) const {
    const std::string_view archive = archiveName(kind);
    if (archive == "large install") {
        return LARGE_INSTALL_PATH();
    }
    if (archive == "international small install") {
        return INTERNATIONAL_SMALL_INSTALL_PATH();
    }
    return SMALL_INSTALL_PATH();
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
