#pragma once

#include <QObject>

namespace ae {

// Shift+F10 and the Menu key open the context menu of the control that has the focus, in every window of the
// program, as a right click on it does: the control gets a keyboard context-menu event at its text cursor or
// current item (an editable box's goes to its line edit, whose menu a right click opens), and a control
// without a menu of its own passes it on to its parents. The menus that a platform opens from the keyboard
// itself (X11's for the Menu key, Windows' for both) are left out, so that no key opens a menu twice. While
// one lives, the application's events go through it; the program makes one after the application and keeps
// it to the end.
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
