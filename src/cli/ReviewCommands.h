#pragma once

#include "cli/ToolCommands.h"

#include <optional>
#include <string>

namespace ae {

// diff: how a loose file that overrides an archive artifact differs from the archive copy; with `json`, as
// one JSON object.
struct DiffOptions {
    std::string artifact;
    bool json = false;
};
int runDiff(const Globals& globals, const DiffOptions& options, const ToolStreams& streams);

// revert: removes a loose artifact's file after saying what will happen; asks on a terminal (the streams'
// input, when it is one), else needs --yes. The artifact is named by its row, its TagId or its whole name as
// written, never by a guess.
struct RevertOptions {
    std::string artifact;
    bool yes = false;
};
int runRevert(const Globals& globals, const RevertOptions& options, const ToolStreams& streams);

// check: what would trouble the game or the editor, one line each or, with `json`, one object each; with a
// query, only the problems of the artifacts that it selects. Exit status 1 when anything was found.
struct CheckOptions {
    bool json = false;
    std::optional<std::string> where;
};
int runCheck(const Globals& globals, const CheckOptions& options, const ToolStreams& streams);

} // namespace ae
