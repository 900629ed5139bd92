#include "windows/common/ContextMenuKey.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace ae {

namespace {

bool opensContextMenu(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// Where a menu opened from the keyboard appears: at the text cursor or the current item, as the control says
// it, else at the control's middle.
QPoint menuPlace(QWidget& control) {
    const QRect cursor = control.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return cursor.isValid() && control.rect().contains(cursor.center()) ? cursor.bottomLeft()
                                                                        : control.rect().center();
}

} // namespace

ContextMenuKey::ContextMenuKey() {
    QCoreApplication::instance()->installEventFilter(this);
}

ContextMenuKey::~ContextMenuKey() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        // The platform's own, from the keyboard: the key press below has opened the menu already.
        return event->spontaneous() &&
               static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
    }
    if (event->type() != QEvent::KeyPress || !opensContextMenu(*static_cast<const QKeyEvent*>(event))) {
        return false;
    }
    // The control with the focus is the one asked. An open menu keeps the key for itself.
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr || control->windowType() == Qt::Popup) {
        return false;
    }
    if (auto* box = qobject_cast<QComboBox*>(control); box != nullptr && box->lineEdit() != nullptr) {
        control = box->lineEdit();
    }
    const QPoint place = menuPlace(*control);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, place, control->mapToGlobal(place), Qt::NoModifier);
    QCoreApplication::sendEvent(control, &menu); // and on to its parents, while none takes it
    return true;
}

} // namespace ae
