#pragma once

#include <iosfwd>

namespace ae {

// The command line of artifact-tool. Returns the exit status: 0 on success, 1 when the command failed (the
// last line on `err` then says what and where), 2 for a usage error.
int runArtifactTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace ae
