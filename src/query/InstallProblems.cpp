/*
 * Finds what is wrong with an install, and tells which artifact rows carry a problem.
 * installProblems builds the full list of facts, while ArtifactProblemMarks answers for single
 * rows by repeating the same artifact tests, so a test changed in one must be changed in the
 * other. ProblemMarkChanges gathers catalogue changes through add; once new marks are made, rows
 * compares them with the old ones to say which rows to tell, and clear then starts the next round.
 */
#include "InstallProblems.h"

#include "artifact/LeftoverTemporaries.h"
#include "catalogue/InstallShape.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace ae {

namespace {

// The problems of single artifacts, row by row, then the TagIds that archive artifacts share.
void addArtifactProblems(const Tags& tags, const DefinitionTable& definitions,
                         std::vector<InstallProblem>& problems) {
    // Ordered by the TagId's bytes, which also sets the order in which shared TagIds are reported.
    // The comparison is a function pointer, so it has to be passed here.
    std::map<TagId, std::vector<std::size_t>, bool (*)(const TagId&, const TagId&)> archiveRows(
        [](const TagId& a, const TagId& b) { return a.bytes < b.bytes; });
    const std::vector<TagEntry>& entries = tags.entries(TagKind::Arti);
    for (std::size_t row = 0; row < entries.size() && row < definitions.size(); ++row) {
        const TagEntry& entry = entries[row];
        // A loose file that replaces an archive entry still counts at that entry's row; a purely
        // added one does not. This comes before the read test, so an unreadable artifact still
        // counts towards a shared TagId.
        if (!entry.isLocal() || tags.replacedArchiveEntry(TagKind::Arti, row) != nullptr) {
            archiveRows[entry.tagId].push_back(row);
        }
        if (!definitions.isRead(row)) {
            problems.push_back({.type = ProblemType::Unloadable,
                                .path = {},
                                .rows = {row},
                                .reason = definitions.readError(row).message,
                                .reasonTemplate = definitions.readError(row).translatable()});
            // The references of a row that was not read must not be looked at.
            continue;
        }
        for (FieldId reference : kReferenceFields) {
            const TagId id = definitions.reference(row, reference);
            // No Tag is a valid value, not a missing tag. Each bad reference makes a problem of
            // its own, so one row can appear several times.
            if (!id.isNoTag() && !tags.firstEntryWithTagId(field(reference).refersTo, id)) {
                problems.push_back({.type = ProblemType::UnknownReference,
                                    .path = {},
                                    .rows = {row},
                                    .reason = {},
                                    .field = reference,
                                    .tagId = id});
            }
        }
    }
    // Rows were pushed in ascending order, so each list is already in the row order that
    // InstallProblem promises.
    for (auto& [id, rows] : archiveRows) {
        if (rows.size() > 1) {
            problems.push_back({.type = ProblemType::SharedTagId,
                                .path = {},
                                .rows = std::move(rows),
                                .reason = {},
                                .tagId = id});
        }
    }
}

void addShadowedFiles(const Tags& tags, std::vector<InstallProblem>& problems) {
    for (const ShadowedLooseFile& shadowed : tags.shadowedLooseFiles()) {
        InstallProblem problem{.type = ProblemType::ShadowedLooseFile, .path = shadowed.path};
        // Only for an artifact is the index also an artifact row; for other kinds `rows` stays
        // empty and `kind` and `entry` say what is meant.
        if (shadowed.kind == TagKind::Arti) {
            problem.rows = {shadowed.index};
        }
        problem.tagId = tags.entry(shadowed.kind, shadowed.index).tagId;
        problem.kind = shadowed.kind;
        problem.entry = shadowed.index;
        problems.push_back(std::move(problem));
    }
}

} // namespace

std::string_view problemTypeName(ProblemType type) {
    switch (type) {
    case ProblemType::MissingArchive:
        return "missingArchive";
    case ProblemType::Catalogue:
        return "catalogue";
    case ProblemType::LeftoverTemporary:
        return "leftoverTemporary";
    case ProblemType::ShadowedLooseFile:
        return "shadowedLooseFile";
    case ProblemType::Unloadable:
        return "unloadable";
    case ProblemType::UnknownReference:
        return "unknownReference";
    // Leaves by the return below the switch, so that every path gives a name.
    case ProblemType::SharedTagId:
        break;
    }
    return "sharedTagId";
}

