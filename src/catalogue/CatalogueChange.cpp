#include "CatalogueChange.h"

#include <algorithm>

namespace ae {

bool CatalogueChange::empty() const {
    const bool anyRebuilt = std::find(kindsRebuilt.begin(), kindsRebuilt.end(), true) != kindsRebuilt.end();
    const bool anyChanged =
        std::any_of(changedEntries.begin(), changedEntries.end(),
                    [](const std::vector<std::size_t>& changed) { return !changed.empty(); });
    return !anyRebuilt && !anyChanged && !problemsChanged;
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
}

void CatalogueChange::noteChanged(TagKind kind, std::size_t index) {
    if (rebuilt(kind)) {
        return;
    }
    changedEntries[kindIndex(kind)].push_back(index);
}

void CatalogueChange::sortChanged() {
    for (std::vector<std::size_t>& changed : changedEntries) {
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    }
}

} // namespace ae
