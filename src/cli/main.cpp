#include "cli/ArtifactTool.h"
#include "install/Log.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    ae::Log::setProgramName("artifact-tool");
    // A write past a file-size limit then fails with an error that the save reports, instead of ending the
    // program.
    std::signal(SIGXFSZ, SIG_IGN);
    return ae::runArtifactTool(argc, argv, std::cout, std::cerr);
}
