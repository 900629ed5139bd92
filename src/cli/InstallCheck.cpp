/*
 * Turns one problem of the install into a finding: a type name, the file or the row it is about,
 * and a one-line message. The problem's type decides which of its members are read, so those must
 * be filled in before the call. Two lambdas build the forms that several types share, one about a
 * file and one about a row, while a missing archive and a shared TagId build their own.
 */
#include "InstallCheck.h"

#include "cli/EntryText.h"
#include "codec/Text.h"

namespace ae {

namespace {

std::string relativePath(const Globals& globals, const std::string& path) {
    return escapeControls(utf8WithReplacement(globals.relativeToRoot(path)));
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
    // The first noun is tested for before the last, so a single one gets no "and"; three nouns a,
    // b, c give "a, b and c".
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        kinds += (i == 0 ? "" : i + 1 == nouns.size() ? " and " : ", ") + nouns[i];
    }
    return kinds;
}

} // namespace

CheckFinding checkFinding(const Tags& tags, const InstallProblem& problem) {
    const Globals& globals = tags.globals();
    const std::string type(problemTypeName(problem.type));
    const auto aboutFile = [&](const std::string& text) {
        // The path field keeps control bytes as they are; only the message has them escaped.
        return CheckFinding{type, utf8WithReplacement(globals.relativeToRoot(problem.path)), std::nullopt,
                            relativePath(globals, problem.path) + ": " + text};
    };
    const auto aboutRow = [&](const std::string& text) {
        // Needs at least one row: front() of an empty list is undefined.
        const std::size_t row = problem.rows.front();
        return CheckFinding{type, std::nullopt, row, describeRow(tags, row) + ": " + text};
    };
    switch (problem.type) {
    case ProblemType::MissingArchive: {
        const std::string path = globals.relativeToRoot(problem.path);
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken
        // as the name.
        const std::string archive = path.substr(path.rfind('/') + 1);
        return {type, path, std::nullopt,
                path + ": missing, so the catalogue lists none of the " + archiveContents(archive) +
                    " that it holds"};
    }
    case ProblemType::Catalogue:
        return aboutFile(problem.reason);
    case ProblemType::LeftoverTemporary:
        return aboutFile("left behind by a save that did not finish (" + std::to_string(problem.age.count()) +
                         " seconds old); the next save removes it once it is a minute old");
    case ProblemType::ShadowedLooseFile: {
        // `problem.entry` is the file that wins, `problem.path` the one that is never used.
        const TagEntry& winner = tags.entry(problem.kind, problem.entry);
        return aboutFile("never used; the later loose file " + relativePath(globals, winner.path()) +
                         " has the same TagId " + escapeControls(tagIdText(winner)));
    }
    case ProblemType::Unloadable:
        return aboutRow("cannot be loaded: " + problem.reason);
    case ProblemType::UnknownReference:
        return aboutRow(std::string(field(problem.field).name) + " refers to " +
                        shownLatin1(Tags::NoTagCheck(problem.tagId.bytes)) + ", which no " +
                        std::string(kindNoun(field(problem.field).refersTo)) + " of the catalogue has");
    case ProblemType::SharedTagId:
        break;
    }
    // The row field can hold only one artifact, so it gets the first, and the message describes
    // them all.
    return {type, std::nullopt, problem.rows.front(),
            "the archive has " + std::to_string(problem.rows.size()) + " artifacts with the TagId " +
                shownLatin1(Tags::NoTagCheck(problem.tagId.bytes)) + ": " + describeRows(tags, problem.rows) +
                "; a loose file can only override the first"};
}

} // namespace ae
