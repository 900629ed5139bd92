/*
 * Lists the kept copies and reports what the user wants done with one, without touching any copy
 * itself. showRows fills the table and remembers the rows; the selection then decides which
 * buttons are enabled. Double click, Enter and Delete all work by clicking a button, so each
 * choice passes through the same handler and leaves as restoreRequested or discardRequested with
 * the row's index. That index refers to the vector last given to showRows.
 */
#include "windows/recovery/RestoreEditsDialog.h"

#include "windows/common/RowTable.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ae {

namespace {

// Positions in the list of headings given to setUpRowTable, and in the order in which showRows
// adds the texts; all three must change together.
constexpr int kFieldsColumn = 2;
constexpr int kNoteColumn = 3;

} // namespace

RestoreEditsDialog::RestoreEditsDialog(QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("restoreUnsavedEdits"));
    setWindowTitle(tr("Restore Unsaved Edits"));
    auto* layout = new QVBoxLayout(this);
    summary_->setWordWrap(true);
    summary_->setText(
        tr("The editor ended before these edits were saved. Restore opens the selected one in "
           "the editor window as unsaved edits, made on the artifact as it is now; nothing is "
           "written until you save. Discard drops it. Closing this window keeps them for the next "
           "start."));
    layout->addWidget(summary_);
    table_->setObjectName(QStringLiteral("copyTable"));
    table_->setAccessibleName(tr("Unsaved edits"));
    setUpRowTable(*table_, {tr("Artifact"), tr("Kept"), tr("Changed Fields"), tr("Note")});
    // The artifact and the time as wide as they are; the fields and the note share the rest, wrapped, each
    // row as high as its texts: there are a few rows, and every word of them counts.
    QHeaderView* columns = table_->horizontalHeader();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(kFieldsColumn, QHeaderView::Stretch);
    columns->setSectionResizeMode(kNoteColumn, QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setWordWrap(true);
    table_->setTabKeyNavigation(false); // Tab goes on to the buttons
    table_->installEventFilter(this);   // Enter restores, Delete discards
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (restore_->isEnabled()) {
            restore_->click();
        }
    });
    connect(table_, &QTableWidget::itemSelectionChanged, this, &RestoreEditsDialog::selectionChanged);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    restore_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore_->setObjectName(QStringLiteral("restoreButton"));
    restore_->setDefault(true);
    discard_ = buttons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
    discard_->setObjectName(QStringLiteral("discardButton"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    // The buttons act on the selected row and leave closing to the window.
    connect(restore_, &QPushButton::clicked, this, [this] {
        // Asked at the click, so the signal carries the current row; with no selection it is -1
        // and nothing is sent.
        if (const int row = selectedRow(); row >= 0) {
            emit restoreRequested(row);
        }
    });
    connect(discard_, &QPushButton::clicked, this, [this] {
        if (const int row = selectedRow(); row >= 0) {
            emit discardRequested(row);
        }
    });
    // Only Close ends the dialog from here; the other two leave it open, so the receiver can show
    // the remaining rows.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void RestoreEditsDialog::showRows(const std::vector<Row>& rows) {
    // Replaced before the table changes, because selection signals sent during the refill make
    // selectionChanged read rows_.
    rows_ = rows;
    table_->clearContents();
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto row = static_cast<int>(i);
        const Row& shown = rows_[i];
        int column = 0;
        for (const QString& text : {shown.artifact, shown.when, shown.fields, shown.note}) {
            // setItem hands the item to the table, which deletes it when the contents are cleared
            // or replaced.
            auto* item = new QTableWidgetItem(text);
            item->setToolTip(text);
            table_->setItem(row, column++, item);
        }
    }
    // The changed fields take the room that is left; the note shows only where a row has one.
    const bool anyNote =
        std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return !row.note.isEmpty(); });
    table_->setColumnHidden(kNoteColumn, !anyNote);
    if (!rows_.empty()) {
        table_->selectRow(0);
    }
    // Called directly as well: with no rows, or with the first row already selected, the table may
    // report no change, and the buttons would still follow the old rows.
    selectionChanged();
}

int RestoreEditsDialog::selectedRow() const {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    // Selected cells of one row share its number, so the first is enough; -1 stands for no
    // selection.
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void RestoreEditsDialog::selectionChanged() {
    const int row = selectedRow();
    // The upper limit guards the index below: with one row in rows_ and row 2 still selected in
    // the table, both buttons go off instead of reading past the end.
    const bool any = row >= 0 && row < static_cast<int>(rows_.size());
    // A row that cannot be restored can still be discarded.
    restore_->setEnabled(any && rows_[static_cast<std::size_t>(row)].restorable);
    discard_->setEnabled(any);
}

bool RestoreEditsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && restore_->isEnabled()) {
            // Returning true ends the key here, so it reaches neither the table nor the dialog,
            // whose default button is Restore and would act on Enter itself. With the button
            // disabled the key goes on as usual.
            restore_->click();
            return true;
        }
        if (key == Qt::Key_Delete && discard_->isEnabled()) {
            discard_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ae
