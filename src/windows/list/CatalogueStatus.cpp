#include "windows/list/CatalogueStatus.h"

#include "catalogue/InstallShape.h"
#include "platform/FileSystem.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/ProblemText.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace ae {

namespace {

// How many problems the status bar spells out; the tooltip has them all.
constexpr qsizetype kProblemsInSummary = 2;

QString problemText(const CatalogueProblem& problem, const Globals& globals) {
    return QStringLiteral("%1: %2").arg(displayedPath(globals.relativeToRoot(problem.path)),
                                        ProblemText::reasonOf(problem));
}

} // namespace

CatalogueStatus CatalogueStatus::of(const Tags& tags) {
    CatalogueStatus status;
    status.artifacts = tags.artiHeaderLength();
    const auto& problems = tags.problems();
    if (problems.empty()) {
        return status;
    }
    QStringList all;
    for (const CatalogueProblem& problem : problems) {
        all << problemText(problem, tags.globals());
    }
    const auto count = static_cast<qsizetype>(problems.size());
    QStringList shown = all.mid(0, kProblemsInSummary);
    if (count > kProblemsInSummary) {
        shown << tr("and %n more", nullptr, static_cast<int>(count - kProblemsInSummary));
    }
    //: After the count of artifacts in the status bar: "32 artifacts. 3 problems reading the install: ..."
    status.problems = tr(". %n problem(s) reading the install: %1", nullptr, static_cast<int>(count))
                          .arg(shown.join(QStringLiteral("; ")));
    status.details = all.join(QLatin1Char('\n'));
    return status;
}

QString CatalogueStatus::countLine(Shown what, int shown) const {
    const int count = artifacts;
    switch (what) {
    case Shown::All:
        break;
    case Shown::Filtered:
        //: The status bar while the filter shows some of the artifacts: "3 of 32 artifacts".
        return tr("%1 of %n artifact(s)", nullptr, count).arg(shown);
    case Shown::Query:
        //: The status bar while a query of the filter shows some of the artifacts: "Query: 3 of 32
        //: artifacts".
        return tr("Query: %1 of %n artifact(s)", nullptr, count).arg(shown);
    case Shown::AllAfterError:
        //: The status bar while the filter's query has an error and the list shows every artifact.
        return tr("No filter: %n artifact(s)", nullptr, count);
    case Shown::FilteredAfterError:
        //: The status bar while the filter's query has an error: the rows shown are those of the text that
        //: the filter held before.
        return tr("Last good filter: %1 of %n artifact(s)", nullptr, count).arg(shown);
    case Shown::QueryAfterError:
        //: The status bar while the filter's query has an error: the rows shown are those of the last query
        //: that could be used.
        return tr("Last good query: %1 of %n artifact(s)", nullptr, count).arg(shown);
    }
    return tr("%n artifact(s)", nullptr, count);
}

bool holdsInstall(const Globals& globals) {
    return InstallShape::of(globals).isInstall(); // the same test as artifact-tool's
}

QString installFolderText(const Globals& globals) {
    // Absolute, and with a ".." left only where it does not lead to the parent: QDir would drop each ".."
    // with the name before it, even where that name is a link.
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(utf8Path(globals.ROOT()), failed);
    return displayedPath(failed ? globals.ROOT() : utf8Text(absolute));
}

QString emptyListText(const Globals& globals) {
    const QString folder = installFolderText(globals).toHtmlEscaped();
    if (holdsInstall(globals)) {
        return CatalogueStatus::tr("<p>The install in %1 lists no artifacts.</p>").arg(folder);
    }
    return CatalogueStatus::tr(
               "<p><b>There is no install in %1</b></p>"
               "<p>An install folder holds the folder \"tags\" with the game's archives, or the folder "
               "\"local\" with the folder \"artifacts\".</p>"
               "<p>Open one with <b>File &gt; Open Install Folder...</b> (Ctrl+O), or start the editor with "
               "it:</p>"
               "<p><tt>artifact-editor DIR</tt><br><tt>artifact-editor --demo</tt> (a demo install)</p>")
        .arg(folder);
}

} // namespace ae
