/*
 * Lists saved queries in a table of two columns and turns the user's choices into the signals
 * useQuery and removeQuery; it changes no stored query itself. showQueries fills the table,
 * selectionMoved keeps the buttons in step with the current row, and buttons, keys and double
 * click end in useCurrent or removeCurrent. A removed query stays listed until the receiver of the
 * signal calls showQueries again.
 */
#include "windows/dialogs/SavedQueriesDialog.h"

#include "windows/common/RowTable.h"
#include "windows/common/ScreenFit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ae {

SavedQueriesDialog::SavedQueriesDialog(QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(this)), use_(nullptr), remove_(nullptr) {
    setObjectName(QStringLiteral("savedQueries"));
    setWindowTitle(tr("Saved Queries"));
    auto* layout = new QVBoxLayout(this);
    auto* summary = new QLabel(tr("&Saved queries; Enter puts the selected one into the filter:"), this);
    summary->setWordWrap(true);
    summary->setBuddy(table_);
    layout->addWidget(summary);
    table_->setObjectName(QStringLiteral("savedQueryTable"));
    table_->setAccessibleName(tr("Saved queries"));
    setUpRowTable(*table_, {tr("Name"), tr("Query")});
    table_->installEventFilter(this); // Enter uses, Delete removes
    connect(table_, &QTableWidget::cellDoubleClicked, this, &SavedQueriesDialog::useCurrent);
    // use_ and remove_ are still null here. The table has no cells yet, so selectionMoved does not
    // run before they are made; filling the table above them would break that.
    connect(table_, &QTableWidget::currentCellChanged, this, &SavedQueriesDialog::selectionMoved);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    use_ = buttons->addButton(tr("&Use"), QDialogButtonBox::AcceptRole);
    use_->setObjectName(QStringLiteral("useSavedQuery"));
    remove_ = buttons->addButton(tr("&Remove"), QDialogButtonBox::DestructiveRole);
    remove_->setObjectName(QStringLiteral("removeSavedQuery"));
    connect(use_, &QPushButton::clicked, this, &SavedQueriesDialog::useCurrent);
    connect(remove_, &QPushButton::clicked, this, &SavedQueriesDialog::removeCurrent);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(560, 360);
    ScreenFit::fitEachShowing(*this); // over the list, and whole on a small screen or at a large scale
    selectionMoved();
}

void SavedQueriesDialog::showQueries(const std::vector<std::pair<QString, QString>>& saved) {
    // Read before the row count changes, since removing rows can move the current cell.
    const int current = table_->currentRow();
    table_->setRowCount(static_cast<int>(saved.size()));
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const auto row = static_cast<int>(i);
        // The table owns the items, and deletes the one that was in the cell before.
        table_->setItem(row, 0, new QTableWidgetItem(saved[i].first));
        auto* query = new QTableWidgetItem(saved[i].second);
        query->setToolTip(saved[i].second);
        table_->setItem(row, 1, query);
    }
    table_->resizeColumnToContents(0);
    if (!saved.empty()) {
        // If row 4 was current and 4 queries remain, row 3 becomes current; from -1, no selection,
        // it becomes 0. An empty list is kept out, as the upper bound would then be -1, below the
        // lower one.
        table_->setCurrentCell(std::clamp(current, 0, static_cast<int>(saved.size()) - 1), 0);
    }
    // Needed by hand: no signal comes when the current cell stays the same.
    selectionMoved();
}

void SavedQueriesDialog::selectionMoved() {
    const bool selected = table_->currentRow() >= 0 && table_->currentRow() < table_->rowCount();
    use_->setEnabled(selected);
    remove_->setEnabled(selected);
}

void SavedQueriesDialog::useCurrent() {
    // With no current row, item() gives null, so Enter in an empty list does nothing.
    if (const QTableWidgetItem* query = table_->item(table_->currentRow(), 1); query != nullptr) {
        emit useQuery(query->text());
        close();
    }
}

void SavedQueriesDialog::removeCurrent() {
    if (const QTableWidgetItem* name = table_->item(table_->currentRow(), 0); name != nullptr) {
        // The name tells the receiver which query to forget. The receiver may refill the table
        // during the signal, which deletes this item, so do not use it afterwards.
        emit removeQuery(name->text());
    }
}

bool SavedQueriesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            useCurrent();
            // Taken here, the key does not reach the dialog, where Enter would press the default
            // button as well.
            return true;
        }
        if (key == Qt::Key_Delete) {
            removeCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ae
