/*
 * Routes the undo and redo keys of a whole window to one QUndoGroup. The object installs itself as
 * event filter on the window and, level by level, on each widget below it; ChildAdded events
 * extend this to widgets added later. A key passes the filter twice: first as ShortcutOverride,
 * where it is claimed, then as KeyPress, where the step is done.
 */
#include "windows/editor/HistoryKeys.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QUndoGroup>
#include <QWidget>

namespace ae {

namespace {

enum class Step { None, Undo, Redo };

Step stepOf(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Undo)) {
        return Step::Undo;
    }
    // Ctrl+Shift+Z and Ctrl+Y are tested besides the platform's own Redo, which may be just one of
    // them. The modifiers must match exactly, so Ctrl+Alt+Y is no redo.
    if (key.matches(QKeySequence::Redo) ||
        (key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && key.key() == Qt::Key_Z) ||
        (key.modifiers() == Qt::ControlModifier && key.key() == Qt::Key_Y)) {
        return Step::Redo;
    }
    return Step::None;
}

} // namespace

HistoryKeys::HistoryKeys(QWidget& window, QUndoGroup& history) : QObject(&window), history_(history) {
    watch(window);
}

// Qt sends ChildAdded only to the direct parent, so each level needs the filter. Watching a widget
// twice does no harm: Qt moves a filter installed again, it does not double it.
void HistoryKeys::watch(QObject& object) {
    object.installEventFilter(this);
    for (QObject* child : object.children()) {
        if (child->isWidgetType()) {
            watch(*child);
        }
    }
}

bool HistoryKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
            watch(*child);
        }
        break;
    case QEvent::ShortcutOverride:
        // Claimed here, so that neither a line edit's own undo nor an ambiguous shortcut takes the key; the
        // key press that follows does the step.
        if (stepOf(*static_cast<QKeyEvent*>(event)) != Step::None) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        switch (stepOf(*static_cast<QKeyEvent*>(event))) {
        // The key is consumed even when the history has nothing to undo; otherwise it would reach
        // the focused line edit and undo its text there.
        case Step::Undo:
            history_.undo();
            return true;
        case Step::Redo:
            history_.redo();
            return true;
        case Step::None:
            break;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ae
