#pragma once

#include "catalogue/Tags.h"
#include "install/Globals.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace ae {

// Exit statuses of artifact-tool.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1; // the last line on standard error says what failed and where
inline constexpr int kExitUsage = 2;

struct ToolStreams {
    std::ostream& out;
    std::ostream& err;
};

// The catalogue of an install, read now; shared, since forms loaded from it keep it for their boxes.
std::shared_ptr<Tags> readCatalogue(const Globals& globals);

// Writes "artifact-tool: " and the message (its lines joined) as the last line on standard error.
int failWith(const ToolStreams& streams, const std::string& message, int status = kExitFailure);

int runList(const Globals& globals, bool json, const ToolStreams& streams);
int runShow(const Globals& globals, const std::string& artifact, bool json, const ToolStreams& streams);
int runSet(const Globals& globals, const std::string& artifact, const std::vector<std::string>& edits,
           const ToolStreams& streams);
int runMakeDemo(const std::string& dir, const ToolStreams& streams);

} // namespace ae
