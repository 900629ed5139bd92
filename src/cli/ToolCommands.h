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
    // Where a question's answer is read (revert asks), and whether a person types it there.
    std::istream* in = nullptr;
    bool inIsTerminal = false;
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
struct ListOptions {
    bool json = false;
    std::optional<std::string> kind;  // a kind's argument, checked when it was parsed
    std::optional<std::string> where; // a query: only the rows that it selects
    // Fields whose values each artifact's line (or object) gains, by their names as `set` takes them,
    // checked when they were parsed; not with a kind.
    std::vector<std::string> columns;
};
int runList(const Globals& globals, const ListOptions& options, const ToolStreams& streams);

// show: the fields as the editor window shows them, or with `bytes`, the 232 bytes that a save without an
// edit writes, row by row of the layout tables.
struct ShowOptions {
    std::string artifact;
    bool json = false;
    bool bytes = false;
};
int runShow(const Globals& globals, const ShowOptions& options, const ToolStreams& streams);

// set: FIELD=VALUE edits of one artifact, saved as the window's Save does.
struct SetOptions {
    std::string artifact;
    std::vector<std::string> edits;
};
int runSet(const Globals& globals, const SetOptions& options, const ToolStreams& streams);

// make-demo: the demo install, into a new or empty folder.
struct MakeDemoOptions {
    std::string dir;
};
int runMakeDemo(const MakeDemoOptions& options, const ToolStreams& streams);

} // namespace ae
