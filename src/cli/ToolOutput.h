#pragma once

#include "codec/Result.h"

#include <iosfwd>
#include <optional>

namespace ae {

// Why `out` takes no more of a command's output: "standard output: No space left on device"; none while it
// takes what is written. A command that prints as it goes asks this to stop where its output stops.
std::optional<Error> outputFailure(std::ostream& out);

// Writes out what `out` still buffers and, for the program's standard output, closes it: fails with the
// first write that failed, or with a failure that only the close reports.
Status finishOutput(std::ostream& out);

} // namespace ae
