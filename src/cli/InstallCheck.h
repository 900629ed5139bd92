#pragma once

#include "catalogue/Tags.h"
#include "query/InstallProblems.h"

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

// The install's problem as `check` reports it.
CheckFinding checkFinding(const Tags& tags, const InstallProblem& problem);

} // namespace ae
