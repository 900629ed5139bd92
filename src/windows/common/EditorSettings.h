#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace ae {

// What the editor remembers from one run to the next, in the user's settings (QSettings): the installs opened
// last, and where its windows stood. Nothing else is kept between runs, and artifact-tool reads none of it.
class EditorSettings {
public:
    static constexpr int kRecentInstalls = 8;

    // The installs opened last, the latest first: folders that still exist, at most kRecentInstalls.
    static QStringList recentInstalls();
    // Puts `folder` (an InstallRoot) at the top of the recent installs.
    static void rememberInstall(const QString& folder);

    // A window's size and place, by a name of its own ("list", "editor"), and the widths of its table's
    // columns when it has one: written at once, since every write of the settings writes their file whole.
    static void saveGeometry(const QString& name, const QWidget& window, const QList<int>& columnWidths = {});
    // The widths of a window's table columns, by the window's name, in column order, as saveGeometry kept
    // them.
    static QList<int> columnWidths(const QString& name);

    // Puts the window where it stood last, when it was saved before, moved and shrunk onto a screen where
    // that is off every screen now; false when it never was saved.
    static bool restoreGeometry(const QString& name, QWidget& window);
};

} // namespace ae
