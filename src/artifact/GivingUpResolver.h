#pragma once

#include "artifact/SaveProtocol.h"

namespace ae {

// The answer of a save that nobody watches and that has no edits to make again: another program's change
// ends it, and nothing is written. A new artifact's write saves so, and so do the tests and the benchmarks.
class GivingUpResolver final : public ConflictResolver {
public:
    bool asksAPerson() const override { return false; }
    ConflictAnswer answer(const DiskConflict&, const PendingSave&, const ArtifactForm*) override {
        return ConflictAnswer::GiveUp;
    }
    Result<std::optional<PendingSave>> applyMyChanges(const DiskConflict&, const PendingSave&,
                                                      const ArtifactForm*) override {
        return std::optional<PendingSave>();
    }
};

} // namespace ae
