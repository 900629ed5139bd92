#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ae {

// One name in a folder, with the file number that the folder's own listing gives for it (readdir's d_ino; the
// file id on Windows):
// a file replaced by another, by a rename over it say, shows another number without a stat of every file.
struct FolderItem {
    std::string name;
    std::uint64_t inode = 0;

    friend bool operator==(const FolderItem&, const FolderItem&) = default;
};

// The names directly inside a folder, files and folders alike, sorted bytewise so that nothing depends on the
// order the file system keeps (unless listed in that order, below).
struct FolderListing {
    std::vector<FolderItem> items;
    // Why the folder could not be listed ("a file, not a folder", ...); empty when it was listed or is
    // missing.
    std::string problem;
    // Whether nothing is there at all (which lists as empty, without a problem).
    bool missing = false;

    // Of a listing sorted by name.
    bool contains(const std::string& name) const;
};

enum class ListingOrder {
    ByName,
    // As the file system keeps the names: for a walk that looks at every name and needs no order, which
    // then does not sort many thousands of names.
    AsStored,
};

// A folder that does not exist lists as empty, without a problem.
FolderListing listFolder(const std::string& path, ListingOrder order = ListingOrder::ByName);

// Whether the folder at `path` can be listed now: it is there, a folder, and readable.
bool canListFolder(const std::string& path);

} // namespace ae
