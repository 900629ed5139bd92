#pragma once

#include "install/Globals.h"

#include <optional>
#include <string>

namespace ae {

// The folder that holds the running program: it stands where the application bundle stands in the game's
// folder, so its parent is the InstallRoot. Empty when the system cannot tell.
std::string runningProgramFolder();

// The install to work on: a folder given on the command line is the InstallRoot itself; without one, the
// parent of the running program's folder is.
Globals locateInstall(const std::optional<std::string>& givenRoot);

} // namespace ae
