#include "ArchiveCopy.h"

#include "artifact/ArtifactForm.h"
#include "artifact/SaveTarget.h"
#include "codec/Text.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace ae {

namespace {

std::size_t differingBytes(const Bytes& first, const Bytes& second, bool (*counted)(std::size_t)) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
        if (counted(i) && first[i] != second[i]) {
            ++count;
        }
    }
    return count;
}

// The header bytes besides the name, which the comparison reports by itself.
bool isOtherHeaderByte(std::size_t offset) {
    return offset < 4 || offset >= 36;
}

bool isUndecodedDefinitionByte(std::size_t offset) {
    return !isDecodedByte(offset);
}

} // namespace

bool overridesArchiveArtifact(const Tags& catalogue, std::int32_t row) {
    return row >= 0 && row < catalogue.artiHeaderLength() &&
           catalogue.entry(TagKind::Arti, static_cast<std::size_t>(row)).isLocal() &&
           catalogue.replacedArchiveEntry(TagKind::Arti, static_cast<std::size_t>(row)) != nullptr;
}

Result<ArchiveComparison> compareWithArchive(const std::shared_ptr<const Tags>& catalogue, std::int32_t row,
                                             const Globals& globals) {
    if (!overridesArchiveArtifact(*catalogue, row)) {
        return Error{"row " + std::to_string(row) +
                     " is not a loose file that overrides an archive artifact"};
    }
    const auto index = static_cast<std::size_t>(row);
    const Result<ArtifactForm> loose =
        ArtifactForm::load({catalogue->entry(TagKind::Arti, index), row}, catalogue, globals);
    if (!loose) {
        return loose.error();
    }
    const Result<ArtifactForm> archived =
        ArtifactForm::load({*catalogue->replacedArchiveEntry(TagKind::Arti, index), row}, catalogue, globals);
    if (!archived) {
        return archived.error();
    }
    ArchiveComparison comparison;
    comparison.looseFile = loose->sourcePath();
    comparison.fields = differences(ShownArtifact::of(*archived), ShownArtifact::of(*loose));
    comparison.nameDiffers =
        untilFirstNul(archived->artifact().stringName()) != untilFirstNul(loose->artifact().stringName());
    comparison.otherDefinitionBytes =
        differingBytes(archived->ArtiMainData(), loose->ArtiMainData(), isUndecodedDefinitionByte);
    comparison.otherHeaderBytes =
        differingBytes(archived->ArtiHeadData(), loose->ArtiHeadData(), isOtherHeaderByte);
    return comparison;
}

std::string RevertPlan::describe(const Globals& globals) const {
    const std::string file = utf8WithReplacement(globals.relativeToRoot(looseFile));
    switch (outcome) {
    case Outcome::ArchiveCopyReturns:
        return "Removes " + file + "; the archive copy of the artifact shows again.";
    case Outcome::EarlierLooseFileReturns:
        return "Removes " + file + "; the loose file " +
               utf8WithReplacement(globals.relativeToRoot(earlierLooseFile)) +
               ", which has the same TagId, takes its place.";
    case Outcome::LeavesTheList:
        break;
    }
    return "Removes " + file + "; no archive copy exists, so the artifact leaves the list.";
}

Result<RevertPlan> planRevert(const Tags& catalogue, std::int32_t row) {
    if (row < 0 || row >= catalogue.artiHeaderLength() ||
        !catalogue.entry(TagKind::Arti, static_cast<std::size_t>(row)).isLocal()) {
        return Error{"row " + std::to_string(row) +
                     " is not a loose file; only loose artifacts can be reverted"};
    }
    const auto index = static_cast<std::size_t>(row);
    RevertPlan plan{catalogue.entry(TagKind::Arti, index).path(), RevertPlan::Outcome::LeavesTheList, {}};
    // A loose file that is a link is removed itself; but a kind folder that links to "tags" would have the
    // archive itself removed.
    if (const std::string archive = archiveAt(plan.looseFile, catalogue.globals()); !archive.empty()) {
        return Error{"row " + std::to_string(row) + " is the archive " + archive +
                     ", which is never removed"};
    }
    // The last loose file that this one replaced is the one that the catalogue would list without it.
    for (const ShadowedLooseFile& shadowed : catalogue.shadowedLooseFiles()) {
        if (shadowed.kind == TagKind::Arti && shadowed.index == index) {
            plan.outcome = RevertPlan::Outcome::EarlierLooseFileReturns;
            plan.earlierLooseFile = shadowed.path;
        }
    }
    if (plan.outcome == RevertPlan::Outcome::LeavesTheList &&
        catalogue.replacedArchiveEntry(TagKind::Arti, index)) {
        plan.outcome = RevertPlan::Outcome::ArchiveCopyReturns;
    }
    return plan;
}

Status carryOutRevert(const RevertPlan& plan) {
    if (::unlink(plan.looseFile.c_str()) != 0) {
        return Error{"Could not remove " + plan.looseFile + ": " + std::strerror(errno)};
    }
    return {};
}

} // namespace ae
