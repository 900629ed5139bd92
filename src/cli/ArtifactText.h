#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/ShownArtifact.h"
#include "catalogue/TagEntry.h"
#include "cli/EntryText.h"
#include "install/Globals.h"

#include <string>

namespace ae {

// One artifact as `show --json` and `export` write it: row, tagId, name, source, path, then the fields as the
// editor window shows them.
OrderedJson artifactJson(const HeaderArray& headerArray, const ShownArtifact& shown, const Globals& globals);

// The same for a person, a few lines a section.
std::string artifactText(const HeaderArray& headerArray, const ShownArtifact& shown, const Globals& globals);

} // namespace ae
