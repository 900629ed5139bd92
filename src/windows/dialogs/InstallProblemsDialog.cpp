#include "windows/dialogs/InstallProblemsDialog.h"

#include "windows/common/EntryDisplay.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ae {

InstallProblemsDialog::InstallProblemsDialog(QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("installProblems"));
    setWindowTitle(tr("Install Problems"));
    auto* layout = new QVBoxLayout(this);
    auto* summary = new QLabel(tr("The files that the catalogue skipped or found damaged:"), this);
    layout->addWidget(summary);
    table_->setObjectName(QStringLiteral("problemTable"));
    table_->setAccessibleName(tr("Install problems"));
    table_->setColumnCount(2);
    table_->setHorizontalHeaderLabels({tr("File"), tr("Problem")});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    summary->setBuddy(table_);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(720, 360);
}

void InstallProblemsDialog::showProblems(const Tags& tags) {
    const std::vector<CatalogueProblem>& problems = tags.problems();
    table_->setRowCount(static_cast<int>(problems.size()));
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const auto row = static_cast<int>(i);
        table_->setItem(row, 0,
                        new QTableWidgetItem(displayedPath(tags.globals().relativeToRoot(problems[i].path))));
        table_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(problems[i].reason)));
    }
    table_->resizeColumnToContents(0);
}

} // namespace ae
