/*
 * Filters the table's key presses and turns a plain Enter into the signal pressed.
 */
#include "windows/list/TableEnterKey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTableView>

namespace ae {

TableEnterKey::TableEnterKey(QTableView& table, QObject* parent) : QObject(parent) {
    table.installEventFilter(this);
}

bool TableEnterKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so that bit is masked out; Shift+Enter keeps
        // its own and goes on.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            emit pressed();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ae
