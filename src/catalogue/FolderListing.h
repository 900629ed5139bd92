#pragma once

#include <string>
#include <vector>

namespace ae {

// The names directly inside a folder, files and folders alike, sorted bytewise so that nothing depends on the
// order the file system keeps.
struct FolderListing {
    std::vector<std::string> names;
    // Why the folder could not be listed ("a file, not a folder", ...); empty when it was listed or is
    // missing.
    std::string problem;

    bool contains(const std::string& name) const;
};

// A folder that does not exist lists as empty, without a problem.
FolderListing listFolder(const std::string& path);

} // namespace ae
