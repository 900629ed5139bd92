#pragma once

#include <QObject>

class QUndoGroup;
class QWidget;

namespace ae {

// Undo (Ctrl+Z), Redo (Ctrl+Shift+Z, Ctrl+Y) from every control of a window reach the window's history,
// whichever control has the focus: check boxes, number fields, the editable reference boxes and their line
// edits (whose own undo would otherwise take the keys, also when a screen reader ticked a box while the focus
// stayed in one), buttons and views.
class HistoryKeys : public QObject {
    Q_OBJECT

public:
    // Watches `window` and every widget in it, now and after; `history` is the window's.
    HistoryKeys(QWidget& window, QUndoGroup& history);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject& object);

    QUndoGroup& history_;
};

} // namespace ae
