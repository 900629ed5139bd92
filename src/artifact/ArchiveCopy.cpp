/*
 * Compares a loose artifact with the archive copy it overrides, and removes loose files in two
 * steps. planRevert works out what the list will show afterwards and records the file's expected
 * content, including a digest of all of it. carryOutRevert reads the file again and calls the
 * remover only when DiskConflict finds no difference from that record. Both steps read through
 * readWholeLooseFileNow, so the two sides of that check are made in the same way.
 */
#include "ArchiveCopy.h"

#include "artifact/ArtifactForm.h"
#include "artifact/DefinitionLayout.h"
#include "artifact/SaveTarget.h"
#include "codec/Text.h"
#include "platform/FileSystem.h"

#include <cstring>

namespace ae {

namespace {

// How many bytes differ between two blocks within the rows of `rows` that `counted` accepts.
std::size_t differingBytes(const Bytes& first, const Bytes& second, std::span<const FieldRow> rows,
                           bool (*counted)(const FieldRow&)) {
    // The loop stops at the end of the shorter block, so bytes that only one block has are not
    // counted. With a row over bytes 150 to 159 and a block of 156 bytes, only 150 to 155 are
    // compared. A row that the predicate rejects ends its inner loop before the first byte.
    std::size_t count = 0;
    for (const FieldRow& row : rows) {
        for (std::size_t i = row.offset;
             counted(row) && i < row.end() && i < first.size() && i < second.size(); ++i) {
            count += first[i] != second[i] ? 1U : 0U;
        }
    }
    return count;
}

// The header bytes besides the name, which the comparison reports by itself.
bool isOtherHeaderRow(const FieldRow& row) {
    return row.kind != FieldKind::Name;
}

// The definition bytes that no field shows.
bool isUndecodedRow(const FieldRow& row) {
    return row.kind == FieldKind::Undecoded;
}

// The loose file as it is now, and for a file that holds an artifact the digest of all of it: a revert
// removes the whole file, so it compares every byte, not only the 232 that a load reads.
Result<LooseFileNow> readWholeLooseFileNow(const std::string& path) {
    Result<LooseFileNow> now = readLooseFileNow(path);
    // A file in any other state goes back without a digest and is not an error here; callers get
    // the state along with it.
    if (!now || now->state != LooseFileNow::State::Readable) {
        return now;
    }
    Result<ContentDigest> whole = digestFileContent(path);
    if (!whole) {
        return Error::about(path, whole.error());
    }
    now->file.wholeFile = *whole;
    return now;
}

} // namespace

// The range test has to come first: a row of -1 cast to size_t would become a huge index into the
// catalogue.
bool overridesArchiveArtifact(const Tags& catalogue, std::int32_t row) {
    return row >= 0 && row < catalogue.artiHeaderLength() &&
           catalogue.entry(TagKind::Arti, static_cast<std::size_t>(row)).isLocal() &&
           catalogue.replacedArchiveEntry(TagKind::Arti, static_cast<std::size_t>(row)) != nullptr;
}

Result<ArchiveComparison> compareWithArchive(const std::shared_ptr<const Tags>& catalogue, std::int32_t row,
                                             const Globals& globals) {
    if (!overridesArchiveArtifact(*catalogue, row)) {
        return Error::of(
            AE_TRANSLATE_NOOP("ae::Error", "row %1 is not a loose file that overrides an archive artifact"),
            {std::to_string(row)});
    }
    const auto index = static_cast<std::size_t>(row);
    const Result<ArtifactForm> loose =
        ArtifactForm::load({catalogue->entry(TagKind::Arti, index), row}, catalogue, globals);
    if (!loose) {
        return loose.error();
    }
    // The pointer is not null here, because overridesArchiveArtifact has already found the
    // replaced entry. Both forms are loaded with the same row and catalogue, so the two sides
    // differ by their entries alone.
    const Result<ArtifactForm> archived =
        ArtifactForm::load({*catalogue->replacedArchiveEntry(TagKind::Arti, index), row}, catalogue, globals);
    if (!archived) {
        return archived.error();
    }
    ArchiveComparison comparison;
    comparison.looseFile = loose->loaded().sourcePath();
    // The archive copy goes first, which makes it the "before" side of each difference.
    comparison.fields = differences(ShownArtifact::of(*archived), ShownArtifact::of(*loose));
    comparison.nameDiffers = untilFirstNul(archived->loaded().record().stringName()) !=
                             untilFirstNul(loose->loaded().record().stringName());
    // Decoded fields are left out of this count because differences already lists them; counting
    // them again would report one change twice.
    comparison.otherDefinitionBytes = differingBytes(
        archived->loaded().ArtiMainData(), loose->loaded().ArtiMainData(), kDefinitionFields, isUndecodedRow);
    comparison.otherHeaderBytes =
        differingBytes(archived->loaded().ArtiHeadData(), loose->loaded().ArtiHeadData(), kTagHeaderFields,
                       isOtherHeaderRow);
    return comparison;
}

// Builds the sentence from an opening part without a full stop and an ending chosen by the
// outcome. For a file at local/x that goes to the trash while an archive copy exists, it reads
// "Moves local/x to the trash; the archive copy of the artifact shows again." Paths are made valid
// UTF-8 before their control characters are escaped.
std::string RevertPlan::describe(const Globals& globals, Removal removal) const {
    const std::string file = escapeControls(utf8WithReplacement(globals.relativeToRoot(looseFile)));
    const std::string removes =
        removal == Removal::Permanent ? "Removes " + file + " for good" : "Moves " + file + " to the trash";
    switch (outcome) {
    case Outcome::ArchiveCopyReturns:
        return removes + "; the archive copy of the artifact shows again.";
    case Outcome::EarlierLooseFileReturns:
        return removes + "; the loose file " +
               escapeControls(utf8WithReplacement(globals.relativeToRoot(earlierLooseFile))) +
               ", which has the same TagId, takes its place.";
    case Outcome::LeavesTheList:
        break;
    }
    return removes + "; no archive copy exists, so the artifact leaves the list.";
}

Result<RevertPlan> planRevert(const Tags& catalogue, std::int32_t row) {
    if (row < 0 || row >= catalogue.artiHeaderLength() ||
        !catalogue.entry(TagKind::Arti, static_cast<std::size_t>(row)).isLocal()) {
        return Error::of(AE_TRANSLATE_NOOP(
                             "ae::Error", "row %1 is not a loose file; only loose artifacts can be reverted"),
                         {std::to_string(row)});
    }
    const auto index = static_cast<std::size_t>(row);
    // LeavesTheList is the starting value, and the steps below replace it when something else
    // would take the artifact's place.
    RevertPlan plan{catalogue.entry(TagKind::Arti, index).path(), RevertPlan::Outcome::LeavesTheList, {}, {}};
    // A loose file that is a link is removed itself; but a kind folder that links to "tags" would have the
    // archive itself removed.
    if (const std::string archive = archiveAt(plan.looseFile, catalogue.globals()); !archive.empty()) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "row %1 is the archive %2, which is never removed"),
                         {std::to_string(row), archive});
    }
    // The last loose file that this one replaced is the one that the catalogue would list without it.
    for (const ShadowedLooseFile& shadowed : catalogue.shadowedLooseFiles()) {
        // There is no break, so the last match wins: if A and then B were shadowed at this index,
        // the plan names B.
        if (shadowed.kind == TagKind::Arti && shadowed.index == index) {
            plan.outcome = RevertPlan::Outcome::EarlierLooseFileReturns;
            plan.earlierLooseFile = shadowed.path;
        }
    }
    // An earlier loose file takes precedence over the archive copy, so the archive is looked up
    // only when the loop found none.
    if (plan.outcome == RevertPlan::Outcome::LeavesTheList &&
        catalogue.replacedArchiveEntry(TagKind::Arti, index)) {
        plan.outcome = RevertPlan::Outcome::ArchiveCopyReturns;
    }
    Result<LooseFileNow> now = readWholeLooseFileNow(plan.looseFile);
    if (!now) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "row %1: %2"), {std::to_string(row), now.error()});
    }
    plan.expected = std::move(now->file);
    plan.expected.path = plan.looseFile;
    // The TagId comes from the catalogue entry and not from the bytes just read. The plan thus
    // stays tied to the artifact that the list shows, even if the file has been rewritten since
    // the catalogue was made.
    plan.expected.tagId = catalogue.entry(TagKind::Arti, index).tagId;
    return plan;
}

Status removePermanently(const std::string& path) {
    if (Status removed = removeFile(path); !removed) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not remove %1: %2"), {path, removed.error()});
    }
    return {};
}

// The lock is not used in the body; the parameter makes the caller have an InstallLock at hand.
// There are three endings: an error when reading or removing fails, a conflict with the file left
// alone, or an empty optional after the removal.
Result<std::optional<DiskConflict>> carryOutRevert(const RevertPlan& plan, const InstallLock& /*lock*/,
                                                   const FileRemover& remove) {
    Result<LooseFileNow> now = readWholeLooseFileNow(plan.looseFile);
    if (!now) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not remove %1"), {now.error()});
    }
    if (std::optional<DiskConflict> found =
            DiskConflict::between(plan.expected, plan.looseFile, std::move(*now))) {
        return found;
    }
    // The remover's error is returned as it is, so a FileRemover has to word its own message, as
    // removePermanently does with the path.
    if (Status removed = remove(plan.looseFile); !removed) {
        return removed.error();
    }
    return std::optional<DiskConflict>();
}

} // namespace ae
