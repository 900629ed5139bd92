/*
 * Fills a menu with the recent install folders from the settings and hands the chosen one to the
 * open_ callback as Globals. The menu is rebuilt whole each time it is about to show and after
 * each remember().
 */
#include "windows/list/RecentInstallsMenu.h"

#include "windows/common/EditorSettings.h"
#include "windows/common/GuardedAction.h"
#include "windows/list/CatalogueStatus.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include <utility>

namespace ae {

RecentInstallsMenu::RecentInstallsMenu(QMenu& menu, QWidget& window, UserPrompts& prompts,
                                       std::function<void(Globals)> open, QObject* parent)
    : QObject(parent), menu_(menu), window_(window), prompts_(prompts), open_(std::move(open)) {
    connect(&menu_, &QMenu::aboutToShow, this, &RecentInstallsMenu::refresh);
}

void RecentInstallsMenu::remember(const Globals& globals) {
    // Globals that hold no install are not recorded, but the menu is still refreshed.
    if (holdsInstall(globals)) {
        EditorSettings::rememberInstall(installFolderText(globals));
    }
    // At once: a menu that is disabled while empty is never opened, so it would never fill itself.
    refresh();
}

void RecentInstallsMenu::refresh() {
    QMenu& menu = menu_;
    menu.clear();
    const QStringList recent = EditorSettings::recentInstalls();
    for (int i = 0; i < recent.size(); ++i) {
        const QString folder = recent[i];
        // The single & makes the number the entry's access key, and doubling shows an & of the
        // folder as itself: "/games/R&D" in second place becomes "&2 /games/R&&D".
        QAction* open =
            menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(folder).replace('&', "&&")));
        // The folder is captured by value, without the doubled &, because the handler runs long
        // after the loop has ended.
        connect(open, &QAction::triggered, this, [this, folder] {
            runGuarded(&window_, prompts_, tr("open the install"),
                       [&] { open_(Globals::fromInstallRoot(QFile::encodeName(folder).toStdString())); });
        });
    }
    menu.setEnabled(!recent.isEmpty());
}

} // namespace ae
