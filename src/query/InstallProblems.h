#pragma once

#include "artifact/DefinitionLayout.h"
#include "catalogue/CatalogueChange.h"
#include "catalogue/TagId.h"
#include "catalogue/Tags.h"
#include "codec/Translatable.h"
#include "install/TagKind.h"
#include "query/DefinitionTable.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

// The kinds of trouble that an install can hold for the game or the editor.
enum class ProblemType {
    MissingArchive,    // an archive is not in "tags"
    Catalogue,         // a file that the catalogue skipped or found damaged
    LeftoverTemporary, // a temporary file of a save that never finished
    ShadowedLooseFile, // a loose file that a later one with the same TagId takes the place of
    Unloadable,        // an artifact whose bytes cannot be read
    UnknownReference,  // a reference to a TagId that no tag of its kind has
    SharedTagId,       // artifacts of the archive that share a TagId
};

// The type's name, as `check --json` writes it: "missingArchive", "catalogue", ...
std::string_view problemTypeName(ProblemType type);

// One problem, with the file or the artifacts it is about. The words are each front end's own: these are the
// facts that they are made from.
struct InstallProblem {
    ProblemType type;
    // The file it is about, as the catalogue names files: the missing archive, the skipped file, the
    // temporary file, the loose file that is never used. Empty for a problem of artifacts alone.
    std::string path{};
    // The artifacts it is about, by row, in row order: the one that cannot be read or that refers to a
    // missing tag, every archive artifact with the shared TagId, the artifact whose TagId a never-used
    // loose artifact file holds.
    std::vector<std::size_t> rows{};
    // Catalogue: why the file was skipped; Unloadable: why the artifact cannot be read, as loading it says.
    std::string reason{};
    // What `reason` was filled from, if anything: CatalogueProblem's, or the load's Error's.
    TextTemplate reasonTemplate{};
    FieldId field = FieldId::collection; // UnknownReference: the reference that holds the TagId
    // UnknownReference: the TagId referred to; SharedTagId: the TagId shared; ShadowedLooseFile: the TagId
    // that the two files share.
    TagId tagId{};
    // ShadowedLooseFile: the kind folder, and the entry that shows the later file, which is used instead.
    TagKind kind = TagKind::Arti;
    std::size_t entry = 0;
    std::chrono::seconds age{0}; // LeftoverTemporary: since it was last written
};

// Everything that would trouble the game or the editor in the install of `tags`, in this order: missing
// archives, the catalogue's skipped files, leftover temporaries, never-used loose files, then artifact by
// artifact what cannot be read or refers to a missing tag, then the TagIds that archive artifacts share. It
// looks at the install's folders for the first and the third.
std::vector<InstallProblem> installProblems(const Tags& tags, const DefinitionTable& definitions);

// Whether an artifact, by row, has a problem of that list, asked row by row of the catalogue and the table as
// they are when asked: what one row holds is looked at only then, so that a change of a few rows costs the
// same however many the install holds. Made in the time it takes to look at the archive's artifacts and the
// never-used loose files, and made again after each change of the catalogue. Looks at the disk for nothing.
class ArtifactProblemMarks {
public:
    ArtifactProblemMarks(const Tags& tags, const DefinitionTable& definitions);

    bool has(const Tags& tags, const DefinitionTable& definitions, std::size_t row) const;
    // The rows marked for a TagId that archive artifacts share or for a never-used loose file, ascending:
    // those whose marks a change of other rows can set or clear.
    const std::vector<std::size_t>& sharedOrShadowedRows() const { return sharedOrShadowedRows_; }

private:
    std::vector<std::size_t> sharedOrShadowedRows_;
};

// The rows whose problem marks the changes of the catalogue since the last marks may have set or cleared,
// gathered change by change at their rows after the last one: the rows that changed, were read again or
// came, and those marked for a shared TagId or a never-used loose file. Every row, after a full read or a
// change of the tags that references name.
class ProblemMarkChanges {
public:
    void add(const CatalogueChange& change);
    // The next marks are made from tables read anew.
    void addEverything() { everything_ = true; }
    // The rows to tell, from the marks made before the changes and those made after; none for every row.
    std::optional<std::vector<std::size_t>> rows(const ArtifactProblemMarks* before,
                                                 const ArtifactProblemMarks& after) const;
    // The marks were made: nothing is gathered any more.
    void clear();

private:
    bool everything_ = true;
    bool rowsMoved_ = false; // rows came or went, so the rows of the marks before no longer say which
    CatalogueChange pending_;
};

// Whether each artifact, by row, has a problem of that list; looks at the disk for nothing.
std::vector<bool> artifactsWithProblems(const Tags& tags, const DefinitionTable& definitions);

} // namespace ae
