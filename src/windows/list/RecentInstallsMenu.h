#pragma once

#include "install/Globals.h"
#include "windows/common/UserPrompts.h"

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace ae {

// File > Open Recent of the list window: the installs opened last, the latest first, each opened by
// `open` as File > Open Install Folder... opens one.
class RecentInstallsMenu : public QObject {
    Q_OBJECT

public:
    RecentInstallsMenu(QMenu& menu, QWidget& window, UserPrompts& prompts, std::function<void(Globals)> open,
                       QObject* parent = nullptr);

    // An install that the window opened goes to the top of the menu.
    void remember(const Globals& globals);

private:
    void refresh();

    QMenu& menu_;
    QWidget& window_;
    UserPrompts& prompts_;
    std::function<void(Globals)> open_;
};

} // namespace ae
