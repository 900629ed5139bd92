#pragma once

#include "install/Globals.h"
#include "windows/common/UserPrompts.h"

#include <QObject>

#include <functional>

class QWidget;

namespace ae {

// How the list window comes to another install: File > Open Install Folder... chooses its folder, and a
// first run with no install asks for one, saying what an install folder holds.
class InstallFolderChooser : public QObject {
    Q_OBJECT

public:
    // `shown` is the install that the window shows now; `open` opens the one chosen.
    InstallFolderChooser(QWidget& window, UserPrompts& prompts, std::function<const Globals&()> shown,
                         std::function<void(Globals)> open, QObject* parent = nullptr);

    // Asks for the folder, starting at the install shown, and opens the one chosen.
    void choose();
    // Asks the user for the game's install, saying what an install folder holds, and opens the one chosen.
    void askForInstall();

private:
    QWidget& window_;
    UserPrompts& prompts_;
    std::function<const Globals&()> shown_;
    std::function<void(Globals)> open_;
};

} // namespace ae
