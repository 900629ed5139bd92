#include "LeftoverTemporaries.h"

#include "artifact/SaveTemporaryName.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ae {

namespace {

// The folder open for listing and for examining and removing names in it, so that every name is looked up
// in the same folder even should its path be swapped meanwhile.
class OpenFolder {
public:
    explicit OpenFolder(const std::string& path) : listing_(::opendir(path.c_str())) {}
    ~OpenFolder() {
        if (listing_ != nullptr) {
            ::closedir(listing_);
        }
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool isOpen() const { return listing_ != nullptr; }
    int descriptor() const { return ::dirfd(listing_); }

    std::vector<std::string> names() {
        std::vector<std::string> found;
        while (const dirent* entry = ::readdir(listing_)) {
            found.emplace_back(entry->d_name);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    DIR* listing_;
};

std::chrono::seconds ageOf(const struct stat& status) {
    const auto written = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - written);
}

struct Leftover {
    std::string name;
    std::chrono::seconds age;
};

std::vector<Leftover> leftoversIn(OpenFolder& folder) {
    std::vector<Leftover> leftovers;
    for (const std::string& name : folder.names()) {
        struct stat status {};
        if (isSaveTemporaryName(name) &&
            ::fstatat(folder.descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            leftovers.push_back({name, ageOf(status)});
        }
    }
    return leftovers;
}

} // namespace

std::vector<LeftoverTemporary> leftoverTemporaries(const std::string& folder) {
    OpenFolder open(folder);
    std::vector<LeftoverTemporary> found;
    if (open.isOpen()) {
        for (Leftover& leftover : leftoversIn(open)) {
            found.push_back({(folder.ends_with('/') ? folder : folder + "/") + leftover.name, leftover.age});
        }
    }
    return found;
}

std::size_t removeLeftoverTemporaries(const std::string& folder, std::chrono::seconds minimumAge) {
    OpenFolder open(folder);
    std::size_t removed = 0;
    if (open.isOpen()) {
        for (const Leftover& leftover : leftoversIn(open)) {
            if (leftover.age > minimumAge && ::unlinkat(open.descriptor(), leftover.name.c_str(), 0) == 0) {
                ++removed;
            }
        }
    }
    return removed;
}

} // namespace ae
