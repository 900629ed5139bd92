#pragma once

#include "install/TagKind.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ae {

// Where the game's data lies and where the kinds' header tables sit inside the archives (the kinds table,
// TagKind.h, and the archives table below). Every path follows from one starting folder by plain
// concatenation; nothing here looks at the disk.
class Globals {
public:
    // The paths of an editor whose program folder is `bundlePath`: the install is its parent folder, and
    // every path keeps the ".." (bundlePath + "/../tags/small install").
    static Globals fromBundlePath(std::string bundlePath);

    // The same paths for an InstallRoot given directly (root + "/tags/small install"), which does not need
    // the program folder to exist.
    static Globals fromInstallRoot(std::string installRoot);

    static constexpr std::uint32_t kHeaderBlockSize = 64;

    static constexpr std::uint32_t ARTI_HEADER_START() { return headerStart(TagKind::Arti); }
    static constexpr std::uint32_t ARTI_HEADER_LENGTH() { return headerLength(TagKind::Arti); }
    static constexpr std::uint32_t MONS_HEADER_START() { return headerStart(TagKind::Mons); }
    static constexpr std::uint32_t MONS_HEADER_LENGTH() { return headerLength(TagKind::Mons); }
    static constexpr std::uint32_t PROJ_HEADER_START() { return headerStart(TagKind::Proj); }
    static constexpr std::uint32_t PROJ_HEADER_LENGTH() { return headerLength(TagKind::Proj); }
    static constexpr std::uint32_t COLL_HEADER_START() { return headerStart(TagKind::Coll); }
    static constexpr std::uint32_t COLL_HEADER_LENGTH() { return headerLength(TagKind::Coll); }
    static constexpr std::uint32_t STLI_HEADER_START() { return headerStart(TagKind::Stli); }
    static constexpr std::uint32_t STLI_HEADER_LENGTH() { return headerLength(TagKind::Stli); }

    const std::string& SMALL_INSTALL_PATH() const { return archivePath(Archive::SmallInstall); }
    const std::string& LARGE_INSTALL_PATH() const { return archivePath(Archive::LargeInstall); }
    const std::string& INTERNATIONAL_SMALL_INSTALL_PATH() const {
        return archivePath(Archive::InternationalSmallInstall);
    }
    const std::string& LOCAL() const { return local_; }
    const std::string& TAGS() const { return tags_; }
    const std::string& ROOT() const { return root_; }

    // The same constants by kind, from the kinds table.
    static constexpr std::uint32_t headerStart(TagKind kind) { return kindRow(kind).headerStart; }
    static constexpr std::uint32_t headerLength(TagKind kind) { return kindRow(kind).headerLength; }
    // The archive's path: TAGS + "/small install", ...
    const std::string& archivePath(Archive archive) const { return archivePaths_[archiveIndex(archive)]; }
    // The archive that holds the kind's header table.
    const std::string& archivePath(TagKind kind) const { return archivePath(kindRow(kind).archive); }
    // The archive's file name inside TAGS: "small install", ...
    static const char* archiveName(Archive archive);
    static const char* archiveName(TagKind kind) { return archiveName(kindRow(kind).archive); }
    // The kind folder with a trailing "/": LOCAL + "/artifacts/", LOCAL + "/collections/", ...
    std::string kindFolderPath(TagKind kind) const;

    // A path below ROOT written relative to it ("local/artifacts/Name"); other paths unchanged.
    std::string relativeToRoot(const std::string& path) const;

private:
    explicit Globals(const std::string& rootPrefix);

    std::vector<std::string> archivePaths_; // by archive, in the order of kArchives
    std::string local_;
    std::string tags_;
    std::string root_;
    std::string rootPrefix_; // what every path below ROOT starts with, its "/" included
};

// One archive in "tags": its file name there and the Globals accessor of its path.
struct ArchiveRow {
    Archive archive;
    const char* fileName;
    const std::string& (Globals::*path)() const;
};

// The archives table, in the order in which the catalogue reads them, the install's shape names those
// missing and the demo writes them.
inline constexpr auto kArchives = std::to_array<ArchiveRow>({
    {Archive::SmallInstall, "small install", &Globals::SMALL_INSTALL_PATH},
    {Archive::LargeInstall, "large install", &Globals::LARGE_INSTALL_PATH},
    {Archive::InternationalSmallInstall, "international small install",
     &Globals::INTERNATIONAL_SMALL_INSTALL_PATH},
});

namespace archive_table {

// Row i is the row of the archive whose index is i (archivePath looks paths up so), and every kind's archive
// has its row.
constexpr bool rowsInArchiveOrder() {
    for (std::size_t i = 0; i < kArchives.size(); ++i) {
        if (archiveIndex(kArchives[i].archive) != i) {
            return false;
        }
    }
    for (const TagKindRow& kind : kTagKinds) {
        if (archiveIndex(kind.archive) >= kArchives.size()) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInArchiveOrder());

} // namespace archive_table

} // namespace ae
