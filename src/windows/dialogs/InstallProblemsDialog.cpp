/*
 * Shows either the full list of install problems or, when that list is null, the ones the
 * catalogue itself has recorded. showProblems turns both kinds into the same pairs of texts and
 * notes which rows stand for an artifact; that number travels in the item of the first column. A
 * double click or Enter leads to openCurrent, which reads it back and emits openArtifact, leaving
 * the dialog open.
 */
#include "windows/dialogs/InstallProblemsDialog.h"

#include "windows/common/EntryDisplay.h"
#include "windows/common/ProblemText.h"
#include "windows/common/RowTable.h"
#include "windows/common/ScreenFit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ae {

namespace {

constexpr int kRowRole = Qt::UserRole + 1; // the artifact's catalogue row, on a problem of one

} // namespace

InstallProblemsDialog::InstallProblemsDialog(QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("installProblems"));
    setWindowTitle(tr("Install Problems"));
    auto* layout = new QVBoxLayout(this);
    summary_->setObjectName(QStringLiteral("problemsSummary"));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    table_->setObjectName(QStringLiteral("problemTable"));
    table_->setAccessibleName(tr("Install problems"));
    setUpRowTable(*table_, {tr("File or Artifact"), tr("Problem")});
    // The filter sees the key before the table does, which a connection to the table's signals
    // would not give.
    table_->installEventFilter(this); // Enter opens the row's artifact
    connect(table_, &QTableWidget::cellDoubleClicked, this, &InstallProblemsDialog::openCurrent);
    summary_->setBuddy(table_);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(720, 360);
    ScreenFit::fitEachShowing(*this);
}

void InstallProblemsDialog::showProblems(const Tags& tags, const std::vector<InstallProblem>* problems) {
    std::vector<std::pair<QString, QString>> rows;
    // Runs beside `rows`, one entry for each, so both lists must grow together: artifacts[i]
    // belongs to rows[i], and an empty entry marks a row that opens nothing.
    std::vector<std::optional<std::size_t>> artifacts;
    if (problems != nullptr) {
        summary_->setText(tr("Everything that would trouble the game or the editor; Enter opens an "
                             "artifact's row in the editor:"));
        for (const InstallProblem& problem : *problems) {
            rows.emplace_back(ProblemText::subjectOf(problem, tags), ProblemText::of(problem, tags));
            // A problem with a path gets no artifact to open; one without a path opens the first
            // of its rows, so rows {7, 9} give 7.
            artifacts.push_back(problem.path.empty() && !problem.rows.empty()
                                    ? std::optional(problem.rows.front())
                                    : std::nullopt);
        }
    } else {
        summary_->setText(tr("The files that the catalogue skipped or found damaged (the rest follows once "
                             "the artifacts' definitions are read):"));
        for (const CatalogueProblem& problem : tags.problems()) {
            rows.emplace_back(displayedPath(tags.globals().relativeToRoot(problem.path)),
                              ProblemText::reasonOf(problem));
            artifacts.emplace_back();
        }
    }
    // Nothing found says so, as `check` does, where an empty table would leave the user guessing.
    if (rows.empty()) {
        // Replaces the heading set above. The two texts differ because, without the full list, an
        // empty result says nothing yet about the artifacts' definitions.
        summary_->setText(problems != nullptr
                              ? tr("No problems found.")
                              : tr("The catalogue found no problems; the rest follows once the artifacts' "
                                   "definitions are read."));
    }
    table_->setVisible(!rows.empty());
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto row = static_cast<int>(i);
        auto* subject = new QTableWidgetItem(rows[i].first);
        if (artifacts[i]) {
            // Stored as qulonglong, which QVariant holds directly, and cast back in openCurrent.
            // An item without this data answers with an invalid variant, not with row 0.
            subject->setData(kRowRole, QVariant::fromValue(static_cast<qulonglong>(*artifacts[i])));
        }
        table_->setItem(row, 0, subject);
        table_->setItem(row, 1, new QTableWidgetItem(rows[i].second));
    }
    // Measured after the cells are filled, so that the column fits the subjects now shown.
    table_->resizeColumnToContents(0);
}

void InstallProblemsDialog::openCurrent() {
    // Without a current row, currentRow is -1 and item gives null. Column 0 is read whichever cell
    // was clicked, because showProblems stores the number there.
    const QTableWidgetItem* subject = table_->item(table_->currentRow(), 0);
    if (subject != nullptr && subject->data(kRowRole).isValid()) {
        emit openArtifact(static_cast<std::size_t>(subject->data(kRowRole).toULongLong()));
    }
}

bool InstallProblemsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openCurrent();
            // Consumes the key even on a row without an artifact, so that it does not go on to the
            // dialog, where Enter can press a button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ae
