#pragma once

#include "artifact/DiskConflict.h"
#include "artifact/InstallLock.h"
#include "artifact/LoadedFile.h"
#include "artifact/ShownArtifact.h"
#include "catalogue/Tags.h"
#include "codec/Result.h"
#include "install/Globals.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ae {

// How a loose artifact that overrides an archive artifact differs from the archive copy.
struct ArchiveComparison {
    std::string looseFile;
    std::vector<FieldDifference> fields; // "before" is the archive copy, "after" the loose file
    bool nameDiffers = false;
    // Bytes that differ outside the decoded fields: of the definition's undecoded bytes, and of the header.
    std::size_t otherDefinitionBytes = 0;
    std::size_t otherHeaderBytes = 0;

    bool identical() const {
        return fields.empty() && !nameDiffers && otherDefinitionBytes == 0 && otherHeaderBytes == 0;
    }
};

// Whether the artifact at `row` is a loose file that overrides an archive artifact.
bool overridesArchiveArtifact(const Tags& catalogue, std::int32_t row);

// Compares the loose artifact at `row` with the archive copy it overrides; both are loaded as the editor
// loads them, with `catalogue` for their references.
Result<ArchiveComparison> compareWithArchive(const std::shared_ptr<const Tags>& catalogue, std::int32_t row,
                                             const Globals& globals);

// What removing a loose artifact's file does: the archive copy shows again, an earlier loose file with the
// same TagId takes its place, or the artifact leaves the list.
struct RevertPlan {
    std::string looseFile;
    enum class Outcome { ArchiveCopyReturns, EarlierLooseFileReturns, LeavesTheList } outcome;
    std::string earlierLooseFile; // for EarlierLooseFileReturns
    // The loose file as the plan was made (or its first 232 bytes as the editor loaded it), with the digest
    // of the whole file as the plan read it: the revert removes only that.
    LoadedFile expected;

    enum class Removal { Permanent, ToTrash };
    // One sentence for a person, paths relative to the InstallRoot.
    std::string describe(const Globals& globals, Removal removal) const;
};

// Fails when the artifact at `row` was not read from a loose file, or when that file cannot be read now.
Result<RevertPlan> planRevert(const Tags& catalogue, std::int32_t row);

// How a revert takes a file away: for good, or into the system's trash.
using FileRemover = std::function<Status(const std::string& path)>;
// Removes the file at `path` (a link itself, not what it names).
Status removePermanently(const std::string& path);

// Removes the loose file with `remove`, after checking under `lock` that it still holds the artifact's TagId
// and the bytes that the plan expects, its whole length and every byte. When it does not, nothing is removed
// and the conflict says what the path holds now; no conflict means the file was removed.
Result<std::optional<DiskConflict>> carryOutRevert(const RevertPlan& plan, const InstallLock& lock,
                                                   const FileRemover& remove = removePermanently);

} // namespace ae
