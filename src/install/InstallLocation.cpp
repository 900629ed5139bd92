#include "InstallLocation.h"

#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace ae {

std::string runningProgramFolder() {
    const std::string program = runningProgramPath();
    return program.empty() ? std::string() : parentFolder(program);
}

Globals locateInstall(const std::optional<std::string>& givenRoot) {
    if (givenRoot) {
        return Globals::fromInstallRoot(*givenRoot);
    }
    return Globals::fromBundlePath(runningProgramFolder());
}

} // namespace ae
