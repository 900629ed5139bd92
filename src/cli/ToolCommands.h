#pragma once

#include "artifact/InstallLock.h"
#include "catalogue/Tags.h"
#include "install/Globals.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// Takes the install's lock for a command that writes, waiting as long as artifact-tool waits.
Result<InstallLock> lockInstall(const Globals& globals);

// The catalogue of an install, read now; shared, since forms loaded from it keep it for their boxes.
std::shared_ptr<Tags> readCatalogue(const Globals& globals);
// For tests that act as another program right after the tool read the install: called after every read of
// readCatalogue, in the tool's process. The tool sets none.
void setCatalogueReadHookForTests(std::function<void(const Tags& read)> hook);

// Writes "artifact-tool: " and the message (its lines joined) as the last line on standard error.
int failWith(const ToolStreams& streams, const std::string& message, int status = kExitFailure);

// The kind that a `--kind` argument names, in any case: a kind's argument in the kinds table ("string-list").
std::optional<TagKind> kindFromArgument(std::string_view argument);
// Every kind's argument, for help texts: "{artifact,collection,monster,projectile,string-list}".
std::string kindArguments();

// list: the artifacts as the editor's list shows them, or with a kind, that kind's entries as the reference
// boxes list them.
int runList(const Globals& globals, bool json, std::optional<TagKind> kind, const ToolStreams& streams);
// show: the fields as the editor window shows them, or with `bytes`, the 232 bytes that a save without an
// edit writes, row by row of the layout tables.
int runShow(const Globals& globals, const std::string& artifact, bool json, bool bytes,
            const ToolStreams& streams);
int runSet(const Globals& globals, const std::string& artifact, const std::vector<std::string>& edits,
           const ToolStreams& streams);
int runMakeDemo(const std::string& dir, const ToolStreams& streams);

} // namespace ae
