#pragma once

#include <QObject>

namespace ae {

// Shift+F10 opens the context menu of the control that has the focus, in every window of the program, as the
// Menu key does: the control gets the same keyboard context-menu event, at its cursor or current item, and a
// control without a menu of its own passes it on to its parents. While one lives, the application's key
// presses go through it; the program makes one after the application and keeps it to the end.
class ContextMenuKey : public QObject {
public:
    ContextMenuKey();
    ~ContextMenuKey() override;
    ContextMenuKey(const ContextMenuKey&) = delete;
    ContextMenuKey& operator=(const ContextMenuKey&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ae
