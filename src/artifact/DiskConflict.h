#pragma once

#include "artifact/LoadedFile.h"
#include "install/Globals.h"

#include <optional>
#include <string>
#include <variant>

namespace ae {

// What a save or a revert found on the disk in place of the file that was loaded: the reason it wrote or
// removed nothing.
struct DiskConflict {
    enum class Kind {
        // The file holds this artifact with other bytes; or, for an artifact that was read from the archive,
        // a
        // loose file with its TagId now stands in "local/artifacts", where its first save would go.
        Changed,
        // The file at the path holds another artifact now.
        OtherTagId,
        // Nothing stands at the path any more, or something that is not a file.
        Gone,
    };

    Kind kind = Kind::Changed;
    std::string path;
    LoadedFile found; // for Changed and OtherTagId: the file as it is now
    Error reason;     // for Gone: what stands at the path instead, if anything ("a folder, not a file, ...")

    // A file found changed or holding another artifact (`kind` Changed or OtherTagId), as it is now.
    static DiskConflict foundInstead(Kind kind, std::string path, LoadedFile found);
    // Nothing at `path` any more; `reason` says what stands there instead, if anything.
    static DiskConflict gone(std::string path, Error reason = {});
    // The loose file at `path` as it is now (`now`, just read), against `expected`, the file as it was
    // loaded: none while it holds the same artifact with the same bytes, and, where `expected` has the
    // digest of the whole file, the same length and bytes all through. A file found keeps `path` as its
    // name.
    static std::optional<DiskConflict> between(const LoadedFile& expected, const std::string& path,
                                               LooseFileNow now);

    // One sentence for a person, the path relative to the InstallRoot.
    std::string describe(const Globals& globals) const;
};

// A save that wrote its file.
struct SavedFile {
    std::string path;
};

using SaveOutcome = std::variant<SavedFile, DiskConflict>;

} // namespace ae
