#pragma once

#include "query/InstallProblems.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace ae {

class ArtifactListModel;
class InstallSession;
struct CatalogueChange;

// The install's problems as the list window shows them: the mark and the reasons on each row, and the list of
// View > Install Problems, each worked out from the session's catalogue and tables only when asked for.
class ListProblems {
public:
    ListProblems(InstallSession& session, ArtifactListModel& model);

    // The catalogue changed: the list is made anew when next asked, the marks of the rows that the change
    // touched are asked again.
    void catalogueChanged(const CatalogueChange& change);
    // The tables are read anew: no marks until they are in.
    void tablesReadingStarted();
    // The tables were read or followed a change: the marks for them.
    void tablesChanged();
    // The install's problems, worked out once per change of the tables; the tables must be read.
    const std::vector<InstallProblem>& list();
    // The same, or none while the tables are read.
    const std::vector<InstallProblem>* listIfRead();

private:
    // Only the rows whose marks the changes since the last marks may have set or cleared are told.
    void showMarks();
    QString reasonOfRow(std::size_t row);

    InstallSession& session_;
    ArtifactListModel& model_;
    std::optional<std::vector<InstallProblem>> list_;
    std::optional<ArtifactProblemMarks> marks_; // of the tables as the list shows them
    ProblemMarkChanges markChanges_;            // since the marks were made
};

} // namespace ae
