#pragma once

#include "cli/ToolCommands.h"

#include <string>

namespace ae {

// diff: how a loose file that overrides an archive artifact differs from the archive copy.
int runDiff(const Globals& globals, const std::string& artifact, const ToolStreams& streams);

// revert: removes a loose artifact's file after saying what will happen; asks on a terminal, else needs
// --yes.
int runRevert(const Globals& globals, const std::string& artifact, bool yes, bool askOnTerminal,
              std::istream& answers, const ToolStreams& streams);

// check: what would trouble the game or the editor. Exit status 1 when anything was found.
int runCheck(const Globals& globals, const ToolStreams& streams);

} // namespace ae
