#pragma once

#include "artifact/DiskConflict.h"
#include "artifact/LoadedFile.h"
#include "catalogue/TagEntry.h"
#include "catalogue/Tags.h"
#include "codec/Result.h"
#include "install/Globals.h"

#include <optional>
#include <string>
#include <variant>

namespace ae {

// Makes the folder "local" where it is missing.
Status ensureLocalFolder(const Globals& globals);
// Makes the folders "local" and "local/artifacts" where they are missing, so that a first save can land.
Status ensureArtifactFolder(const Globals& globals);

// The file that a save writes.
struct SaveTarget {
    std::string path;
    // A loose file of this artifact stands there, holding the bytes that were loaded, and is replaced;
    // otherwise nothing stands there and the save makes the file.
    bool replacesFile = false;
    // For a file that is replaced: the file as the check found it (its identity and first bytes), which it
    // must still be right before it is replaced.
    LoadedFile seen;
};

// What a save's search for the loose file that holds a TagId may take from a catalogue of the install.
struct KnownLooseFiles {
    // A file whose identity (see FileIdentity) is the one that this catalogue read it under holds the TagId
    // read then, so that only files that are new, replaced or rewritten since are read. None: every file is.
    const Tags* catalogue = nullptr;
    // The catalogue is what a full read of "local/artifacts" would find now: the live catalogue of the
    // editor, whose healthy watch reported every change and which took them all in under the install's lock.
    // The search is then a lookup in it, which lists nothing.
    bool upToDate = false;
};

// Where a save of the artifact loaded as `loaded` goes, checked against the disk as it is now; callers hold
// the install's lock, so that nothing of ours changes the answer before the write.
// - An artifact read from a loose file goes back to that file, as long as it still holds the bytes that were
//   loaded; a link there is read through, and replaced by the save's new file (the file it names is left as
//   it is).
//   When that file went or holds another artifact now, but a loose file with the artifact's TagId stands in
//   the folder under another name, that file is the artifact's now (it was renamed, say): Changed, with its
//   path.
// - An artifact read from the archive goes to a free name in "local/artifacts/" (freeArtifactFileName). But
//   when a loose file with its TagId now stands there under any name, that file took the artifact's place
//   since it was loaded.
// - `asNewFile` picks a free name in that way (after the user chose to save as a new file).
// A save never makes a second loose file with the artifact's TagId: before a new name is chosen, every file
// of the folder is known to hold another TagId or none, and a file that cannot be read stops the save. What
// else is found comes back as a DiskConflict, and nothing may be written. `known` is what the search may take
// from a catalogue (KnownLooseFiles).
Result<std::variant<SaveTarget, DiskConflict>> locateSaveTarget(const LoadedFile& loaded, bool asNewFile,
                                                                const std::string& nameText,
                                                                const Globals& globals,
                                                                const KnownLooseFiles& known = {});

// A name in "local/artifacts/" at which nothing stands now, for an artifact of this name and TagId: its safe
// file name, then the name with its TagId in parentheses, then " 2", " 3" ...
Result<std::string> freeArtifactFileName(const std::string& nameText, const TagId& tagId,
                                         const Globals& globals);

// The loose file in "local/artifacts" that holds `tagId` and that the catalogue would list for it (the last
// in name order), as it is now; none when no file holds it. Fails, naming the file, when a file after that
// one cannot be read, since it might hold the TagId. Without an up-to-date catalogue it lists the folder
// once, in the file system's order, looks at each file (one lstat), and reads the files that may hold the
// TagId from the last name back; `known` as above.
Result<std::optional<LoadedFile>> findLooseArtifactFile(const TagId& tagId, const Globals& globals,
                                                        const KnownLooseFiles& known = {});

// Why a save that must first know which TagId every loose file holds stops at the file `path`, which
// cannot be opened or read for `reason`.
Error unreadableLooseFile(const std::string& path, TemplateArgument reason);

// The archive of the install that the name `path` stands for, or an empty text. A link at `path` is not the
// archive it leads to (writing or removing `path` replaces the link), but a name reached through a linked
// folder ("local/artifacts" a link to "tags") can be one. Archives are only ever read, so whatever writes
// or removes a file asks this first.
std::string archiveAt(const std::string& path, const Globals& globals);

// Fails, naming the archive, when replacing the file `path` would replace one.
Status refuseArchive(const std::string& path, const Globals& globals);

} // namespace ae
