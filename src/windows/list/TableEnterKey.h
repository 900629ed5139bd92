#pragma once

#include <QObject>

class QTableView;

namespace ae {

// Enter in the list's table, with no modifier but the keypad's: `pressed`, which opens the selected row;
// the table takes no other part of the key.
class TableEnterKey : public QObject {
    Q_OBJECT

public:
    TableEnterKey(QTableView& table, QObject* parent);

signals:
    void pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ae
