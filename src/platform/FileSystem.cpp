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
    // Through char8_t, so that Windows reads the name as UTF-8 and not in its local code page.
    const std::filesystem::path parsed(std::u8string(name.begin(), name.end()));
    if (!parsed.has_parent_path()) {
        return ".";
    }
    const std::u8string parent = parsed.parent_path().u8string();
    return std::string(parent.begin(), parent.end());
}

} // namespace ae
