#pragma once

#include "catalogue/Tags.h"
#include "query/InstallProblems.h"

#include <QDialog>

#include <cstddef>
#include <vector>

class QLabel;
class QTableWidget;

namespace ae {

// Every problem of the install, as artifact-tool's `check` finds them: missing archives, the files that the
// catalogue skipped or found damaged, leftover temporaries, loose files that a later one with the same TagId
// hides, artifacts that cannot be read or refer to a missing tag, and TagIds that archive artifacts share.
// Each row names its file or artifact; Enter or a double click on an artifact's row opens it.
class InstallProblemsDialog : public QDialog {
    Q_OBJECT

public:
    explicit InstallProblemsDialog(QWidget* parent);

    // The problems of `tags`; without `problems` (the definitions are still being read), the catalogue's own.
    void showProblems(const Tags& tags, const std::vector<InstallProblem>* problems);
    QTableWidget* problemTable() const { return table_; }

signals:
    void openArtifact(std::size_t row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openCurrent();

    QLabel* summary_;
    QTableWidget* table_;
};

} // namespace ae
