#include "cli/ArtifactTool.h"
#include "cli/MemoryReserve.h"
#include "cli/ToolCommands.h"
#include "install/Log.h"
#include "platform/Process.h"
#include "platform/StandardOutput.h"

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

namespace {

// The last resort for an exception that leaves a function that may not throw. runArtifactTool catches what
// its commands throw, but nlohmann's destructor allocates as it frees, and an allocation that fails there
// would otherwise abort without a word. Ends at once with a message and status 1; the lines already said
// about files written were flushed when they were written. Allocates nothing.
[[noreturn]] void endWithMessage() {
    const char* message = "artifact-tool: failed on an error that nothing could handle\n";
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            message = "artifact-tool: out of memory\n";
        } catch (...) {
        }
    }
    ae::writeToStandardErrorNow(message);
    std::_Exit(ae::kExitFailure);
}

} // namespace

int main(int argc, char** argv) {
    ae::Log::setProgramName("artifact-tool");
    ae::prepareProcess();
    // So that a command that runs out of memory can still free what it holds and say so.
    ae::MemoryReserve::hold(std::size_t{4} << 20);
    std::set_terminate(endWithMessage);
    // Written by the tool's own buffer rather than std::cout, which does not say why a write failed.
    ae::StandardOutput standardOutput;
    std::ostream out(&standardOutput);
    return ae::runArtifactTool(argc, argv, out, std::cerr);
}
