#include "TerminationSignals.h"

namespace ae {

// A program with windows gets no console control events, and the session's end reaches it through the
// toolkit: nothing to catch here.
TerminationSignals::TerminationSignals() = default;

TerminationSignals::~TerminationSignals() = default;

std::string TerminationSignals::takeArrived() {
    return {};
}

void TerminationSignals::release() {}

} // namespace ae
