#pragma once

#include "install/Globals.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ae {

// One thing that would trouble the game or the editor, as `check` reports it.
struct CheckFinding {
    // What kind of trouble: "missingArchive", "catalogue" (a file that the catalogue skipped or found
    // damaged), "leftoverTemporary", "shadowedLooseFile", "unloadable", "unknownReference", "sharedTagId".
    std::string type;
    std::optional<std::string> path; // the file it is about, relative to the InstallRoot, UTF-8
    std::optional<std::size_t> row;  // the artifact it is about
    std::string message;             // the line of `check`, UTF-8, control bytes as \xNN
};

// Everything that `check` reports of the install, in the order it prints it.
std::vector<CheckFinding> checkInstall(const Globals& globals);

} // namespace ae
