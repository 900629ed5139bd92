#include "InstallProblems.h"

#include "artifact/LeftoverTemporaries.h"
#include "catalogue/InstallShape.h"

#include <algorithm>
#include <map>

namespace ae {

namespace {

// The problems of single artifacts, row by row, then the TagIds that archive artifacts share.
void addArtifactProblems(const Tags& tags, const DefinitionTable& definitions,
                         std::vector<InstallProblem>& problems) {
    std::map<TagId, std::vector<std::size_t>, bool (*)(const TagId&, const TagId&)> archiveRows(
        [](const TagId& a, const TagId& b) { return a.bytes < b.bytes; });
    const std::vector<TagEntry>& entries = tags.entries(TagKind::Arti);
    for (std::size_t row = 0; row < entries.size() && row < definitions.size(); ++row) {
        const TagEntry& entry = entries[row];
        if (!entry.isLocal() || tags.replacedArchiveEntry(TagKind::Arti, row) != nullptr) {
            archiveRows[entry.tagId].push_back(row);
        }
        if (!definitions.isRead(row)) {
            problems.push_back({.type = ProblemType::Unloadable,
                                .path = {},
                                .rows = {row},
                                .reason = definitions.readError(row)});
            continue;
        }
        for (FieldId reference : kReferenceFields) {
            const TagId id = definitions.reference(row, reference);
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
    case ProblemType::SharedTagId:
        break;
    }
    return "sharedTagId";
}

std::vector<InstallProblem> installProblems(const Tags& tags, const DefinitionTable& definitions) {
    const Globals& globals = tags.globals();
    std::vector<InstallProblem> problems;
    const std::vector<std::string> missing = InstallShape::of(globals).missingArchives;
    for (const ArchiveRow& archive : kArchives) {
        if (std::find(missing.begin(), missing.end(), archive.fileName) != missing.end()) {
            problems.push_back({.type = ProblemType::MissingArchive, .path = (globals.*archive.path)()});
        }
    }
    for (const CatalogueProblem& problem : tags.problems()) {
        problems.push_back(
            {.type = ProblemType::Catalogue, .path = problem.path, .rows = {}, .reason = problem.reason});
    }
    std::string artifacts = globals.kindFolderPath(TagKind::Arti);
    artifacts.pop_back();
    for (const LeftoverTemporary& leftover : leftoverTemporaries(artifacts)) {
        InstallProblem problem{.type = ProblemType::LeftoverTemporary, .path = leftover.path};
        problem.age = leftover.age;
        problems.push_back(std::move(problem));
    }
    addShadowedFiles(tags, problems);
    addArtifactProblems(tags, definitions, problems);
    return problems;
}

std::vector<bool> artifactsWithProblems(const Tags& tags, const DefinitionTable& definitions) {
    std::vector<InstallProblem> problems;
    addShadowedFiles(tags, problems);
    addArtifactProblems(tags, definitions, problems);
    std::vector<bool> rows(tags.entries(TagKind::Arti).size(), false);
    for (const InstallProblem& problem : problems) {
        for (const std::size_t row : problem.rows) {
            rows[row] = true;
        }
    }
    return rows;
}

} // namespace ae
