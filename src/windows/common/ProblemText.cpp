/*
 * Words an install problem in two parts: subjectOf() gives the file or artifact it is about, and
 * of() what is wrong with it. The type of the problem decides which of its fields of() reads. The
 * class's own sentences are translated by its tr(), while labels and reasons that come from
 * elsewhere are looked up under their own contexts, such as "ae::Field".
 */
#include "windows/common/ProblemText.h"

#include "windows/common/EntryDisplay.h"
#include "windows/common/UserPrompts.h"

namespace ae {

namespace {

QString tagIdOf(const TagId& id) {
    return fromLatin1(Tags::NoTagCheck(id.bytes));
}

} // namespace

QString ProblemText::kindNoun(TagKind kind) {
    switch (kind) {
    case TagKind::Arti:
        return tr("artifact");
    case TagKind::Coll:
        return tr("collection");
    case TagKind::Mons:
        return tr("monster");
    case TagKind::Proj:
        return tr("projectile");
    case TagKind::Stli:
        return tr("string list");
    }
    // Reached only by a value outside the cases, which gives an empty text.
    return {};
}

QString ProblemText::kindTitle(TagKind kind) {
    switch (kind) {
    case TagKind::Arti:
        return tr("Artifacts");
    case TagKind::Coll:
        return tr("Collections");
    case TagKind::Mons:
        return tr("Monsters");
    case TagKind::Proj:
        return tr("Projectiles");
    case TagKind::Stli:
        return tr("String Lists");
    }
    return {};
}

QString ProblemText::referenceName(FieldId reference) {
    // The std::string ends the label with the NUL that translate() reads up to, and lives until
    // the call returns.
    return QCoreApplication::translate("ae::Field", std::string(field(reference).label).c_str());
}

QString ProblemText::reasonOf(const CatalogueProblem& problem) {
    return translatedMessage("ae::CatalogueProblem", problem.reasonTemplate, problem.reason);
}

QString ProblemText::of(const InstallProblem& problem, const Tags& tags) {
    switch (problem.type) {
    case ProblemType::MissingArchive:
        return tr("missing: the catalogue lists none of the tags that it holds");
    case ProblemType::Catalogue:
        return translatedMessage("ae::CatalogueProblem", problem.reasonTemplate, problem.reason);
    case ProblemType::LeftoverTemporary:
        return tr(
            "left behind by a save that did not finish; the next save removes it once it is a minute old");
    case ProblemType::ShadowedLooseFile:
        // One arg() call fills both places in a single pass, so a "%2" inside the file's path is
        // not taken for a place to fill.
        return tr("never used: the later loose file %1 has the same TagId %2")
            .arg(displayedPath(tags.globals().relativeToRoot(tags.entry(problem.kind, problem.entry).path())),
                 tagIdOf(problem.tagId));
    case ProblemType::Unloadable:
        return tr("cannot be loaded: %1")
            .arg(translatedMessage("ae::Error", problem.reasonTemplate, problem.reason));
    case ProblemType::UnknownReference:
        //: "Projectile refers to gone, which no projectile of the catalogue has"
        return tr("%1 refers to %2, which no %3 of the catalogue has")
            .arg(referenceName(problem.field), tagIdOf(problem.tagId),
                 kindNoun(field(problem.field).refersTo));
    case ProblemType::SharedTagId:
        // The number of rows fills %n and picks the plural form; %1 is left for arg().
        return tr("the archive has %n artifact(s) with the TagId %1; a loose file can only override the "
                  "first",
                  nullptr, static_cast<int>(problem.rows.size()))
            .arg(tagIdOf(problem.tagId));
    }
    return {};
}

QString ProblemText::subjectOf(const InstallProblem& problem, const Tags& tags) {
    // A path takes precedence over rows; with neither, the subject is empty.
    if (!problem.path.empty()) {
        return displayedPath(tags.globals().relativeToRoot(problem.path));
    }
    if (problem.rows.empty()) {
        return {};
    }
    const std::size_t row = problem.rows.front();
    // Only the first row is named: rows 12 and 40 give "#12" and the name of artifact 12. The name
    // goes in last, so a "%" in it is not read as a place to fill.
    return QStringLiteral("#%1 %2").arg(row).arg(displayedName(tags.entry(TagKind::Arti, row)));
}

} // namespace ae
