#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/ArtifactSave.h"
#include "artifact/DiskConflict.h"
#include "artifact/InstallLock.h"
#include "codec/Result.h"
#include "install/Globals.h"

#include <optional>
#include <string>

namespace ae {

// A save in progress: the fields to write, the artifact that the edits in them are edits of (what the user,
// or the command, last saw of the disk), and what the save expects to find there.
struct PendingSave {
    ArtifactForm edited;
    ArtifactForm base;
    SaveExpectation expected;
    // Bytes to write as they are in place of the fields' (a new artifact's); none for an edit.
    std::optional<Bytes> exactContents = std::nullopt;

    // The edits of `edited`, made on the artifact as it was loaded, saved over the file it came from.
    static PendingSave of(ArtifactForm edited) {
        ArtifactForm base(edited.sharedLoaded());
        SaveExpectation expected = SaveExpectation::asLoaded(edited);
        return {std::move(edited), std::move(base), std::move(expected)};
    }
};

// What to do about a save that met another program's change on the disk.
enum class ConflictAnswer {
    ApplyMyChanges, // the edits, made again on the disk as it is now
    Overwrite,      // the pending fields over the file found, as it is now (a Changed file)
    SaveAsNewFile,  // the pending fields in a new file
    Reload,         // give the save up for the artifact as the disk holds it now
    GiveUp,
};

// How the save asks what to do. The window asks the user; artifact-tool reads the install again and applies
// its edits anew, a few times, before it gives up.
class ConflictResolver {
public:
    virtual ~ConflictResolver() = default;

    // Whether answer() asks a person: the install's lock is not held while it waits.
    virtual bool asksAPerson() const = 0;
    // The answer to `conflict`. `theirs` is the file found as it holds the artifact now, for a Changed file
    // that could be read; null otherwise.
    virtual ConflictAnswer answer(const DiskConflict& conflict, const PendingSave& pending,
                                  const ArtifactForm* theirs) = 0;
    // For ApplyMyChanges: the save made again on the disk as it is now. None when nothing is left to change.
    virtual Result<std::optional<PendingSave>>
    applyMyChanges(const DiskConflict& conflict, const PendingSave& pending, const ArtifactForm* theirs) = 0;
};

// The install's lock as one save holds it: held for each check and write, and given up while a person is
// asked.
class SaveLock {
public:
    virtual ~SaveLock() = default;
    // The lock, taken when it is not held. An Error says why it cannot be (one with an empty message: the
    // user gave up waiting).
    virtual Result<const InstallLock*> hold() = 0;
    // Gives the lock up until the next hold(); a lock that the caller holds for longer stays held.
    virtual void release() = 0;
    // While the lock is held: a catalogue that is what a full read of the install finds now (the editor's
    // live catalogue, once it has taken in every change that its healthy watch reported), in which the save
    // looks up the loose file that holds its TagId instead of looking through the folder. None by default.
    virtual const Tags* upToDateCatalogue() const { return nullptr; }
};

// A lock that the caller took and holds for longer than this save (artifact-tool holds it for its whole
// command).
class HeldLock final : public SaveLock {
public:
    explicit HeldLock(const InstallLock& lock) : lock_(lock) {}
    Result<const InstallLock*> hold() override { return &lock_; }
    void release() override {}

private:
    const InstallLock& lock_;
};

// How a save ended.
struct SaveEnd {
    enum class Kind {
        Saved,           // `path` was written
        NothingToChange, // another program gave the artifact the values meanwhile
        Reload,          // the user chose the disk's artifact: `theirs` (none: the file went)
        GaveUp,
    } kind = Kind::GaveUp;
    std::string path;
    // For Saved: the loose file that the artifact written was last loaded from (empty: it was read from the
    // archive); the catalogue lists the artifact there until it reads the file written.
    std::string loadedFrom;
    std::optional<ArtifactForm> theirs;
    std::optional<DiskConflict> conflict; // for Reload and GaveUp: the last conflict met
};

// Saves `pending`: under the lock, checks the disk and writes (saveChecked); on a conflict, loads the file
// found, asks `resolver`, and goes on as it answers, as often as it answers so. The window, `set`, `import`
// and `new` all save through it. An Error is a save that failed: nothing of the user's changed.
Result<SaveEnd> saveResolvingConflicts(PendingSave pending, const Globals& globals, SaveLock& lock,
                                       ConflictResolver& resolver);

} // namespace ae
