#pragma once

#include "install/TagKind.h"

#include <cstdint>
#include <string>

namespace ae {

// Where the game's data lies and where the five header tables sit inside the archives. Every path follows
// from one starting folder by plain concatenation; nothing here looks at the disk.
class Globals {
public:
    // The paths of an editor whose program folder is `bundlePath`: the install is its parent folder, and
    // every path keeps the ".." (bundlePath + "/../tags/small install").
    static Globals fromBundlePath(std::string bundlePath);

    // The same paths for an InstallRoot given directly (root + "/tags/small install"), which does not need
    // the program folder to exist.
    static Globals fromInstallRoot(std::string installRoot);

    static constexpr std::uint32_t kHeaderBlockSize = 64;

    std::uint32_t ARTI_HEADER_START() const { return headerStart(TagKind::Arti); }
    std::uint32_t ARTI_HEADER_LENGTH() const { return headerLength(TagKind::Arti); }
    std::uint32_t MONS_HEADER_START() const { return headerStart(TagKind::Mons); }
    std::uint32_t MONS_HEADER_LENGTH() const { return headerLength(TagKind::Mons); }
    std::uint32_t PROJ_HEADER_START() const { return headerStart(TagKind::Proj); }
    std::uint32_t PROJ_HEADER_LENGTH() const { return headerLength(TagKind::Proj); }
    std::uint32_t COLL_HEADER_START() const { return headerStart(TagKind::Coll); }
    std::uint32_t COLL_HEADER_LENGTH() const { return headerLength(TagKind::Coll); }
    std::uint32_t STLI_HEADER_START() const { return headerStart(TagKind::Stli); }
    std::uint32_t STLI_HEADER_LENGTH() const { return headerLength(TagKind::Stli); }

    const std::string& SMALL_INSTALL_PATH() const { return smallInstallPath_; }
    const std::string& LARGE_INSTALL_PATH() const { return largeInstallPath_; }
    const std::string& INTERNATIONAL_SMALL_INSTALL_PATH() const { return internationalSmallInstallPath_; }
    const std::string& LOCAL() const { return local_; }
    const std::string& TAGS() const { return tags_; }
    const std::string& ROOT() const { return root_; }

    // The same constants by kind.
    std::uint32_t headerStart(TagKind kind) const;
    std::uint32_t headerLength(TagKind kind) const;
    // The archive that holds the kind's header table.
    const std::string& archivePath(TagKind kind) const;
    // The archive's file name inside TAGS: "small install", ...
    static const char* archiveName(TagKind kind);
    // The kind folder with a trailing "/": LOCAL + "/artifacts/", LOCAL + "/collections/", ...
    std::string kindFolderPath(TagKind kind) const;

    // A path below ROOT written relative to it ("local/artifacts/Name"); other paths unchanged.
    std::string relativeToRoot(const std::string& path) const;

private:
    explicit Globals(const std::string& rootPrefix);

    std::string smallInstallPath_;
    std::string largeInstallPath_;
    std::string internationalSmallInstallPath_;
    std::string local_;
    std::string tags_;
    std::string root_;
    std::string rootPrefix_; // what every path below ROOT starts with, its "/" included
};

} // namespace ae
