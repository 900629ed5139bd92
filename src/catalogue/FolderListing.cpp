/*
 * Lists one folder into a bytewise sorted vector, which the binary search in `contains` depends
 * on. A missing folder gives an empty listing without a problem; anything else that stops the read
 * gives no names and the reason.
 */
#include "FolderListing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace ae {

bool FolderListing::contains(const std::string& name) const {
    return std::binary_search(names.begin(), names.end(), name);
}

FolderListing listFolder(const std::string& path) {
    FolderListing listing;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Tested before `error`, since status() may set the error code for a missing path too.
    if (status.type() == fs::file_type::not_found) {
        return listing;
    }
    if (error) {
        listing.problem = "cannot be examined: " + error.message();
        return listing;
    }
    if (status.type() != fs::file_type::directory) {
        listing.problem = "a file, not a folder";
        return listing;
    }
    fs::directory_iterator it(path, error);
    const fs::directory_iterator end;
    while (!error && it != end) {
        listing.names.push_back(it->path().filename().string());
        it.increment(error);
    }
    // Names read before the failure are dropped, so a partial list never passes for a whole one.
    if (error) {
        listing.names.clear();
        listing.problem = "cannot be listed: " + error.message();
        return listing;
    }
    std::sort(listing.names.begin(), listing.names.end()); // char_traits<char> compares bytes as unsigned
    return listing;
}

} // namespace ae
