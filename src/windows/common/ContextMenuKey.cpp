#include "windows/common/ContextMenuKey.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ae {

ContextMenuKey::ContextMenuKey() {
    QCoreApplication::instance()->installEventFilter(this);
}

ContextMenuKey::~ContextMenuKey() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) {
        return false;
    }
    // The key reaches the window first and then the control with the focus; the control is the one asked. An
    // open menu keeps the key for itself.
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr || control->windowType() == Qt::Popup) {
        return false;
    }
    // Where the Menu key puts it: at the text cursor of a field, at the current item of a list or table.
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at), Qt::NoModifier);
    QCoreApplication::sendEvent(control, &menu);
    return true;
}

} // namespace ae
