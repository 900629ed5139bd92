#include "InstallCheck.h"

#include "artifact/ArtifactForm.h"
#include "artifact/LeftoverTemporaries.h"
#include "catalogue/InstallShape.h"
#include "cli/EntryText.h"
#include "cli/ToolCommands.h"
#include "codec/Text.h"

#include <map>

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
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        kinds += (i == 0 ? "" : i + 1 == nouns.size() ? " and " : ", ") + nouns[i];
    }
    return kinds;
}

} // namespace

std::vector<CheckFinding> checkInstall(const Globals& globals) {
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    std::vector<CheckFinding> findings;
    const auto aboutFile = [&](std::string type, const std::string& path, const std::string& problem) {
        findings.push_back({std::move(type), utf8WithReplacement(globals.relativeToRoot(path)), std::nullopt,
                            relativePath(globals, path) + ": " + problem});
    };
    const auto aboutRow = [&](std::string type, std::size_t row, const std::string& problem) {
        findings.push_back({std::move(type), std::nullopt, row, describeRow(*tags, row) + ": " + problem});
    };

    for (const std::string& archive : InstallShape::of(globals).missingArchives) {
        const std::string path = "tags/" + archive;
        findings.push_back({"missingArchive", path, std::nullopt,
                            path + ": missing, so the catalogue lists none of the " +
                                archiveContents(archive) + " that it holds"});
    }
    for (const CatalogueProblem& problem : tags->problems()) {
        aboutFile("catalogue", problem.path, problem.reason);
    }
    std::string artifacts = globals.kindFolderPath(TagKind::Arti);
    artifacts.pop_back();
    for (const LeftoverTemporary& leftover : leftoverTemporaries(artifacts)) {
        aboutFile("leftoverTemporary", leftover.path,
                  "left behind by a save that did not finish (" + std::to_string(leftover.age.count()) +
                      " seconds old); the next save removes it once it is a minute old");
    }
    for (const ShadowedLooseFile& shadowed : tags->shadowedLooseFiles()) {
        const TagEntry& winner = tags->entry(shadowed.kind, shadowed.index);
        aboutFile("shadowedLooseFile", shadowed.path,
                  "never used; the later loose file " + relativePath(globals, winner.path()) +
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
            aboutRow("unloadable", index, "cannot be loaded: " + form.error().message);
            continue;
        }
        for (FieldId reference : kReferenceFields) {
            if (const auto& unknown = form->referenceBox(reference).unknownTagId()) {
                aboutRow("unknownReference", index,
                         std::string(field(reference).name) + " refers to " +
                             shownLatin1(Tags::NoTagCheck(unknown->bytes)) + ", which no " +
                             std::string(kindNoun(field(reference).refersTo)) + " of the catalogue has");
            }
        }
    }
    for (const auto& [id, rows] : archiveRows) {
        if (rows.size() > 1) {
            findings.push_back({"sharedTagId", std::nullopt, rows.front(),
                                "the archive has " + std::to_string(rows.size()) +
                                    " artifacts with the TagId " + shownLatin1(Tags::NoTagCheck(id.bytes)) +
                                    ": " + describeRows(*tags, rows) +
                                    "; a loose file can only override the first"});
        }
    }
    return findings;
}

} // namespace ae
