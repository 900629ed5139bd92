/*
 * Records what an update did to the catalogue's entries, kind by kind, and keeps indexes noted
 * earlier right while rows come and go. Notes must arrive in the order the changes happened,
 * because each insertion or removal shifts what was noted before it, and a rebuild discards it.
 * sortChanged follows the last note, and merge relies on that order when it folds a later record
 * into this one.
 */
#include "CatalogueChange.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace ae {

bool CatalogueChange::empty() const {
    const bool anyRebuilt = std::find(kindsRebuilt.begin(), kindsRebuilt.end(), true) != kindsRebuilt.end();
    const auto notEmpty = [](const auto& list) {
        return !list.empty();
    };
    const bool anyStep = std::any_of(rowSteps.begin(), rowSteps.end(), notEmpty);
    const bool anyChanged = std::any_of(changedEntries.begin(), changedEntries.end(), notEmpty);
    // A reread alone makes the change count as not empty, even when no entry looks different.
    const bool anyReread = std::any_of(rereadEntries.begin(), rereadEntries.end(), notEmpty);
    return !anyRebuilt && !anyStep && !anyChanged && !anyReread && !problemsChanged;
}

CatalogueChange CatalogueChange::everything() {
    CatalogueChange change;
    change.kindsRebuilt.fill(true);
    change.problemsChanged = true;
    return change;
}

// With the flag set, the other notes return early, which keeps these lists empty from here on.
void CatalogueChange::noteRebuilt(TagKind kind) {
    kindsRebuilt[kindIndex(kind)] = true;
    rowSteps[kindIndex(kind)].clear();
    changedEntries[kindIndex(kind)].clear();
    rereadEntries[kindIndex(kind)].clear();
}

void CatalogueChange::noteInserted(TagKind kind, std::size_t index) {
    if (rebuilt(kind)) {
        return;
    }
    for (auto* byKind : {&changedEntries, &rereadEntries}) {
        for (std::size_t& entry : (*byKind)[kindIndex(kind)]) {
            // The entry that stood at `index` moves too, hence >=: noted 1, 2 and 5 become 1, 3
            // and 6 after an insertion at 2.
            if (entry >= index) {
                ++entry;
            }
        }
    }
    rowSteps[kindIndex(kind)].push_back({RowStep::What::Inserted, index});
}

void CatalogueChange::noteRemoved(TagKind kind, std::size_t index) {
    if (rebuilt(kind)) {
        return;
    }
    for (auto* byKind : {&changedEntries, &rereadEntries}) {
        std::vector<std::size_t>& entries = (*byKind)[kindIndex(kind)];
        // Erased before the shift: with 3 and 4 noted and 3 removed, shifting first would turn 4
        // into 3 and the erase would drop both. Done this way, 3 remains for the entry that was at
        // 4.
        std::erase(entries, index);
        for (std::size_t& entry : entries) {
            if (entry > index) {
                --entry;
            }
        }
    }
    rowSteps[kindIndex(kind)].push_back({RowStep::What::Removed, index});
}

void CatalogueChange::noteChanged(TagKind kind, std::size_t index) {
    if (rebuilt(kind)) {
        return;
    }
    // Duplicates may pile up here until sortChanged drops them.
    changedEntries[kindIndex(kind)].push_back(index);
}

void CatalogueChange::noteReread(TagKind kind, std::size_t index) {
    if (rebuilt(kind)) {
        return;
    }
    rereadEntries[kindIndex(kind)].push_back(index);
}

void CatalogueChange::sortChanged() {
    for (auto* byKind : {&changedEntries, &rereadEntries}) {
        for (std::vector<std::size_t>& entries : *byKind) {
            std::sort(entries.begin(), entries.end());
            // std::unique drops only neighbouring duplicates, so it needs the sort before it.
            entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        }
    }
}

void CatalogueChange::merge(const CatalogueChange& later) {
    for (TagKind kind : kAllTagKinds) {
        if (later.rebuilt(kind)) {
            noteRebuilt(kind);
            continue;
        }
        // Replaying the later steps moves this record's indexes to where the entries stand after
        // the later update, which is where the later lists already point. It must come before the
        // lists are joined: with 4 noted here, an insertion at 1 and a later change at 2, the
        // result is 2 and 5.
        for (const RowStep& step : later.rowSteps[kindIndex(kind)]) {
            if (step.what == RowStep::What::Inserted) {
                noteInserted(kind, step.index);
            } else {
                noteRemoved(kind, step.index);
            }
        }
        // Rebuilt here but not later: the replay added nothing, and the later indexes are dropped
        // as well.
        if (rebuilt(kind)) {
            continue;
        }
        // Both lists ascending, and the steps keep this one's so: merged in one pass, each index once.
        for (auto [mine, theirs] : {std::pair{&changedEntries, &later.changedEntries},
                                    std::pair{&rereadEntries, &later.rereadEntries}}) {
            std::vector<std::size_t>& entries = (*mine)[kindIndex(kind)];
            const std::vector<std::size_t>& added = (*theirs)[kindIndex(kind)];
            // Kept as an offset, since the insert may reallocate and invalidate iterators.
            const auto middle = static_cast<std::ptrdiff_t>(entries.size());
            entries.insert(entries.end(), added.begin(), added.end());
            std::inplace_merge(entries.begin(), entries.begin() + middle, entries.end());
            entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        }
    }
    problemsChanged = problemsChanged || later.problemsChanged;
}

} // namespace ae
