#include "InstallShape.h"

#include "platform/FolderListing.h"

#include <array>

namespace ae {

namespace {

constexpr std::array<const char*, 3> kArchiveNames = {"small install", "large install",
                                                      "international small install"};

} // namespace

InstallShape InstallShape::of(const Globals& globals) {
    InstallShape shape;
    const FolderListing root = listFolder(globals.ROOT());
    const FolderListing tags = root.contains("tags") ? listFolder(globals.TAGS()) : FolderListing{};
    for (const char* archive : kArchiveNames) {
        if (!tags.contains(archive)) {
            shape.missingArchives.emplace_back(archive);
        }
    }
    shape.hasLocalArtifacts = root.contains("local") && listFolder(globals.LOCAL()).contains("artifacts");
    return shape;
}

Status requireInstall(const Globals& globals) {
    if (InstallShape::of(globals).isInstall()) {
        return {};
    }
    return Error{globals.ROOT() +
                 " is not an install: it holds neither a folder \"tags\" with one of the archives \"small "
                 "install\", \"large install\" and \"international small install\", nor a folder \"local\" "
                 "with a folder \"artifacts\""};
}

std::optional<Globals> installBesideOrRecent(const std::string& programFolder,
                                             const std::vector<std::string>& recentRoots) {
    Globals beside = Globals::fromBundlePath(programFolder);
    if (InstallShape::of(beside).isInstall()) {
        return beside;
    }
    for (const std::string& root : recentRoots) {
        Globals recent = Globals::fromInstallRoot(root);
        if (InstallShape::of(recent).isInstall()) {
            return recent;
        }
    }
    return std::nullopt;
}

} // namespace ae
