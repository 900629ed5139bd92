#include "ReviewCommands.h"

#include "artifact/ArchiveCopy.h"
#include "artifact/ArtifactForm.h"
#include "artifact/LeftoverTemporaries.h"
#include "catalogue/InstallShape.h"
#include "catalogue/Tags.h"
#include "cli/ArtifactSelector.h"
#include "cli/EntryText.h"
#include "codec/Text.h"

#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

namespace ae {

namespace {

std::string shown(const std::string& latin1) {
    return escapeControls(latin1ToUtf8(latin1));
}

// What the catalogue reads from an archive, for a message about a missing one.
std::string archiveContents(const std::string& archive) {
    std::string kinds;
    std::vector<std::string> nouns;
    for (TagKind kind : kAllTagKinds) {
        if (Globals::archiveName(kind) == archive) {
            nouns.push_back(std::string(kindNoun(kind)) + "s");
        }
    }
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        kinds += (i == 0 ? "" : i + 1 == nouns.size() ? " and " : ", ") + nouns[i];
    }
    return kinds;
}

std::string plural(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

int runDiff(const Globals& globals, const std::string& artifact, const ToolStreams& streams) {
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const Result<std::int32_t> row = selectArtifact(*tags, artifact);
    if (!row) {
        return failWith(streams, row.error().message);
    }
    const auto index = static_cast<std::size_t>(*row);
    if (!overridesArchiveArtifact(*tags, *row)) {
        return failWith(streams, describeRow(*tags, index) +
                                     " is not a loose file that overrides an archive artifact");
    }
    const Result<ArchiveComparison> comparison = compareWithArchive(tags, *row, globals);
    if (!comparison) {
        return failWith(streams, comparison.error().message);
    }
    const TagEntry& archived = *tags->replacedArchiveEntry(TagKind::Arti, index);
    streams.out << describeRow(*tags, index) << ": "
                << escapeControls(utf8WithReplacement(globals.relativeToRoot(comparison->looseFile)))
                << " against the archive copy\n";
    if (comparison->nameDiffers) {
        streams.out << "  name: " << escapeControls(shownName(archived)) << " -> "
                    << escapeControls(shownName(tags->entry(TagKind::Arti, index))) << "\n";
    }
    for (const FieldDifference& field : comparison->fields) {
        streams.out << "  " << field.field << ": " << shown(field.before) << " -> " << shown(field.after)
                    << "\n";
    }
    if (comparison->otherDefinitionBytes > 0) {
        streams.out << "  " << plural(comparison->otherDefinitionBytes, "byte", "bytes")
                    << " of the definition outside the fields differ\n";
    }
    if (comparison->otherHeaderBytes > 0) {
        streams.out << "  " << plural(comparison->otherHeaderBytes, "byte", "bytes")
                    << " of the tag header besides the name differ\n";
    }
    if (comparison->identical()) {
        streams.out << "  no difference\n";
    }
    return kExitSuccess;
}

int runRevert(const Globals& globals, const std::string& artifact, bool yes, bool askOnTerminal,
              std::istream& answers, const ToolStreams& streams) {
    // Without a question to wait for, the lock is held from the read to the removal. A question never waits
    // with the lock held: the answer is followed by the lock and a second look at the file.
    std::optional<InstallLock> lock;
    if (yes) {
        Result<InstallLock> taken = lockInstall(globals);
        if (!taken) {
            return failWith(streams, taken.error().message);
        }
        lock = std::move(*taken);
    }
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const Result<std::int32_t> row = selectArtifact(*tags, artifact);
    if (!row) {
        return failWith(streams, row.error().message);
    }
    const Result<RevertPlan> plan = planRevert(*tags, *row);
    if (!plan) {
        return failWith(streams,
                        describeRow(*tags, static_cast<std::size_t>(*row)) + ": " + plan.error().message);
    }
    streams.out << describeRow(*tags, static_cast<std::size_t>(*row)) << ": "
                << plan->describe(globals, RevertPlan::Removal::Permanent) << "\n";
    if (!yes) {
        if (!askOnTerminal) {
            return failWith(streams, "nothing removed: confirm with --yes when not asked on a terminal",
                            kExitUsage);
        }
        streams.out << "Remove it? [y/N] " << std::flush;
        std::string answer;
        std::getline(answers, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            streams.out << "Nothing removed.\n";
            return kExitSuccess;
        }
        Result<InstallLock> taken = lockInstall(globals);
        if (!taken) {
            return failWith(streams, taken.error().message);
        }
        lock = std::move(*taken);
    }
    const Result<std::optional<DiskConflict>> removed = carryOutRevert(*plan, *lock);
    if (!removed) {
        return failWith(streams, removed.error().message);
    }
    if (*removed) {
        return failWith(streams, (*removed)->describe(globals) + "; nothing removed");
    }
    streams.out << "Removed " << escapeControls(utf8WithReplacement(globals.relativeToRoot(plan->looseFile)))
                << "\n"
                << std::flush;
    return kExitSuccess;
}

int runCheck(const Globals& globals, const ToolStreams& streams) {
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    std::size_t found = 0;
    const auto report = [&](const std::string& line) {
        streams.out << line << "\n";
        ++found;
    };
    for (const std::string& archive : InstallShape::of(globals).missingArchives) {
        report("tags/" + archive + ": missing, so the catalogue lists none of the " +
               archiveContents(archive) + " that it holds");
    }
    for (const CatalogueProblem& problem : tags->problems()) {
        report(escapeControls(utf8WithReplacement(globals.relativeToRoot(problem.path))) + ": " +
               problem.reason);
    }
    std::string artifacts = globals.kindFolderPath(TagKind::Arti);
    artifacts.pop_back();
    for (const LeftoverTemporary& leftover : leftoverTemporaries(artifacts)) {
        report(escapeControls(utf8WithReplacement(globals.relativeToRoot(leftover.path))) +
               ": left behind by a save that did not finish (" + std::to_string(leftover.age.count()) +
               " seconds old); the next save removes it once it is a minute old");
    }
    for (const ShadowedLooseFile& shadowed : tags->shadowedLooseFiles()) {
        const TagEntry& winner = tags->entry(shadowed.kind, shadowed.index);
        report(escapeControls(utf8WithReplacement(globals.relativeToRoot(shadowed.path))) +
               ": never used; the later loose file " +
               escapeControls(utf8WithReplacement(globals.relativeToRoot(winner.path()))) +
               " has the same TagId " + escapeControls(tagIdText(winner)));
    }
    std::map<TagId, std::vector<std::size_t>, bool (*)(const TagId&, const TagId&)> archiveRows(
        [](const TagId& a, const TagId& b) { return a.bytes < b.bytes; });
    for (std::int32_t row = 0; row < tags->artiHeaderLength(); ++row) {
        const auto index = static_cast<std::size_t>(row);
        const TagEntry& entry = tags->entry(TagKind::Arti, index);
        if (!entry.isLocal() || tags->replacedArchiveEntry(TagKind::Arti, index)) {
            archiveRows[entry.tagId].push_back(index);
        }
        const Result<ArtifactForm> form = ArtifactForm::load({entry, row}, tags, globals);
        if (!form) {
            report(describeRow(*tags, index) + ": cannot be loaded: " + form.error().message);
            continue;
        }
        for (const ReferenceField& field : kReferenceFields) {
            if (const auto& unknown = form->referenceBox(field.reference).unknownTagId()) {
                report(describeRow(*tags, index) + ": " + std::string(field.name) + " refers to " +
                       shown(Tags::NoTagCheck(unknown->bytes)) + ", which no " +
                       std::string(kindNoun(field.kind)) + " of the catalogue has");
            }
        }
    }
    for (const auto& [id, rows] : archiveRows) {
        if (rows.size() > 1) {
            std::string listed;
            for (std::size_t row : rows) {
                listed += (listed.empty() ? "" : ", ") + describeRow(*tags, row);
            }
            report("the archive has " + std::to_string(rows.size()) + " artifacts with the TagId " +
                   shown(Tags::NoTagCheck(id.bytes)) + ": " + listed +
                   "; a loose file can only override the first");
        }
    }
    if (found == 0) {
        streams.out << "No problems found.\n";
        return kExitSuccess;
    }
    streams.out << plural(found, "problem", "problems") << " found.\n";
    return kExitFailure;
}

} // namespace ae
