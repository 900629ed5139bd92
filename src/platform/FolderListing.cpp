/*
 * Finds a name by binary search; lower_bound may stop at a greater name, hence the equality test.
 */
#include "FolderListing.h"

#include <algorithm>

namespace ae {

bool FolderListing::contains(const std::string& name) const {
    const auto found = std::lower_bound(
        items.begin(), items.end(), name,
        [](const FolderItem& item, const std::string& wanted) { return item.name < wanted; });
    return found != items.end() && found->name == name;
}

} // namespace ae
