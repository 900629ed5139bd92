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

// The archive of the install that the name `path` stands for, or an empty text. A link at `path` is not the
// archive it leads to (writing or removing `path` replaces the link), but a name reached through a linked
// folder ("local/artifacts" a link to "tags") can be one. Archives are only ever read, so whatever writes
// or removes a file asks this first.
std::string archiveAt(const std::string& path, const Globals& globals);

// Fails, naming the archive, when replacing the file `path` would replace one.
Status refuseArchive(const std::string& path, const Globals& globals);

} // namespace ae
