#pragma once

#include "cli/ToolCommands.h"

#include <string>

namespace ae {

// diff: how a loose file that overrides an archive artifact differs from the archive copy; with `json`, as
// one JSON object.
int runDiff(const Globals& globals, const std::string& artifact, bool json, const ToolStreams& streams);

// revert: removes a loose artifact's file after saying what will happen; asks on a terminal, else needs
// --yes. The artifact is named by its row, its TagId or its whole name as written, never by a guess.
int runRevert(const Globals& globals, const std::string& artifact, bool yes, bool askOnTerminal,
              std::istream& answers, const ToolStreams& streams);

// check: what would trouble the game or the editor, one line each or, with `json`, one object each. Exit
// status 1 when anything was found.
int runCheck(const Globals& globals, bool json, const ToolStreams& streams);

} // namespace ae
