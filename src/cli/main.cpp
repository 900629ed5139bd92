#include "cli/ArtifactTool.h"
#include "install/Log.h"
#include "install/ProcessSetup.h"

#include <iostream>

int main(int argc, char** argv) {
    ae::Log::setProgramName("artifact-tool");
    ae::keepRunningPastFileSizeLimits();
    return ae::runArtifactTool(argc, argv, std::cout, std::cerr);
}
