#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QWidget;

namespace ae {

// What the editor remembers from one run to the next, in the user's settings (QSettings): the installs opened
// last, where its windows stood, and the list's last and saved queries. Nothing else is kept between runs,
// and artifact-tool reads none of it.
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

    static constexpr int kRecentQueries = 10;
    // The list's last queries, the latest first, at most kRecentQueries.
    static QStringList recentQueries();
    static void rememberQuery(const QString& query);

    // The queries that the user named (View > Saved Queries), by name in the order saved.
    using SavedQuery = std::pair<QString, QString>; // name, query
    static std::vector<SavedQuery> savedQueries();
    // Saves `query` under `name`, in place of a query of that name.
    static void saveQuery(const QString& name, const QString& query);
    static void removeQuery(const QString& name);
};

} // namespace ae
