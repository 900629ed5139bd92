/*
 * Finds the temporary files that unfinished saves left behind and removes the old ones. Candidates
 * come either from listing a folder or from paths the caller has seen; both ways test the name
 * first and then look at the file itself in `leftoverAt`. Removal builds its list the same way
 * just before it deletes, and `removeOlder` alone decides by age.
 */
#include "LeftoverTemporaries.h"

#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/SaveTemporaryName.h"

#include <optional>
#include <string_view>

namespace ae {

namespace {

struct Leftover {
    std::string path;
    std::chrono::seconds age;
};

std::chrono::seconds ageOf(const FileIdentity& identity) {
    // The clock's own unit may be coarser than nanoseconds, so the conversion has to be spelled
    // out.
    const auto written =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(identity.modifiedNanoseconds)));
    // Rounds down, not toward zero: a file written half a second in the future has age -1, not 0,
    // and one 60.9 seconds old has age 60.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - written);
}

// The file at `path`, a name of a save's temporary file, when it is a regular file now.
std::optional<Leftover> leftoverAt(std::string path) {
    // The file may have gone since its name was seen; that gives none, not an error.
    if (const PathLook look = lookAt(path, Links::DoNotFollow);
        look.found() && look.type == FileType::Regular) {
        return Leftover{std::move(path), ageOf(look.identity)};
    }
    return std::nullopt;
}

// The regular files of `folder` whose names are those of a save's temporary file, in name order.
std::vector<Leftover> leftoversIn(const std::string& folder) {
    // A folder that already ends in "/", such as the root, gets no second one.
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    std::vector<Leftover> leftovers;
    for (const FolderItem& item : listFolder(folder).items) {
        if (!isSaveTemporaryName(item.name)) {
            continue;
        }
        if (std::optional<Leftover> leftover = leftoverAt(prefix + item.name)) {
            leftovers.push_back(std::move(*leftover));
        }
    }
    return leftovers;
}

std::size_t removeOlder(const std::vector<Leftover>& leftovers, std::chrono::seconds minimumAge) {
    std::size_t removed = 0;
    for (const Leftover& leftover : leftovers) {
        // The age must exceed the minimum: with 60 seconds, a file of age 60 stays and one of age
        // 61 goes. A file that cannot be removed is not counted, and the loop goes on to the next.
        if (leftover.age > minimumAge && removeFile(leftover.path)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace

std::vector<LeftoverTemporary> leftoverTemporaries(const std::string& folder) {
    std::vector<LeftoverTemporary> found;
    for (Leftover& leftover : leftoversIn(folder)) {
        found.push_back({std::move(leftover.path), leftover.age});
    }
    return found;
}

std::size_t removeLeftoverTemporaries(const std::string& folder, std::chrono::seconds minimumAge) {
    return removeOlder(leftoversIn(folder), minimumAge);
}

std::vector<LeftoverTemporary> leftoverTemporaries(const std::vector<std::string>& seen) {
    std::vector<LeftoverTemporary> found;
    for (const std::string& path : seen) {
        // For a path without "/", `rfind` gives npos and adding 1 wraps to 0, so the whole path is
        // tested as the name.
        if (!isSaveTemporaryName(std::string_view(path).substr(path.rfind('/') + 1))) {
            continue;
        }
        if (std::optional<Leftover> leftover = leftoverAt(path)) {
            found.push_back({std::move(leftover->path), leftover->age});
        }
    }
    return found;
}

std::size_t removeLeftoverTemporaries(const std::vector<std::string>& seen, std::chrono::seconds minimumAge) {
    std::vector<Leftover> leftovers;
    // Names, types and ages are taken afresh here, so a path that no longer leads to a regular
    // file is dropped before anything is removed.
    for (LeftoverTemporary& leftover : leftoverTemporaries(seen)) {
        leftovers.push_back({std::move(leftover.path), leftover.age});
    }
    return removeOlder(leftovers, minimumAge);
}

} // namespace ae
