#pragma once

#include "install/TagKind.h"

#include <array>
#include <cstddef>
#include <vector>

namespace ae {

// An entry that came or went without the others changing: at `index` as the entries stood right after the
// step before it, so that an entry inserted moves the later ones down by one place and one removed moves
// them up.
struct RowStep {
    enum class What { Inserted, Removed };
    What what;
    std::size_t index;

    friend bool operator==(const RowStep&, const RowStep&) = default;
};

// What an update of the catalogue changed, so that views redraw only that.
struct CatalogueChange {
    // Kinds whose entries may have moved, appeared or gone in any way: their views start over.
    std::array<bool, kAllTagKinds.size()> kindsRebuilt{};
    // Entries inserted or removed, by kind, in the order they were; the other entries kept their order.
    // Empty for a kind that was rebuilt.
    std::array<std::vector<RowStep>, kAllTagKinds.size()> rowSteps;
    // Entries that changed in place (name, position, path), by kind, at their indexes after every row step,
    // in ascending order. Empty for a kind that was rebuilt.
    std::array<std::vector<std::size_t>, kAllTagKinds.size()> changedEntries;
    // Entries that show a loose file which the update read again, by kind, at their indexes after every row
    // step, in ascending order: what the file holds past its header may have changed even when the entry did
    // not. Empty for a kind that was rebuilt.
    std::array<std::vector<std::size_t>, kAllTagKinds.size()> rereadEntries;
    bool problemsChanged = false;

    bool empty() const;
    bool rebuilt(TagKind kind) const { return kindsRebuilt[kindIndex(kind)]; }
    // Whether the kind's entries were rebuilt, or some came or went: a view that cannot follow row steps
    // starts over.
    bool entriesMoved(TagKind kind) const { return rebuilt(kind) || !rowSteps[kindIndex(kind)].empty(); }

    // Marks everything rebuilt (a full read).
    static CatalogueChange everything();

    // A kind rebuilt takes the place of whatever changed in it before.
    void noteRebuilt(TagKind kind);
    // An entry inserted or removed at `index`, after whatever was noted before; entries noted changed or
    // reread move with it, and one removed is no longer changed or reread. Nothing to add when the kind is
    // rebuilt already.
    void noteInserted(TagKind kind, std::size_t index);
    void noteRemoved(TagKind kind, std::size_t index);
    // Entries changed in place, in any order, at their indexes now; nothing to add when their kind is rebuilt
    // already.
    void noteChanged(TagKind kind, std::size_t index);
    // An entry whose loose file was read again; nothing to add when its kind is rebuilt already.
    void noteReread(TagKind kind, std::size_t index);
    // Puts each kind's changed and reread entries in ascending order, each once; after the last note.
    void sortChanged();
    // Adds what `later`, an update made after this one, changed; both with their changed and reread
    // entries in ascending order, as they stay.
    void merge(const CatalogueChange& later);
};

} // namespace ae
