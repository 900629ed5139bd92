#include "SaveProtocol.h"

namespace ae {

namespace {

// The artifact in the file that a Changed conflict found, loaded as the save's own was; none when it cannot
// be read now (the resolver then meets the conflict without it).
std::optional<ArtifactForm> theirsOf(const DiskConflict& conflict, const PendingSave& pending) {
    if (conflict.kind != DiskConflict::Kind::Changed) {
        return std::nullopt;
    }
    Result<ArtifactForm> theirs = formLoadedFrom(pending.edited.loaded(), conflict.path);
    return theirs ? std::optional<ArtifactForm>(std::move(*theirs)) : std::nullopt;
}

} // namespace

Result<SaveEnd> saveResolvingConflicts(PendingSave pending, const Globals& globals, SaveLock& lock,
                                       ConflictResolver& resolver) {
    for (;;) {
        Result<const InstallLock*> held = lock.hold();
        if (!held) {
            return held.error();
        }
        const Tags* upToDate = lock.upToDateCatalogue();
        Result<SaveOutcome> outcome =
            pending.exactContents ? saveContentsChecked(pending.edited.loaded(), *pending.exactContents,
                                                        pending.expected, globals, **held, upToDate)
                                  : saveChecked(pending.edited, pending.expected, globals, **held, upToDate);
        if (!outcome) {
            return outcome.error();
        }
        if (const SavedFile* saved = std::get_if<SavedFile>(&*outcome)) {
            SaveEnd end;
            end.kind = SaveEnd::Kind::Saved;
            end.path = saved->path;
            end.loadedFrom = pending.edited.loaded().file().path;
            return end;
        }
        DiskConflict conflict = std::get<DiskConflict>(std::move(*outcome));
        std::optional<ArtifactForm> theirs = theirsOf(conflict, pending);
        if (resolver.asksAPerson()) {
            lock.release(); // no question waits with the install locked; the next pass checks again
        }
        const ArtifactForm* found = theirs ? &*theirs : nullptr;
        switch (resolver.answer(conflict, pending, found)) {
        case ConflictAnswer::ApplyMyChanges: {
            Result<std::optional<PendingSave>> again = resolver.applyMyChanges(conflict, pending, found);
            if (!again) {
                return again.error();
            }
            if (!*again) {
                SaveEnd end;
                end.kind = SaveEnd::Kind::NothingToChange;
                return end;
            }
            pending = std::move(**again);
            break;
        }
        case ConflictAnswer::Overwrite:
            // The pending fields over the file as the user saw it: its changes are overwritten, but not those
            // of a program that changes it again before the next pass.
            pending.expected = {conflict.found, false};
            if (theirs) {
                pending.base = std::move(*theirs);
            }
            break;
        case ConflictAnswer::SaveAsNewFile:
            pending.expected.asNewFile = true;
            break;
        case ConflictAnswer::Reload: {
            SaveEnd end;
            end.kind = SaveEnd::Kind::Reload;
            end.theirs = std::move(theirs);
            end.conflict = std::move(conflict);
            return end;
        }
        case ConflictAnswer::GiveUp: {
            SaveEnd end;
            end.conflict = std::move(conflict);
            return end;
        }
        }
    }
}

} // namespace ae
