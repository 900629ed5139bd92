#pragma once

#include "platform/SystemHandle.h"

#include <string>

namespace ae {

// The signals by which the system asks a program to end (SIGTERM, and SIGHUP when its terminal or session
// goes), caught for as long as this object lives, so that the program can keep what the user has not saved
// before it ends, in its own time rather than inside a signal handler. The handler does the one thing that is
// safe there: it writes a byte to a pipe, whose reading end the program watches with its event loop. One at a
// time in a program.
//
// Windows sends no such signals to a program with windows: there the object catches nothing, and its handle
// is SystemHandle::kNone.
class TerminationSignals {
public:
    TerminationSignals();
    // Gives the signals the handling that they had before.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Turns readable when a signal has arrived: a descriptor to watch; kNone where none can arrive.
    SystemHandle::Value readableHandle() const { return pipeRead_.value(); }

    // The name of the first signal that arrived since the last call ("SIGTERM"), taking everything that the
    // handle holds; empty when none did.
    std::string takeArrived();

    // Gives the signals the handling that they had before: a second request to end, while the program is
    // ending, then ends it at once.
    void release();

private:
    SystemHandle pipeRead_;
    SystemHandle pipeWrite_;
    bool caught_ = false;
};

} // namespace ae
