#include "LeftoverTemporaries.h"

#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/SaveTemporaryName.h"

namespace ae {

namespace {

struct Leftover {
    std::string path;
    std::chrono::seconds age;
};

std::chrono::seconds ageOf(const FileIdentity& identity) {
    const auto written =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(identity.modifiedNanoseconds)));
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - written);
}

// The regular files of `folder` whose names are those of a save's temporary file, in name order.
std::vector<Leftover> leftoversIn(const std::string& folder) {
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    std::vector<Leftover> leftovers;
    for (const FolderItem& item : listFolder(folder).items) {
        if (!isSaveTemporaryName(item.name)) {
            continue;
        }
        std::string path = prefix + item.name;
        if (const PathLook look = lookAt(path, Links::DoNotFollow);
            look.found() && look.type == FileType::Regular) {
            leftovers.push_back({std::move(path), ageOf(look.identity)});
        }
    }
    return leftovers;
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
    std::size_t removed = 0;
    for (const Leftover& leftover : leftoversIn(folder)) {
        if (leftover.age > minimumAge && removeFile(leftover.path)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace ae
