#pragma once

#include <QStringList>

class QTableWidget;

namespace ae {

// A dialog's table of rows to pick one from (the install's problems, the saved queries, the copies of unsaved
// edits): the columns headed by `headers`, the last one stretched to the table's width, no row numbers, no
// editing, one whole row selected at a time, each text on one line.
void setUpRowTable(QTableWidget& table, const QStringList& headers);

} // namespace ae
