#pragma once

#include "install/TagKind.h"

#include <array>
#include <cstddef>
#include <vector>

namespace ae {

// What an update of the catalogue changed, so that views redraw only that.
struct CatalogueChange {
    // Kinds whose entries may have moved, appeared or gone: their views start over.
    std::array<bool, kAllTagKinds.size()> kindsRebuilt{};
    // Entries that kept their index and changed in place (name, position, path), by kind, in ascending
    // order. Empty for a kind that was rebuilt.
    std::array<std::vector<std::size_t>, kAllTagKinds.size()> changedEntries;
    bool problemsChanged = false;

    bool empty() const;
    bool rebuilt(TagKind kind) const { return kindsRebuilt[kindIndex(kind)]; }

    // Marks everything rebuilt (a full read).
    static CatalogueChange everything();

    // A kind rebuilt takes the place of whatever changed in it before.
    void noteRebuilt(TagKind kind);
    // One entry changed in place; nothing to add when its kind is rebuilt already.
    void noteChanged(TagKind kind, std::size_t index);
};

} // namespace ae
