#include "windows/list/ListProblems.h"

#include "catalogue/CatalogueChange.h"
#include "session/InstallSession.h"
#include "windows/common/ProblemText.h"
#include "windows/list/ArtifactListModel.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace ae {

ListProblems::ListProblems(InstallSession& session, ArtifactListModel& model)
    : session_(session), model_(model) {}

void ListProblems::catalogueChanged(const CatalogueChange& change) {
    list_.reset(); // its rows were the catalogue's before the change
    markChanges_.add(change);
}

void ListProblems::tablesReadingStarted() {
    marks_.reset();
    markChanges_.addEverything();
    model_.setProblemMarks({}, {});
}

void ListProblems::tablesChanged() {
    list_.reset();
    showMarks();
}

// Only the rows whose marks the changes since the last marks may have set or cleared are told, so that a
// change of one artifact does not make every row's mark be asked again.
void ListProblems::showMarks() {
    ArtifactProblemMarks marks(session_.tags(), session_.tables().tables()->definitions);
    const std::optional<std::vector<std::size_t>> changedRows =
        markChanges_.rows(marks_ ? &*marks_ : nullptr, marks);
    marks_ = std::move(marks);
    markChanges_.clear();
    if (changedRows) {
        model_.problemMarksChanged(*changedRows);
        return;
    }
    // Asked of the catalogue and the tables as they are when a row is shown.
    model_.setProblemMarks(
        [this](std::size_t row) {
            const ArtifactTables* tables = session_.tables().tables();
            return tables != nullptr && marks_ && marks_->has(session_.tags(), tables->definitions, row);
        },
        [this](std::size_t row) { return reasonOfRow(row); });
}

const std::vector<InstallProblem>& ListProblems::list() {
    if (!list_) {
        list_ = installProblems(session_.tags(), session_.tables().tables()->definitions);
    }
    return *list_;
}

const std::vector<InstallProblem>* ListProblems::listIfRead() {
    return session_.tables().tables() != nullptr ? &list() : nullptr;
}

QString ListProblems::reasonOfRow(std::size_t row) {
    if (session_.tables().tables() == nullptr) {
        return {};
    }
    const Tags& tags = session_.tags();
    QStringList reasons;
    for (const InstallProblem& problem : list()) {
        if (std::find(problem.rows.begin(), problem.rows.end(), row) != problem.rows.end()) {
            reasons << (problem.path.empty() ? ProblemText::of(problem, tags)
                                             : ProblemText::subjectOf(problem, tags) + QStringLiteral(": ") +
                                                   ProblemText::of(problem, tags));
        }
    }
    return reasons.join(QLatin1Char('\n'));
}

} // namespace ae