std::vector<InstallProblem> installProblems(const Tags& tags, const DefinitionTable& definitions) {
    const Globals& globals = tags.globals();
    std::vector<InstallProblem> problems;
    const std::vector<std::string> missing = InstallShape::of(globals).missingArchives;
    // Going through kArchives rather than `missing` gives each file name its path in Globals and
    // keeps the table's order.
    for (const ArchiveRow& archive : kArchives) {
        if (std::find(missing.begin(), missing.end(), archive.fileName) != missing.end()) {
            problems.push_back({.type = ProblemType::MissingArchive, .path = (globals.*archive.path)()});
        }
    }
    for (const CatalogueProblem& problem : tags.problems()) {
        problems.push_back({.type = ProblemType::Catalogue,
                            .path = problem.path,
                            .rows = {},
                            .reason = problem.reason,
                            .reasonTemplate = problem.reasonTemplate});
    }
    // The catalogue's listing of the folder found them, and the editor's watch tells it of those made since:
    // the folder is not listed again.
    for (const LeftoverTemporary& leftover : leftoverTemporaries(tags.saveTemporaries(TagKind::Arti))) {
        InstallProblem problem{.type = ProblemType::LeftoverTemporary, .path = leftover.path};
        problem.age = leftover.age;
        problems.push_back(std::move(problem));
    }
    addShadowedFiles(tags, problems);
    addArtifactProblems(tags, definitions, problems);
    return problems;
}

// Works out once the marks that depend on more than one row; those that a row's own bytes decide
// are left to has. The result is a snapshot, out of date as soon as the catalogue changes.
ArtifactProblemMarks::ArtifactProblemMarks(const Tags& tags, const DefinitionTable& definitions) {
    // The archive's artifacts come first: those that share a TagId, by TagId and then row.
    const std::vector<TagEntry>& entries = tags.entries(TagKind::Arti);
    const std::size_t archiveRows =
        std::min({tags.archiveEntryCount(TagKind::Arti), entries.size(), definitions.size()});
    std::vector<std::pair<TagId, std::size_t>> byTagId;
    byTagId.reserve(archiveRows);
    for (std::size_t row = 0; row < archiveRows; ++row) {
        byTagId.emplace_back(entries[row].tagId, row);
    }
    std::sort(byTagId.begin(), byTagId.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.bytes, a.second) < std::tie(b.first.bytes, b.second);
    });
    // Walks runs of equal TagIds, which the sort has put side by side. With one TagId at rows 2
    // and 7 and another at row 5, the first run has length 2 and adds 2 and 7, and the second has
    // length 1 and adds nothing.
    for (std::size_t i = 0; i < byTagId.size();) {
        std::size_t end = i + 1;
        while (end < byTagId.size() && byTagId[end].first.bytes == byTagId[i].first.bytes) {
            ++end;
        }
        for (std::size_t shared = i; end - i > 1 && shared < end; ++shared) {
            sharedOrShadowedRows_.push_back(byTagId[shared].second);
        }
        i = end;
    }
    for (const ShadowedLooseFile& shadowed : tags.shadowedLooseFiles()) {
        if (shadowed.kind == TagKind::Arti) {
            sharedOrShadowedRows_.push_back(shadowed.index);
        }
    }
    // A row can be both shared and shadowed, and several loose files can be shadowed by one entry,
    // so duplicates are removed. The ascending order is what the binary search in has relies on.
    std::sort(sharedOrShadowedRows_.begin(), sharedOrShadowedRows_.end());
    sharedOrShadowedRows_.erase(std::unique(sharedOrShadowedRows_.begin(), sharedOrShadowedRows_.end()),
                                sharedOrShadowedRows_.end());
}

// Tests the row's own bytes against the current tags, then looks it up among the rows found by the
// constructor. `tags` and `definitions` should be in the state that the marks were made from, or
// the two halves speak of different rows. A row beyond either table has no problem.
bool ArtifactProblemMarks::has(const Tags& tags, const DefinitionTable& definitions, std::size_t row) const {
    if (row >= definitions.size() || row >= tags.entries(TagKind::Arti).size()) {
        return false;
    }
    if (!definitions.isRead(row)) {
        return true;
    }
    for (FieldId reference : kReferenceFields) {
        const TagId id = definitions.reference(row, reference);
        if (!id.isNoTag() && !tags.firstEntryWithTagId(field(reference).refersTo, id)) {
            return true;
        }
    }
    return std::binary_search(sharedOrShadowedRows_.begin(), sharedOrShadowedRows_.end(), row);
}

