/*
 * Builds a read-only table between two labels and fills all three from one comparison. The
 * constructor lays out the widgets once; showComparison then rewrites the title, the summary, the
 * rows and the line on other bytes, so it can be called again for another artifact without traces
 * of the last one. The table and the lower label are hidden when they have nothing to show.
 */
#include "windows/dialogs/ArchiveDifferencesDialog.h"

#include "windows/common/EntryDisplay.h"
#include "windows/common/ScreenFit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ae {

ArchiveDifferencesDialog::ArchiveDifferencesDialog(QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), table_(new QTableWidget(0, 3, this)),
      otherBytes_(new QLabel(this)) {
    setObjectName(QStringLiteral("archiveDifferences"));
    setWindowTitle(tr("Differences from Archive"));
    summary_->setWordWrap(true);
    otherBytes_->setWordWrap(true);
    table_->setObjectName(QStringLiteral("differencesTable"));
    table_->setAccessibleName(tr("Differing fields"));
    table_->setHorizontalHeaderLabels({tr("Field"), tr("Archive copy"), tr("Loose file")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have one fixed height, that of a line of text plus 6 pixels, which suits cells that do
    // not wrap.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The first two columns follow their contents, and the loose file's value takes the width that
    // they leave.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box reports it as rejected, not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    layout->addWidget(otherBytes_);
    layout->addWidget(buttons);
    resize(600, 460);
    ScreenFit::fitEachShowing(*this);
}

void ArchiveDifferencesDialog::showComparison(const QString& artifactName, const QString& looseFile,
                                              const ArchiveComparison& comparison,
                                              const std::function<QString(const std::string&)>& fieldLabel) {
    setWindowTitle(tr("Differences from Archive: %1").arg(artifactName));
    if (comparison.identical()) {
        summary_->setText(tr("The loose file %1 holds the same values as the archive copy.").arg(looseFile));
    } else {
        summary_->setText(
            tr("How the loose file %1, as saved, differs from the archive copy that it overrides:")
                .arg(looseFile));
    }
    // The rows must exist before the cells are filled, since setItem needs a valid row; rows
    // beyond the new count go with their items.
    table_->setRowCount(static_cast<int>(comparison.fields.size()));
    int row = 0;
    for (const FieldDifference& difference : comparison.fields) {
        const QStringList cells{fieldLabel(difference.field), fromLatin1(difference.before),
                                fromLatin1(difference.after)};
        for (int column = 0; column < cells.size(); ++column) {
            // The table takes ownership of the item and deletes the one that was in the cell
            // before.
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
        ++row;
    }
    table_->setVisible(!comparison.fields.empty());

    QStringList others;
    if (comparison.nameDiffers) {
        others << tr("The name differs.");
    }
    if (comparison.otherDefinitionBytes > 0) {
        // The count picks the singular or plural form; tr takes it as an int, hence the cast.
        others << tr("%n byte(s) of the definition that no control shows differ.", nullptr,
                     static_cast<int>(comparison.otherDefinitionBytes));
    }
    if (comparison.otherHeaderBytes > 0) {
        others << tr("%n byte(s) of the tag header besides the name differ.", nullptr,
                     static_cast<int>(comparison.otherHeaderBytes));
    }
    // With a differing name and 3 differing header bytes the line holds two sentences with a space
    // between; with no such difference it is empty and hidden.
    otherBytes_->setText(others.join(QLatin1Char(' ')));
    otherBytes_->setVisible(!others.isEmpty());
}

} // namespace ae
