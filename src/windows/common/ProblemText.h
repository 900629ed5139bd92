#pragma once

#include "catalogue/Tags.h"
#include "install/TagKind.h"
#include "query/InstallProblems.h"

#include <QCoreApplication>
#include <QString>

namespace ae {

// The windows' words for the install's problems and for the kinds of tag.
class ProblemText {
    Q_DECLARE_TR_FUNCTIONS(ProblemText)

public:
    // What a problem of the install is, without the file or artifact it is about: "left behind by a save
    // that did not finish", "Projectile refers to gone, which no projectile of the catalogue has".
    static QString of(const InstallProblem& problem, const Tags& tags);
    // Why the catalogue skipped a file or found it damaged ("skipped (...)").
    static QString reasonOf(const CatalogueProblem& problem);
    // The file or artifact a problem is about: a path relative to the install, or "#ROW NAME".
    static QString subjectOf(const InstallProblem& problem, const Tags& tags);
    // A kind as a word in a sentence ("projectile") and as a list's title ("Projectiles").
    static QString kindNoun(TagKind kind);
    static QString kindTitle(TagKind kind);
    // A reference's name as its control's label says it ("Projectile").
    static QString referenceName(FieldId reference);
};

} // namespace ae
