#pragma once

#include "codec/Result.h"
#include "install/Globals.h"

#include <optional>
#include <string>
#include <vector>

namespace ae {

// What a folder holds of an install. A folder is an install when its "tags" holds at least one of the three
// archives, or its "local" holds "artifacts": so /usr, whose "local" holds no "artifacts", is not one. Names
// are found as the catalogue finds them, by their exact names in the listing of their folder.
struct InstallShape {
    // The archives' file names ("small install", ...) that "tags" lacks, in the order of kArchives.
    std::vector<std::string> missingArchives;
    bool hasLocalArtifacts = false;

    static InstallShape of(const Globals& globals);

    bool isInstall() const { return missingArchives.size() < kArchives.size() || hasLocalArtifacts; }
};

// What makes a folder an install, for messages: "a folder "tags" with one of the archives "small install",
// ..., or a folder "local" with a folder "artifacts"".
std::string whatAnInstallHolds();

// Fails, naming the folder and what it lacks, when ROOT is not an install.
Status requireInstall(const Globals& globals);

// The install that the editor opens when no folder is given: the parent of `programFolder` when that is an
// install (the editor kept in the game's own folder), or else the first of `recentRoots` (the installs opened
// before, the latest first) that still is one. None when neither is: an editor installed with the system's
// programs, run for the first time.
std::optional<Globals> installBesideOrRecent(const std::string& programFolder,
                                             const std::vector<std::string>& recentRoots);

} // namespace ae
