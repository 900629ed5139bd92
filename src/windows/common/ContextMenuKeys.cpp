#include "windows/common/ContextMenuKeys.h"

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace ae {

namespace {

bool opensContextMenu(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// Where a menu opened from the keyboard appears: at the text cursor or the current item, as the control says
// it, else at the control's middle.
QPoint menuPlace(QWidget& control) {
    const QRect cursor = control.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return cursor.isValid() && control.rect().contains(cursor.center()) ? cursor.bottomLeft()
                                                                        : control.rect().center();
}

} // namespace

ContextMenuKeys::ContextMenuKeys(QWidget& window) : QObject(&window) {
    watch(window);
}

void ContextMenuKeys::watch(QObject& object) {
    object.installEventFilter(this);
    for (QObject* child : object.children()) {
        if (child->isWidgetType()) {
            watch(*child);
        }
    }
}

bool ContextMenuKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
            watch(*child);
        }
        break;
    case QEvent::ContextMenu:
        // The platform's own, from the keyboard: the key press below opens the menu.
        if (event->spontaneous() &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        auto* control = qobject_cast<QWidget*>(watched);
        if (control == nullptr || !opensContextMenu(key)) {
            break;
        }
        // An editable box's menu is its line edit's, which a right click reaches.
        if (auto* box = qobject_cast<QComboBox*>(control); box != nullptr && box->lineEdit() != nullptr) {
            control = box->lineEdit();
        }
        const QPoint place = menuPlace(*control);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, place, control->mapToGlobal(place),
                               key.modifiers());
        QApplication::sendEvent(control, &menu); // and on to its parents, while none takes it
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ae
