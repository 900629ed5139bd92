/*
 * Decides whether a folder is an install by looking up names in folder listings, and words the
 * messages that say what one needs. `InstallShape::of` does the reading; the other functions build
 * on its answer. It reads the disk anew at each call and keeps nothing.
 */
#include "InstallShape.h"

#include "platform/FileSystem.h"
#include "platform/FolderListing.h"

namespace ae {

namespace {

// The archives' file names, each in quotes, as a list: "a", "b" and "c".
std::string quotedArchiveNames() {
    std::string names;
    for (std::size_t i = 0; i < kArchives.size(); ++i) {
        // Three names get "", ", " and " and " before them in turn.
        names += (i == 0 ? "" : i + 1 == kArchives.size() ? " and " : ", ");
        names += std::string("\"") + kArchives[i].fileName + "\"";
    }
    return names;
}

} // namespace

InstallShape InstallShape::of(const Globals& globals) {
    InstallShape shape;
    const FolderListing root = listFolder(globals.ROOT());
    // "tags" is sought in the root's listing before it is opened, so its exact spelling counts
    // even on a file system that ignores case. A folder that cannot be listed counts as empty
    // here, since `problem` is not looked at.
    const FolderListing tags = root.contains("tags") ? listFolder(globals.TAGS()) : FolderListing{};
    for (const ArchiveRow& archive : kArchives) {
        if (!tags.contains(archive.fileName)) {
            shape.missingArchives.emplace_back(archive.fileName);
        }
    }
    shape.hasLocalArtifacts =
        root.contains("local") &&
        listFolder(globals.LOCAL()).contains(std::string(kindFolderName(TagKind::Arti)));
    return shape;
}

std::string whatAnInstallHolds() {
    return "a folder \"tags\" with one of the archives " + quotedArchiveNames() +
           ", or a folder \"local\" with a folder \"" + std::string(kindFolderName(TagKind::Arti)) + "\"";
}

Status requireInstall(const Globals& globals) {
    if (InstallShape::of(globals).isInstall()) {
        return {};
    }
    return Error{displayPath(globals.ROOT()) +
                 " is not an install: it holds neither a folder \"tags\" with one of the archives " +
                 quotedArchiveNames() + ", nor a folder \"local\" with a folder \"" +
                 std::string(kindFolderName(TagKind::Arti)) + "\""};
}

std::optional<Globals> installBesideOrRecent(const std::string& programFolder,
                                             const std::vector<std::string>& recentRoots) {
    Globals beside = Globals::fromBundlePath(programFolder);
    if (InstallShape::of(beside).isInstall()) {
        return beside;
    }
    // Roots are tested in the order given, and one that has since been moved or emptied is passed
    // over.
    for (const std::string& root : recentRoots) {
        Globals recent = Globals::fromInstallRoot(root);
        if (InstallShape::of(recent).isInstall()) {
            return recent;
        }
    }
    return std::nullopt;
}

} // namespace ae
