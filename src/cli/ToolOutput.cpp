#include "ToolOutput.h"

#include "platform/StandardOutput.h"

#include <ostream>

namespace ae {

namespace {

// The program's own standard output knows the system's words for what failed; a stream of the tests' own
// only that it failed.
StandardOutput* standardOutputOf(std::ostream& out) {
    return dynamic_cast<StandardOutput*>(out.rdbuf());
}

Error failureOf(std::ostream& out) {
    if (const StandardOutput* standard = standardOutputOf(out); standard != nullptr && standard->failure()) {
        return *standard->failure();
    }
    return Error{"standard output: the output could not be written"};
}

} // namespace

std::optional<Error> outputFailure(std::ostream& out) {
    if (out) {
        return std::nullopt;
    }
    return failureOf(out);
}

Status finishOutput(std::ostream& out) {
    out.flush();
    if (StandardOutput* standard = standardOutputOf(out)) {
        if (Status closed = standard->close(); !closed) {
            return closed;
        }
    }
    if (!out) {
        return failureOf(out);
    }
    return {};
}

} // namespace ae
