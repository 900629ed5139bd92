#include "CatalogueChange.h"

#include <algorithm>

namespace ae {

bool CatalogueChange::empty() const {
    const bool anyRebuilt = std::find(kindsRebuilt.begin(), kindsRebuilt.end(), true) != kindsRebuilt.end();
    const auto notEmpty = [](const auto& list) {
        return !list.empty();
    };
    const bool anyStep = std::any_of(rowSteps.begin(), rowSteps.end(), notEmpty);
    const bool anyChanged = std::any_of(changedEntries.begin(), changedEntries.end(), notEmpty);
    return !anyRebuilt && !anyStep && !anyChanged && !problemsChanged;
}

CatalogueChange CatalogueChange::everything() {
    CatalogueChange change;
    change.kindsRebuilt.fill(true);
    change.problemsChanged = true;
    return change;
}

void CatalogueChange::noteRebuilt(TagKind kind) {
    kindsRebuilt[kindIndex(kind)] = true;
    rowSteps[kindIndex(kind)].clear();
    changedEntries[kindIndex(kind)].clear();
}

void CatalogueChange::noteInserted(TagKind kind, std::size_t index) {
    if (rebuilt(kind)) {
        return;
    }
    for (std::size_t& changed : changedEntries[kindIndex(kind)]) {
        if (changed >= index) {
            ++changed;
        }
    }
    rowSteps[kindIndex(kind)].push_back({RowStep::What::Inserted, index});
}

void CatalogueChange::noteRemoved(TagKind kind, std::size_t index) {
    if (rebuilt(kind)) {
        return;
    }
    std::vector<std::size_t>& changed = changedEntries[kindIndex(kind)];
    std::erase(changed, index);
    for (std::size_t& entry : changed) {
        if (entry > index) {
            --entry;
        }
    }
    rowSteps[kindIndex(kind)].push_back({RowStep::What::Removed, index});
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

void CatalogueChange::merge(const CatalogueChange& later) {
    for (TagKind kind : kAllTagKinds) {
        if (later.rebuilt(kind)) {
            noteRebuilt(kind);
            continue;
        }
        for (const RowStep& step : later.rowSteps[kindIndex(kind)]) {
            if (step.what == RowStep::What::Inserted) {
                noteInserted(kind, step.index);
            } else {
                noteRemoved(kind, step.index);
            }
        }
        for (std::size_t index : later.changedEntries[kindIndex(kind)]) {
            noteChanged(kind, index);
        }
    }
    problemsChanged = problemsChanged || later.problemsChanged;
    sortChanged();
}

} // namespace ae
