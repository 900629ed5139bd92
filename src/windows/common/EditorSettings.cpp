#include "windows/common/EditorSettings.h"

#include "windows/common/ScreenFit.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace ae {

namespace {

const QString kRecentKey = QStringLiteral("installs/recent");
const QString kRecentQueriesKey = QStringLiteral("queries/recent");
const QString kSavedQueriesKey = QStringLiteral("queries/saved"); // name and query, one after the other

// The user's settings of the editor: on Linux "~/.config/artifact-editor/artifact-editor.conf". Named here,
// since the program names no organization (which would also move its data folder, and the demo install in
// it).
class UserSettings : public QSettings {
public:
    UserSettings() : QSettings(QStringLiteral("artifact-editor"), QStringLiteral("artifact-editor")) {}
};

QString geometryKey(const QString& name) {
    return QStringLiteral("windows/%1/geometry").arg(name);
}

} // namespace

QStringList EditorSettings::recentInstalls() {
    QStringList present;
    for (const QString& folder : UserSettings().value(kRecentKey).toStringList()) {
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
    const QStringList before = settings.value(kRecentKey).toStringList();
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

QStringList EditorSettings::recentQueries() {
    return UserSettings().value(kRecentQueriesKey).toStringList().mid(0, kRecentQueries);
}

void EditorSettings::rememberQuery(const QString& query) {
    QStringList recent = recentQueries();
    recent.removeAll(query);
    recent.prepend(query);
    UserSettings().setValue(kRecentQueriesKey, recent.mid(0, kRecentQueries));
}

std::vector<EditorSettings::SavedQuery> EditorSettings::savedQueries() {
    const QStringList stored = UserSettings().value(kSavedQueriesKey).toStringList();
    std::vector<SavedQuery> saved;
    for (qsizetype i = 0; i + 1 < stored.size(); i += 2) {
        saved.emplace_back(stored[i], stored[i + 1]);
    }
    return saved;
}

namespace {

void storeQueries(const std::vector<EditorSettings::SavedQuery>& saved) {
    QStringList stored;
    for (const auto& [name, query] : saved) {
        stored << name << query;
    }
    UserSettings().setValue(kSavedQueriesKey, stored);
}

} // namespace

void EditorSettings::saveQuery(const QString& name, const QString& query) {
    std::vector<SavedQuery> saved = savedQueries();
    const auto same =
        std::find_if(saved.begin(), saved.end(), [&](const SavedQuery& q) { return q.first == name; });
    if (same != saved.end()) {
        same->second = query;
    } else {
        saved.emplace_back(name, query);
    }
    storeQueries(saved);
}

void EditorSettings::removeQuery(const QString& name) {
    std::vector<SavedQuery> saved = savedQueries();
    std::erase_if(saved, [&](const SavedQuery& q) { return q.first == name; });
    storeQueries(saved);
}

} // namespace ae
