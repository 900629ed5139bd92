#include "CatalogueChange.h"

#include <algorithm>

namespace ae {

bool CatalogueChange::empty() const {
    const bool anyRebuilt = std::find(kindsRebuilt.begin(), kindsRebuilt.end(), true) != kindsRebuilt.end();
    const auto anyEntry = [](const std::array<std::vector<std::size_t>, kAllTagKinds.size()>& byKind) {
        return std::any_of(byKind.begin(), byKind.end(),
                           [](const std::vector<std::size_t>& entries) { return !entries.empty(); });
    };
    return !anyRebuilt && !anyEntry(changedEntries) && !anyEntry(rereadEntries) && !problemsChanged;
}

CatalogueChange CatalogueChange::everything() {
    CatalogueChange change;
    change.kindsRebuilt.fill(true);
    change.problemsChanged = true;
    return change;
}

void CatalogueChange::noteRebuilt(TagKind kind) {
    kindsRebuilt[kindIndex(kind)] = true;
    changedEntries[kindIndex(kind)].clear();
    rereadEntries[kindIndex(kind)].clear();
}

void CatalogueChange::noteChanged(TagKind kind, std::size_t index) {
    if (rebuilt(kind)) {
        return;
    }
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
            entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        }
    }
}

} // namespace ae
