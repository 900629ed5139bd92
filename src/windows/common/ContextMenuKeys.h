#pragma once

#include <QObject>

class QWidget;

namespace ae {

// Shift+F10 and the Menu key open the context menu of the control that has the focus, as a right click on it
// does (the menu of a box's line edit, for an editable combo box), on every platform. The menus that a
// platform opens from the keyboard itself (X11's for the Menu key, Windows' for both) are left out in the
// window, so that no key opens a menu twice.
class ContextMenuKeys : public QObject {
    Q_OBJECT

public:
    // Watches `window` and every widget in it, now and after.
    explicit ContextMenuKeys(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject& object);
};

} // namespace ae
