#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/DiskConflict.h"
#include "artifact/InstallLock.h"
#include "artifact/LoadedFile.h"
#include "catalogue/Tags.h"
#include "codec/Result.h"
#include "install/Globals.h"

#include <string>

namespace ae {

// What a save expects to find on the disk, and so where it writes: the file that the artifact was loaded
// from (or, for an archive artifact, that no loose file holds it yet); after the user saw another program's
// change and chose to write over it, that file as it was shown; or, after the user chose to keep the
// artifact in a new file, a free name.
struct SaveExpectation {
    LoadedFile onDisk;
    bool asNewFile = false;

    // What the artifact of `form` was loaded from.
    static SaveExpectation asLoaded(const ArtifactForm& form) { return {form.loaded().file(), false}; }
};

// Writes the artifact of `form` as a loose file under "local/artifacts", after checking under `lock` that the
// disk holds what `expected` says (see locateSaveTarget), and again right before its rename; logs
// "Successfuly wrote to file" or "Could not Write to file". When another program changed the file, nothing is
// written and the outcome says what it found. On failure nothing of the user's has changed. `upToDate`, when
// given, is a catalogue that is what a full read of the install finds now (KnownLooseFiles); otherwise the
// check takes what it can from the catalogue that the artifact was loaded with.
Result<SaveOutcome> saveChecked(const ArtifactForm& form, const SaveExpectation& expected,
                                const Globals& globals, const InstallLock& lock,
                                const Tags* upToDate = nullptr);

// The same for bytes made otherwise (a new artifact: the source's bytes with a new name and TagId, written as
// they are), as the file of `loaded`.
Result<SaveOutcome> saveContentsChecked(const LoadedArtifact& loaded, ByteView contents,
                                        const SaveExpectation& expected, const Globals& globals,
                                        const InstallLock& lock, const Tags* upToDate = nullptr);

} // namespace ae
