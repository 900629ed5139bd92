#pragma once

#include "cli/ToolCommands.h"

#include <optional>
#include <string>

namespace ae {

// refs: the artifacts that refer to a tag, one line a reference (`#ROW TAGID NAME  FIELD`) or, with `json`,
// one object each. TAG is picked by the matching rule among the tags of `kind`, or without it among the kinds
// that references name; a TAG that fits tags of several kinds is refused, listing them.
struct RefsOptions {
    std::string tag;
    std::optional<std::string> kind; // a kind's argument, checked when it was parsed
    bool json = false;
};
int runRefs(const Globals& globals, const RefsOptions& options, const ToolStreams& streams);

} // namespace ae
