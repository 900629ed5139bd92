/*
 * Compares a loose artifact file with the archive copy that it overrides, removes a loose file,
 * and reports the problems of an install. runDiff and runRevert find one artifact by the user's
 * text and work on its row, while runCheck filters problems by an optional query. The diff and the
 * check take no lock. The revert plans first and removes under the install's lock, which it takes
 * before reading with --yes and after the answer otherwise.
 */
#include "ReviewCommands.h"

#include "artifact/ArchiveCopy.h"
#include "artifact/ArtifactForm.h"
#include "catalogue/Tags.h"
#include "cli/ArtifactSelector.h"
#include "cli/ArtifactText.h"
#include "cli/EntryText.h"
#include "cli/InstallCheck.h"
#include "cli/RowSelection.h"
#include "codec/Text.h"

#include <algorithm>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>

namespace ae {

namespace {

// The number is part of the result: 1 gives "1 byte", 0 and 2 give "0 bytes" and "2 bytes".
std::string plural(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

int runDiff(const Globals& globals, const DiffOptions& options, const ToolStreams& streams) {
    const std::string& artifact = options.artifact;
    const bool json = options.json;
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const Result<ArtifactChoice> choice = selectArtifact(*tags, artifact);
    if (!choice) {
        return failWith(streams, choice.error().message);
    }
    const auto index = static_cast<std::size_t>(choice->row);
    // Must come before the comparison and before the archived entry is fetched: that entry is
    // dereferenced below with no test of its own.
    if (!overridesArchiveArtifact(*tags, choice->row)) {
        return failWith(streams, describeRow(*tags, index) +
                                     " is not a loose file that overrides an archive artifact");
    }
    const Result<ArchiveComparison> comparison = compareWithArchive(tags, choice->row, globals);
    if (!comparison) {
        return failWith(streams, comparison.error().message);
    }
    const TagEntry& archived = *tags->replacedArchiveEntry(TagKind::Arti, index);
    const TagEntry& loose = tags->entry(TagKind::Arti, index);
    const std::string looseFile = utf8WithReplacement(globals.relativeToRoot(comparison->looseFile));
    if (json) {
        OrderedJson object = OrderedJson::object();
        object["row"] = index;
        object["tagId"] = tagIdText(loose);
        object["path"] = looseFile;
        OrderedJson name = OrderedJson::object();
        name["archive"] = shownName(archived);
        name["loose"] = shownName(loose);
        // The key is there in either case, with null for equal names, so a script need not test
        // whether it exists.
        object["name"] = comparison->nameDiffers ? name : OrderedJson(nullptr);
        OrderedJson fields = OrderedJson::array();
        for (const FieldDifference& field : comparison->fields) {
            OrderedJson difference = OrderedJson::object();
            difference["field"] = dottedKey(field.id);
            // "before" is the archive's value and "after" the loose file's. Both are Latin-1, and
            // JSON text has to be UTF-8.
            difference["archive"] = latin1ToUtf8(field.before);
            difference["loose"] = latin1ToUtf8(field.after);
            fields.push_back(std::move(difference));
        }
        object["fields"] = std::move(fields);
        object["otherDefinitionBytes"] = comparison->otherDefinitionBytes;
        object["otherHeaderBytes"] = comparison->otherHeaderBytes;
        object["identical"] = comparison->identical();
        streams.out << object.dump(2) << "\n";
        // Success whether or not the copies differ; a script has to look at "identical", not at
        // the exit status.
        return kExitSuccess;
    }
    streams.out << describeRow(*tags, index) << ": " << escapeControls(looseFile)
                << " against the archive copy\n";
    if (comparison->nameDiffers) {
        streams.out << "  name: " << escapeControls(shownName(archived)) << " -> "
                    << escapeControls(shownName(loose)) << "\n";
    }
    for (const FieldDifference& field : comparison->fields) {
        streams.out << differenceLine(field) << "\n";
    }
    // The text form mentions these two counts only when there is something to tell, whereas the
    // JSON form gives them even at 0.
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

int runRevert(const Globals& globals, const RevertOptions& options, const ToolStreams& streams) {
    const std::string& artifact = options.artifact;
    const bool yes = options.yes;
    // This also guards the read of the answer below, which dereferences streams.in.
    const bool askOnTerminal = streams.in != nullptr && streams.inIsTerminal;
    // Without a question to wait for, the lock is held from the read to the removal. A question never waits
    // with the lock held: the answer is followed by the lock and a second look at the file.
    std::optional<InstallLock> lock;
    // Locked before the catalogue is read, so that no other holder of the lock can change the
    // install between the plan and the removal.
    if (yes) {
        Result<InstallLock> taken = lockInstall(globals);
        if (!taken) {
            return failWith(streams, taken.error().message);
        }
        lock = std::move(*taken);
    }
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    // Only a TagId or a whole name as it is written: a revert removes a file, so it does not guess.
    const Result<ArtifactChoice> choice = selectArtifact(*tags, artifact, MatchStrictness::Exact);
    if (!choice) {
        return failWith(streams, choice.error().message);
    }
    const auto row = static_cast<std::size_t>(choice->row);
    // Made before any question, so that what the user is asked about is the very plan that is
    // carried out.
    const Result<RevertPlan> plan = planRevert(*tags, choice->row);
    if (!plan) {
        return failWith(streams, describeRow(*tags, row) + ": " + plan.error().message);
    }
    // Written before the check for a terminal, so a run without --yes that cannot ask still shows
    // what would be removed.
    streams.out << describeRow(*tags, row) << ": " << plan->describe(globals, RevertPlan::Removal::Permanent)
                << "\n";
    // A removal for good that could not be announced is not made.
    if (yes && !(streams.out << std::flush)) {
        return kExitFailure;
    }
    if (!yes) {
        if (!askOnTerminal) {
            return failWith(streams, "nothing removed: confirm with --yes when not asked on a terminal",
                            kExitUsage);
        }
        streams.out << "Remove it? [y/N] " << std::flush;
        if (!streams.out) {
            return kExitFailure; // a question that could not be asked is not answered
        }
        std::string answer;
        // At the end of the input the answer stays empty and counts as a no.
        std::getline(*streams.in, answer);
        // Anything but these three spellings keeps the file, "Yes" and "YES" included. Declining
        // is a success, not a failure.
        if (answer != "y" && answer != "Y" && answer != "yes") {
            streams.out << "Nothing removed.\n";
            return kExitSuccess;
        }
        // The plan was made without the lock, and the user may have taken any time to answer. A
        // change of the file since then comes back from carryOutRevert as a conflict.
        Result<InstallLock> taken = lockInstall(globals);
        if (!taken) {
            return failWith(streams, taken.error().message);
        }
        lock = std::move(*taken);
    }
    // There are three outcomes: an error, a conflict with what is on the disk now, or an empty
    // optional, which alone means that the file was removed.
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

int runCheck(const Globals& globals, const CheckOptions& options, const ToolStreams& streams) {
    const bool json = options.json;
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const std::variant<RowSelection, int> made =
        RowSelection::make(tags, options.where, std::nullopt, true, streams);
    // No selection could be made from the query; the exit status that came instead is passed on as
    // it is.
    if (const int* status = std::get_if<int>(&made)) {
        return *status;
    }
    const RowSelection& selection = std::get<RowSelection>(made);
    std::vector<CheckFinding> findings;
    for (const InstallProblem& problem : installProblems(*tags, selection.tables().definitions)) {
        // With a query, a problem of files alone is of no artifact that it selects.
        const bool selected =
            !options.where || std::any_of(problem.rows.begin(), problem.rows.end(),
                                          [&](std::size_t row) { return selection.selects(row); });
        if (selected) {
            // One selected row is enough to keep a problem that concerns several artifacts, and
            // its finding is then reported once, not once a row.
            findings.push_back(checkFinding(*tags, problem));
        }
    }
    if (json) {
        OrderedJson array = OrderedJson::array();
        for (const CheckFinding& finding : findings) {
            OrderedJson object = OrderedJson::object();
            object["type"] = finding.type;
            // A finding may lack a path or a row; its key then holds null instead of being left
            // out.
            object["path"] = finding.path ? OrderedJson(*finding.path) : OrderedJson(nullptr);
            object["row"] = finding.row ? OrderedJson(*finding.row) : OrderedJson(nullptr);
            object["message"] = finding.message;
            array.push_back(std::move(object));
        }
        streams.out << array.dump(2) << "\n";
        // Both forms fail when there are findings, so a script can go by the exit status alone.
        // Without any, the array is empty and the status is success.
        return findings.empty() ? kExitSuccess : kExitFailure;
    }
    // Ends early when the output fails, so a closed pipe does not keep a long list going.
    for (std::size_t i = 0; i < findings.size() && streams.out; ++i) {
        streams.out << escapeControls(findings[i].message) << "\n";
    }
    // With a query this speaks only for the selected artifacts; problems of others were dropped
    // above and change neither the text nor the status.
    if (findings.empty()) {
        streams.out << "No problems found.\n";
        return kExitSuccess;
    }
    streams.out << plural(findings.size(), "problem", "problems") << " found.\n";
    return kExitFailure;
}

} // namespace ae
