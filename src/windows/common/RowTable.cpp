/*
 * Gives a table its columns and the settings for picking one row, and leaves adding rows to the
 * caller.
 */
#include "windows/common/RowTable.h"

#include <QHeaderView>
#include <QTableWidget>

namespace ae {

void setUpRowTable(QTableWidget& table, const QStringList& headers) {
    // The columns come first, since setHorizontalHeaderLabels() labels only columns that exist.
    table.setColumnCount(static_cast<int>(headers.size()));
    table.setHorizontalHeaderLabels(headers);
    table.horizontalHeader()->setStretchLastSection(true);
    table.verticalHeader()->setVisible(false);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setWordWrap(false);
}

} // namespace ae
