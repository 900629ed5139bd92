#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QWidget;

namespace ae {

// What the editor remembers from one run to the next, in the user's settings (QSettings): the installs opened
// last, where its windows stood, the list's field columns, and its last and saved queries. Nothing else is
// kept between runs, and artifact-tool reads none of it. A settings file that is not a regular file (a named
// pipe, a folder, a device) is passed over with a line in the log and left as it is: the run starts with the
// defaults and keeps its settings in memory. Of a list (recent installs, recent and saved queries), at most
// the first 100 entries are read.
class EditorSettings {
public:
    // The file that holds the settings, where the system keeps them in one (not on Windows or macOS).
    static QString filePath();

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

    // The fields shown as columns of the list, by their names, in column order.
    static QStringList listFieldColumns();
    static void setListFieldColumns(const QStringList& fields);

    static constexpr int kRecentQueries = 10;
    // The list's last queries, the latest first, at most kRecentQueries.
    static QStringList recentQueries();
    static void rememberQuery(const QString& query);

    // How many entries of a list the settings are read for at most: the editor writes far fewer, and a
    // file that holds 100,000 of them (written by another program, or by hand) must not slow the start or
    // fill the menus.
    static constexpr int kListEntriesRead = 100;
    // How many saved queries are read, and so how many can be saved.
    static constexpr int kSavedQueries = kListEntriesRead;
    // The queries that the user named (View > Saved Queries), by name in the order saved: the first
    // kSavedQueries of them.
    using SavedQuery = std::pair<QString, QString>; // name, query
    static std::vector<SavedQuery> savedQueries();
    // Saves `query` under `name`, in place of a query of that name, or after the others.
    static void saveQuery(const QString& name, const QString& query);
    static void removeQuery(const QString& name);
};

} // namespace ae
