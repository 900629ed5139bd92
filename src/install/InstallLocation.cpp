#include "InstallLocation.h"

#include <filesystem>
#include <system_error>

namespace ae {

std::string runningProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return program.parent_path().string();
}

Globals locateInstall(const std::optional<std::string>& givenRoot) {
    if (givenRoot) {
        return Globals::fromInstallRoot(*givenRoot);
    }
    return Globals::fromBundlePath(runningProgramFolder());
}

} // namespace ae
