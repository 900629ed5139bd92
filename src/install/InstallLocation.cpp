/*
 * Finds the running program's folder and checks a named folder, turning a failed look into an
 * Error that starts with the path.
 */
#include "InstallLocation.h"

#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace ae {

std::string runningProgramFolder() {
    const std::string program = runningProgramPath();
    return program.empty() ? std::string() : parentFolder(program);
}

Status requireFolder(const std::string& folder) {
    const PathLook look = lookAt(folder, Links::Follow);
    if (look.found() && look.type == FileType::Folder) {
        return {};
    }
    // The look's own reason serves only when the path was neither found nor missing.
    const std::string why = look.found() ? "not a folder" : look.missing() ? "no such folder" : look.reason;
    return Error{folder + ": " + why};
}

} // namespace ae
