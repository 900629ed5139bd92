#pragma once

#include "cli/ToolCommands.h"

#include <optional>
#include <string>

namespace ae {

// export: every artifact as the JSON that `show --json` gives, in row order, to standard output or, written
// safely, to a file.
int runExport(const Globals& globals, const std::optional<std::string>& output, const ToolStreams& streams);

// import: objects in that form, matched to artifacts by "tagId", checked as `set` checks before anything is
// written; the changed ones are then saved one by one.
int runImport(const Globals& globals, const std::string& file, bool dryRun, const ToolStreams& streams);

} // namespace ae
