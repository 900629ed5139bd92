#pragma once

#include "catalogue/TagEntry.h"
#include "codec/Result.h"
#include "install/Globals.h"

#include <string>

namespace ae {

// Makes the folders "local" and "local/artifacts" where they are missing, so that a first save can land.
Status ensureArtifactFolder(const Globals& globals);

// The file that saving an artifact writes, never one that holds another artifact. An artifact read from a
// loose file goes back to that file (a link is followed to the file it names). An archive artifact goes to
// "local/artifacts/" and its safe file name; when something stands there that is not this artifact's own
// loose file (a regular file of at least 44 bytes with its TagId), the name gets the TagId in parentheses,
// then " 2", " 3" ... until it is free.
Result<std::string> chooseSaveTarget(const HeaderArray& headerArray, const std::string& nameText,
                                     const Globals& globals);

} // namespace ae
