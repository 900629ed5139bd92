#pragma once

#include "cli/ToolCommands.h"

#include <optional>
#include <string>

namespace ae {

// export: every artifact (or those that a query selects) as the JSON that `show --json` gives, in row order,
// to standard output or, written safely, to a file.
struct ExportOptions {
    std::optional<std::string> output;
    std::optional<std::string> where; // a query: only the artifacts that it selects
};
int runExport(const Globals& globals, const ExportOptions& options, const ToolStreams& streams);

// import: objects in that form, matched to artifacts by "tagId", checked as `set` checks before anything is
// written; the changed ones are then saved one by one.
struct ImportOptions {
    std::string file;
    bool dryRun = false;
};
int runImport(const Globals& globals, const ImportOptions& options, const ToolStreams& streams);

} // namespace ae
