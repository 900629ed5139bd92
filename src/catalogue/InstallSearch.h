#pragma once

#include "codec/Result.h"
#include "install/Globals.h"

#include <optional>
#include <string>

namespace ae {

// The install that artifact-tool works on. A `givenRoot` (--root) is the InstallRoot itself; without one, it
// is `currentFolder` or the nearest folder above it that is an install (as git finds its repository), and
// only then the parent of `programFolder` (the tool kept in the game's own folder). A folder used before is
// never guessed. Fails with a message that says what is wrong and where: a --root that is no folder, or no
// install (naming the install that holds it, for the install's "local", say), or no install anywhere that was
// looked at. A relative
// --root is taken from `currentFolder`.
Result<Globals> toolInstall(const std::optional<std::string>& givenRoot, const std::string& currentFolder,
                            const std::string& programFolder);

} // namespace ae
