/*
 * The parts of path and file type handling that need no system call of their own: wording for what
 * is not a regular file, and paths taken apart through std::filesystem. Text goes in by utf8Path
 * and comes out by utf8Text, so it stays UTF-8 throughout. Only displayPath looks at entries on
 * disk, through lookAt.
 */
#include "FileSystem.h"

#include <filesystem>

namespace ae {

std::string describeNonRegularFile(FileType type) {
    return nonRegularFile(type).message;
}

Error nonRegularFile(FileType type) {
    switch (type) {
    case FileType::Regular:
        return {};
    case FileType::Folder:
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "a folder, not a file"));
    case FileType::NamedPipe:
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "a named pipe, not a file"));
    case FileType::Socket:
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "a socket, not a file"));
    case FileType::Device:
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "a device, not a file"));
    case FileType::Link:
    // Without a default label, a compiler can warn when a new FileType has no case here.
    case FileType::Other:
        break;
    }
    return Error::of(AE_TRANSLATE_NOOP("ae::Error", "not a regular file"));
}

std::string parentFolder(const std::string& path) {
    std::string name = path;
    // Stops at one character so that "/" stays a root and does not become empty.
    while (name.size() > 1 && (name.back() == '/' || name.back() == '\\')) {
        name.pop_back(); // "local/" is held by the folder that holds "local"
    }
    const std::filesystem::path parsed = utf8Path(name);
    return parsed.has_parent_path() ? utf8Text(parsed.parent_path()) : std::string(".");
}

// The error_code overload reports failure without throwing; it becomes the empty text.
std::string currentFolder() {
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::current_path(failed);
    return failed ? std::string() : utf8Text(folder);
}

// Builds the shown path part by part: for "a/./b/../c" it holds "a", skips ".", holds "a/b", drops
// back to "a" if "a/b" is a folder, and ends as "a/c".
std::string displayPath(const std::string& path) {
    const std::filesystem::path given = utf8Path(path);
    std::filesystem::path shown = given.root_path();
    for (const std::filesystem::path& part : given.relative_path()) {
        if (part.empty() || part == ".") {
            continue; // a trailing separator, or the folder itself
        }
        // A ".." stays when there is no name before it to cancel: "../.." keeps both parts.
        if (part == ".." && shown.has_relative_path() && shown.filename() != "..") {
            const PathLook look = lookAt(utf8Text(shown), Links::DoNotFollow);
            if (look.found() && look.type == FileType::Folder) {
                shown = shown.parent_path();
                continue;
            }
        }
        shown /= part;
    }
    // Every part cancelled out, as in "a/.." where "a" is a folder.
    if (shown.empty()) {
        return ".";
    }
    return utf8Text(shown.make_preferred());
}

} // namespace ae
