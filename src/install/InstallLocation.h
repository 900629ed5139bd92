#pragma once

#include "codec/Result.h"

#include <string>

namespace ae {

// The folder that holds the running program: it stands where the application bundle stands in the game's
// folder, so its parent is the InstallRoot. Empty when the system cannot tell.
std::string runningProgramFolder();

// Fails with "FOLDER: no such folder", "FOLDER: not a folder" or the system's words when `folder` cannot be
// looked at: the first check of an install folder named on the command line, before anything is read.
Status requireFolder(const std::string& folder);

} // namespace ae