namespace {

// Where the rows that `steps` insert stand after the last of them.
std::vector<std::size_t> insertedRows(const std::vector<RowStep>& steps) {
    // Each step's index counts rows as they stand at that step, so the rows found so far are
    // renumbered step by step. Inserting at 3, inserting at 1 and removing 0 gives {3}, then {4,
    // 1}, then {3, 0}.
    std::vector<std::size_t> rows;
    for (const RowStep& step : steps) {
        if (step.what == RowStep::What::Inserted) {
            for (std::size_t& row : rows) {
                // The row that stood at the index itself also moves down, hence >= here, but > for
                // a removal.
                row += row >= step.index ? 1 : 0;
            }
            rows.push_back(step.index);
        } else {
            // A row that was inserted and then removed is dropped first; left in, it would pass
            // for the row that takes its place.
            std::erase(rows, step.index);
            for (std::size_t& row : rows) {
                row -= row > step.index ? 1 : 0;
            }
        }
    }
    return rows;
}

} // namespace

void ProblemMarkChanges::add(const CatalogueChange& change) {
    // Once every row is to be told, further detail adds nothing, so changes are no longer gathered
    // until clear.
    if (everything_ || change.rebuilt(TagKind::Arti)) {
        everything_ = true;
        return;
    }
    for (const TagKind kind : kAllTagKinds) {
        // A tag that came, went or took another TagId may be what any artifact refers to.
        if (kind != TagKind::Arti &&
            (change.entriesMoved(kind) || !change.changedEntries[kindIndex(kind)].empty())) {
            everything_ = true;
            return;
        }
    }
    const std::vector<RowStep>& steps = change.rowSteps[kindIndex(TagKind::Arti)];
    rowsMoved_ = rowsMoved_ || !steps.empty();
    pending_.merge(change);
    // These rows are numbered as they stand after this change, so they are noted only once it has
    // been merged. A new row has no earlier mark and therefore counts as changed.
    for (const std::size_t row : insertedRows(steps)) {
        pending_.noteChanged(TagKind::Arti, row);
    }
    pending_.sortChanged();
}

std::optional<std::vector<std::size_t>> ProblemMarkChanges::rows(const ArtifactProblemMarks* before,
                                                                 const ArtifactProblemMarks& after) const {
    // The old marks use the old row numbers, so after a move they cannot be matched to present
    // rows. If they hold none, there is nothing to match and the short answer still works. None
    // means every row, whereas an empty list means no row.
    if (everything_ || before == nullptr || (rowsMoved_ && !before->sharedOrShadowedRows().empty())) {
        return std::nullopt;
    }
    std::vector<std::size_t> rows = pending_.changedEntries[kindIndex(TagKind::Arti)];
    const std::vector<std::size_t>& reread = pending_.rereadEntries[kindIndex(TagKind::Arti)];
    rows.insert(rows.end(), reread.begin(), reread.end());
    // Both lists are needed because a mark can change on a row that did not. If rows 2 and 7
    // shared a TagId and row 7 got another, row 2 loses its mark and only the old list names it; a
    // newly shared row is named by the new list.
    rows.insert(rows.end(), before->sharedOrShadowedRows().begin(), before->sharedOrShadowedRows().end());
    rows.insert(rows.end(), after.sharedOrShadowedRows().begin(), after.sharedOrShadowedRows().end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// To be called after rows has been asked, since the gathered changes are lost here. Until the
// first call `everything_` is true, so the first answer covers every row.
void ProblemMarkChanges::clear() {
    everything_ = false;
    rowsMoved_ = false;
    pending_ = CatalogueChange{};
}

std::vector<bool> artifactsWithProblems(const Tags& tags, const DefinitionTable& definitions) {
    // Made once for the whole loop, because the constructor sorts the archive's artifacts.
    const ArtifactProblemMarks marks(tags, definitions);
    std::vector<bool> rows(tags.entries(TagKind::Arti).size(), false);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = marks.has(tags, definitions, row);
    }
    return rows;
}

} // namespace ae
