#pragma once

#include "artifact/SaveProtocol.h"

#include <functional>

namespace ae {

// artifact-tool's answer to another program's change met by a save: the install read again and the command's
// edits made anew on it (`again`), and saved; after a few such changes, by a program that does not lock the
// install and keeps changing the file, the save gives up. It asks nobody, so the command holds the install's
// lock throughout.
class ReapplyingResolver final : public ConflictResolver {
public:
    // How many saves the command tries in all before it gives up.
    static constexpr int kAttempts = 3;

    // `again`: the command's edits made on the install as it is now; none when they change nothing any more.
    explicit ReapplyingResolver(std::function<Result<std::optional<PendingSave>>()> again)
        : again_(std::move(again)) {}

    bool asksAPerson() const override { return false; }
    ConflictAnswer answer(const DiskConflict&, const PendingSave&, const ArtifactForm*) override {
        return ++conflicts_ < kAttempts ? ConflictAnswer::ApplyMyChanges : ConflictAnswer::GiveUp;
    }
    Result<std::optional<PendingSave>> applyMyChanges(const DiskConflict&, const PendingSave&,
                                                      const ArtifactForm*) override {
        return again_();
    }

private:
    std::function<Result<std::optional<PendingSave>>()> again_;
    int conflicts_ = 0;
};

} // namespace ae
