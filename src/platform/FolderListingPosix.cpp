#include "FolderListing.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ae {

namespace {

// Why `path` could not be opened as a folder (`error` being the reason the system gave), in the same words
// whatever the cause: empty when nothing is there, so that a missing folder lists as empty.
TextTemplate whyNotListed(const std::string& path, int error) {
    std::error_code statusError;
    const fs::file_status status = fs::status(path, statusError);
    if (status.type() == fs::file_type::not_found) {
        return {};
    }
    if (statusError) {
        return FolderListing::notExamined(statusError.message());
    }
    if (status.type() != fs::file_type::directory) {
        return FolderListing::notAFolder();
    }
    return FolderListing::notListed(std::error_code(error, std::generic_category()).message());
}

// Whether the name is a symbolic link: the listing's own type, or, on a file system whose listing gives none,
// a look at the name itself.
bool isLink(DIR* folder, const dirent& item) {
    if (item.d_type != DT_UNKNOWN) {
        return item.d_type == DT_LNK;
    }
    struct stat status {};
    return ::fstatat(::dirfd(folder), item.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(status.st_mode);
}

} // namespace

FolderListing listFolder(const std::string& path, ListingOrder order) {
    FolderListing listing;
    // The folder is read with the system's own calls: a catalogue lists folders of up to many thousands of
    // loose files, and std::filesystem builds and parses a path object for every name.
    DIR* folder = ::opendir(path.c_str());
    if (folder == nullptr) {
        const int error = errno;
        listing.fail(whyNotListed(path, error));
        listing.missing = listing.problem.empty();
        return listing;
    }
    for (;;) {
        errno = 0;
        const dirent* item = ::readdir(folder);
        if (item == nullptr) {
            break;
        }
        const std::string_view name = item->d_name;
        if (name != "." && name != "..") {
            listing.items.push_back(
                {std::string(name), static_cast<std::uint64_t>(item->d_ino), isLink(folder, *item)});
        }
    }
    const int error = errno;
    ::closedir(folder);
    if (error != 0) {
        listing.fail(FolderListing::notListed(std::error_code(error, std::generic_category()).message()));
        return listing;
    }
    if (order == ListingOrder::ByName) {
        // char_traits<char> compares bytes as unsigned.
        std::sort(listing.items.begin(), listing.items.end(),
                  [](const FolderItem& a, const FolderItem& b) { return a.name < b.name; });
    }
    return listing;
}

bool canListFolder(const std::string& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    ::close(folder);
    return true;
}

} // namespace ae
