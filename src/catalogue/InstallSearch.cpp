/*
 * Chooses the install for a command-line run by testing candidate folders with InstallShape and
 * stopping at the first that passes. A given root is the sole candidate: when it fails, the result
 * is an error and no other folder is tried in its place. Without one, the walk up from the current
 * folder comes first and the program's folder second. The list of folders walked is kept, so that
 * the final message can tell what was looked at.
 */
#include "InstallSearch.h"

#include "catalogue/InstallShape.h"
#include "install/InstallLocation.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace ae {

namespace {

// `folder` and each folder above it up to the top of its file system, nearest first, without "." and ".."
// parts: "/a/b", "/a", "/".
std::vector<std::string> folderAndThoseAbove(const std::string& folder) {
    std::vector<std::string> folders;
    std::filesystem::path path = utf8Path(folder).lexically_normal();
    // A trailing slash leaves an empty file name, which would make the walk start with the same
    // folder twice. "/" has no file name either, but no relative part, so it stays as it is.
    if (!path.has_filename() && path.has_relative_path()) {
        path = path.parent_path(); // "/a/b/" is "/a/b"
    }
    for (;;) {
        folders.push_back(utf8Text(path));
        std::filesystem::path parent = path.parent_path();
        // The parent of "/" is "/" itself, and that of a relative "a" is empty; either one ends
        // the walk.
        if (parent.empty() || parent == path) {
            return folders;
        }
        path = std::move(parent);
    }
}

bool isInstall(const std::string& root) {
    return InstallShape::of(Globals::fromInstallRoot(root)).isInstall();
}

Result<Globals> installAtGivenRoot(const std::string& root, const std::string& currentFolder) {
    if (Status folder = requireFolder(root); !folder) {
        return folder.error();
    }
    Globals globals = Globals::fromInstallRoot(root);
    if (InstallShape::of(globals).isInstall()) {
        return globals;
    }
    // A folder of an install, such as its "local" or a kind folder, is taken for the install more often than
    // any other: name the install that holds it.
    const bool relative = utf8Path(root).is_relative();
    // A relative root with no current folder has no known folders above it, so it gets just the
    // general message below.
    if (!relative || !currentFolder.empty()) {
        const std::string absolute = relative ? utf8Text(utf8Path(currentFolder) / utf8Path(root)) : root;
        const std::vector<std::string> folders = folderAndThoseAbove(absolute);
        // Starts at the second folder because the first is the root itself, which has just failed
        // the test. With --root local run from "/games/x", the list is "/games/x/local",
        // "/games/x", "/games", "/", and the second is tested first.
        const auto holder = std::find_if(folders.begin() + 1, folders.end(), isInstall);
        if (holder != folders.end()) {
            const std::string install = displayPath(*holder);
            return Error{displayPath(globals.ROOT()) + " is not an install but a folder inside the install " +
                         install + "; give --root " + install};
        }
    }
    return requireInstall(globals).error();
}

// Where a tool run without --root looked, and what it looks for.
Error noInstallFound(const std::string& currentFolder, const std::string& programFolder,
                     const std::vector<std::string>& above) {
    std::string looked;
    if (!currentFolder.empty()) {
        looked = "neither " + displayPath(currentFolder) + " nor a folder above it is an install";
    }
    if (!programFolder.empty()) {
        const std::string parent = utf8Text(utf8Path(parentFolder(programFolder)).lexically_normal());
        // The walk up may have covered this folder already, and then the message does not name it
        // twice.
        if (std::find(above.begin(), above.end(), parent) == above.end()) {
            const std::string named = displayPath(parent) + ", the parent of the program's folder";
            looked += looked.empty() ? named + ", is not an install" : ", nor is " + named;
        }
    }
    if (looked.empty()) {
        looked = "the current folder and the program's folder cannot be told";
    }
    return Error{"no install found: " + looked + "; an install holds " + whatAnInstallHolds() +
                 "; give the install with --root DIR"};
}

} // namespace

Result<Globals> toolInstall(const std::optional<std::string>& givenRoot, const std::string& currentFolder,
                            const std::string& programFolder) {
    if (givenRoot) {
        return installAtGivenRoot(*givenRoot, currentFolder);
    }
    const std::vector<std::string> above =
        currentFolder.empty() ? std::vector<std::string>() : folderAndThoseAbove(currentFolder);
    // The list runs from the nearest folder up, so of two nested installs the inner one is taken.
    if (const auto nearest = std::find_if(above.begin(), above.end(), isInstall); nearest != above.end()) {
        return Globals::fromInstallRoot(*nearest);
    }
    if (!programFolder.empty()) {
        Globals beside = Globals::fromBundlePath(programFolder);
        if (InstallShape::of(beside).isInstall()) {
            return beside;
        }
    }
    return noInstallFound(currentFolder, programFolder, above);
}

} // namespace ae
