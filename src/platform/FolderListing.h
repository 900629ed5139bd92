#pragma once

#include "codec/Translatable.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ae {

// One name in a folder, with the file number that the folder's own listing gives for it (readdir's d_ino; the
// file id on Windows):
// a file replaced by another, by a rename over it say, shows another number without a stat of every file.
struct FolderItem {
    std::string name;
    std::uint64_t inode = 0;
    // The name is a symbolic link (on Windows, any reparse point), as the listing tells without a look at
    // each file: what it leads to can change with no change in this folder.
    bool link = false;

    friend bool operator==(const FolderItem&, const FolderItem&) = default;
};

// The names directly inside a folder, files and folders alike, sorted bytewise so that nothing depends on the
// order the file system keeps (unless listed in that order, below).
struct FolderListing {
    std::vector<FolderItem> items;
    // Why the folder could not be listed ("a file, not a folder", ...); empty when it was listed or is
    // missing.
    std::string problem;
    // What `problem` was filled from, for a window to say it in the user's language.
    TextTemplate problemTemplate{};
    // Whether nothing is there at all (which lists as empty, without a problem).
    bool missing = false;

    // `problem` as an argument of another text, with its template.
    TemplateArgument problemArgument() const { return {problem, problemTemplate, "ae::CatalogueProblem"}; }

    // Of a listing sorted by name.
    bool contains(const std::string& name) const;

    // A listing that failed for the reason `why` (none: nothing is there), without the names read before.
    void fail(TextTemplate why) {
        items.clear();
        problem = why.filled();
        problemTemplate = std::move(why);
    }

    // The reasons, in the same words on every system: "%1" is the system's own.
    static TextTemplate notExamined(std::string reason) {
        return {AE_TRANSLATE_NOOP("ae::CatalogueProblem", "cannot be examined: %1"), {std::move(reason)}};
    }
    static TextTemplate notAFolder() {
        return {AE_TRANSLATE_NOOP("ae::CatalogueProblem", "a file, not a folder"), {}};
    }
    static TextTemplate notListed(std::string reason) {
        return {AE_TRANSLATE_NOOP("ae::CatalogueProblem", "cannot be listed: %1"), {std::move(reason)}};
    }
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
