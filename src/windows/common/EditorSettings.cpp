#include "windows/common/EditorSettings.h"

#include "install/Log.h"
#include "platform/FileSystem.h"
#include "windows/common/ScreenFit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace ae {

namespace {

const QString kRecentKey = QStringLiteral("installs/recent");
const QString kRecentQueriesKey = QStringLiteral("queries/recent");
const QString kSavedQueriesKey = QStringLiteral("queries/saved"); // name and query, one after the other
const QString kListFieldColumnsKey = QStringLiteral("windows/list/fieldColumns");

constexpr qsizetype kEntriesRead = EditorSettings::kListEntriesRead;

// The user's settings file as QSettings names it for the program: on Linux
// "~/.config/artifact-editor/artifact-editor.conf" (XDG_CONFIG_HOME). Named here, since the program names no
// organization (which would also move its data folder, and the demo install in it). Where the system keeps
// settings elsewhere than in such a file (the registry on Windows, property lists on macOS), none.
QString settingsFilePath() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return {};
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/artifact-editor/artifact-editor.conf");
#endif
}

// The values of a run whose settings file cannot be read: kept for the run alone.
QHash<QString, QVariant>& valuesOfThisRun() {
    static QHash<QString, QVariant> values;
    return values;
}

// The user's settings. A settings file that is not a regular file (a named pipe, whose read would wait for a
// writer, a folder, a device) is passed over, with one line in the log, and left as it stands: the values
// of the run are then kept in memory, so that the editor starts with its defaults and writes nothing.
class UserSettings {
public:
    UserSettings() {
        const QString path = settingsFilePath();
        if (path.isEmpty()) {
            file_ = std::make_unique<QSettings>(QStringLiteral("artifact-editor"),
                                                QStringLiteral("artifact-editor"));
            return;
        }
        const PathLook look = lookAt(QFile::encodeName(path).toStdString(), Links::Follow);
        if (look.found() && look.type != FileType::Regular) {
            static QSet<QString> told;
            if (!told.contains(path)) {
                told.insert(path);
                Log::write("Settings: " + QFile::encodeName(path).toStdString() + " is " +
                           describeNonRegularFile(look.type) +
                           "; passed over and left as it is: the editor starts with its defaults and keeps "
                           "nothing of this run");
            }
            return;
        }
        // The file alone, without the system-wide ones that QSettings would read besides (and which the
        // editor never writes).
        file_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }

    QVariant value(const QString& key) const {
        return file_ ? file_->value(key) : valuesOfThisRun().value(key);
    }

    void setValue(const QString& key, const QVariant& value) {
        if (file_) {
            file_->setValue(key, value);
        } else {
            valuesOfThisRun().insert(key, value);
        }
    }

    // The first kEntriesRead entries of a list, each of `width` strings; the rest are passed over, with a
    // line in the log the first time, and stay in the file as they are.
    QStringList listHead(const QString& key, const char* what, qsizetype width = 1) const {
        QStringList list = value(key).toStringList();
        if (list.size() > kEntriesRead * width) {
            static QSet<QString> told;
            if (!told.contains(key)) {
                told.insert(key);
                Log::write("Settings: " + std::to_string(list.size() / width) + " " + what + " under " +
                           key.toStdString() + "; the first " + std::to_string(kEntriesRead) +
                           " are read, the rest passed over");
            }
            list.resize(kEntriesRead * width);
        }
        return list;
    }

private:
    std::unique_ptr<QSettings> file_; // none: the values of this run alone
};

QString geometryKey(const QString& name) {
    return QStringLiteral("windows/%1/geometry").arg(name);
}

} // namespace

QString EditorSettings::filePath() {
    return settingsFilePath();
}

QStringList EditorSettings::recentInstalls() {
    QStringList present;
    for (const QString& folder : UserSettings().listHead(kRecentKey, "recent installs")) {
        if (QFileInfo(folder).isDir() && !present.contains(folder)) {
            present << folder; // a folder that went since is left out
        }
        if (present.size() == kRecentInstalls) {
            break;
        }
    }
    return present;
}

