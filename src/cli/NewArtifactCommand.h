#pragma once

#include "cli/ToolCommands.h"

#include <optional>
#include <string>

namespace ae {

// new: writes a new loose artifact made from the artifact `from` (its bytes as they are on the disk), named
// `name` (UTF-8), with `tagId` or a fresh TagId; prints the file written and the TagId.
struct NewOptions {
    std::string from;
    std::string name;
    std::optional<std::string> tagId;
};
int runNew(const Globals& globals, const NewOptions& options, const ToolStreams& streams);

} // namespace ae
