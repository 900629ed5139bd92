#include "FileSystem.h"

#include <filesystem>

namespace ae {

std::string describeNonRegularFile(FileType type) {
    switch (type) {
    case FileType::Regular:
        return {};
    case FileType::Folder:
        return "a folder, not a file";
    case FileType::NamedPipe:
        return "a named pipe, not a file";
    case FileType::Socket:
        return "a socket, not a file";
    case FileType::Device:
        return "a device, not a file";
    case FileType::Link:
    case FileType::Other:
        break;
    }
    return "not a regular file";
}

std::string parentFolder(const std::string& path) {
    std::string name = path;
    while (name.size() > 1 && (name.back() == '/' || name.back() == '\\')) {
        name.pop_back(); // "local/" is held by the folder that holds "local"
    }
    const std::filesystem::path parsed = utf8Path(name);
    return parsed.has_parent_path() ? utf8Text(parsed.parent_path()) : std::string(".");
}

} // namespace ae