void EditorSettings::rememberInstall(const QString& folder) {
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    UserSettings settings;
    const QStringList before = settings.listHead(kRecentKey, "recent installs");
    QStringList recent = before;
    recent.removeAll(clean);
    recent.prepend(clean);
    while (recent.size() > kRecentInstalls) {
        recent.removeLast();
    }
    if (recent != before) { // the file is written only when something in it changes
        settings.setValue(kRecentKey, recent);
    }
}

QList<int> EditorSettings::columnWidths(const QString& name) {
    QList<int> widths;
    for (const QVariant& value :
         UserSettings().value(QStringLiteral("windows/%1/columns").arg(name)).toList()) {
        widths << value.toInt();
    }
    return widths;
}

void EditorSettings::saveGeometry(const QString& name, const QWidget& window,
                                  const QList<int>& columnWidths) {
    UserSettings settings;
    // The file is written only when something in it changes.
    const QByteArray geometry = window.saveGeometry();
    if (settings.value(geometryKey(name)).toByteArray() != geometry) {
        settings.setValue(geometryKey(name), geometry);
    }
    if (!columnWidths.isEmpty()) {
        QVariantList values;
        for (int width : columnWidths) {
            values << width;
        }
        const QString key = QStringLiteral("windows/%1/columns").arg(name);
        if (settings.value(key).toList() != values) {
            settings.setValue(key, values);
        }
    }
}

bool EditorSettings::restoreGeometry(const QString& name, QWidget& window) {
    const QByteArray geometry = UserSettings().value(geometryKey(name)).toByteArray();
    if (geometry.isEmpty() || !window.restoreGeometry(geometry)) {
        return false;
    }
    // Where it stood may be off every screen now (a smaller screen, one unplugged, another scale).
    ScreenFit::keepOnScreen(window);
    return true;
}

QStringList EditorSettings::listFieldColumns() {
    return UserSettings().listHead(kListFieldColumnsKey, "field columns");
}

void EditorSettings::setListFieldColumns(const QStringList& fields) {
    UserSettings settings;
    if (settings.value(kListFieldColumnsKey).toStringList() != fields) {
        settings.setValue(kListFieldColumnsKey, fields);
    }
}

QStringList EditorSettings::recentQueries() {
    return UserSettings().listHead(kRecentQueriesKey, "recent queries").mid(0, kRecentQueries);
}

void EditorSettings::rememberQuery(const QString& query) {
    QStringList recent = recentQueries();
    recent.removeAll(query);
    recent.prepend(query);
    UserSettings().setValue(kRecentQueriesKey, recent.mid(0, kRecentQueries));
}

std::vector<EditorSettings::SavedQuery> EditorSettings::savedQueries() {
    const QStringList stored =
        UserSettings().listHead(kSavedQueriesKey, "saved queries", 2); // name and query
    std::vector<SavedQuery> saved;
    for (qsizetype i = 0; i + 1 < stored.size(); i += 2) {
        saved.emplace_back(stored[i], stored[i + 1]);
    }
    return saved;
}

// A save or a removal changes the stored list whole, the queries past those that are read included, so
// that none of them is lost; only these read it past the first ones.
void EditorSettings::saveQuery(const QString& name, const QString& query) {
    UserSettings settings;
    QStringList stored = settings.value(kSavedQueriesKey).toStringList();
    for (qsizetype i = 0; i + 1 < stored.size(); i += 2) {
        if (stored[i] == name) {
            stored[i + 1] = query;
            settings.setValue(kSavedQueriesKey, stored);
            return;
        }
    }
    // After the last whole pair, should a lone name end the list.
    const qsizetype end = stored.size() - stored.size() % 2;
    stored.insert(end, query);
    stored.insert(end, name);
    settings.setValue(kSavedQueriesKey, stored);
}

void EditorSettings::removeQuery(const QString& name) {
    UserSettings settings;
    QStringList stored = settings.value(kSavedQueriesKey).toStringList();
    QStringList kept;
    for (qsizetype i = 0; i < stored.size(); i += 2) {
        if (i + 1 < stored.size() && stored[i] == name) {
            continue;
        }
        kept << stored.mid(i, 2);
    }
    if (kept != stored) {
        settings.setValue(kSavedQueriesKey, kept);
    }
}

} // namespace ae
