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
    // Entries that show a loose file which the update read again, and that kept their index, by kind, in
    // ascending order: what the file holds past its header may have changed even when the entry did not.
    // Empty for a kind that was rebuilt.
    std::array<std::vector<std::size_t>, kAllTagKinds.size()> rereadEntries;
    bool problemsChanged = false;

    bool empty() const;
    bool rebuilt(TagKind kind) const { return kindsRebuilt[kindIndex(kind)]; }

    // Marks everything rebuilt (a full read).
    static CatalogueChange everything();

    // A kind rebuilt takes the place of whatever changed in it before.
    void noteRebuilt(TagKind kind);
    // Entries changed in place, in any order; nothing to add when their kind is rebuilt already.
    void noteChanged(TagKind kind, std::size_t index);
    // An entry whose loose file was read again; nothing to add when its kind is rebuilt already.
    void noteReread(TagKind kind, std::size_t index);
    // Puts each kind's changed and reread entries in ascending order, each once; after the last note.
    void sortChanged();
};

} // namespace ae
