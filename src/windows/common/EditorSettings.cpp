#include "windows/common/EditorSettings.h"

#include "windows/common/ScreenFit.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

namespace ae {

namespace {

const QString kRecentKey = QStringLiteral("installs/recent");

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

void EditorSettings::saveColumnWidths(const QString& name, const QList<int>& widths) {
    QVariantList values;
    for (int width : widths) {
        values << width;
    }
    UserSettings().setValue(QStringLiteral("windows/%1/columns").arg(name), values);
}

QList<int> EditorSettings::columnWidths(const QString& name) {
    QList<int> widths;
    for (const QVariant& value :
         UserSettings().value(QStringLiteral("windows/%1/columns").arg(name)).toList()) {
        widths << value.toInt();
    }
    return widths;
}

void EditorSettings::saveGeometry(const QString& name, const QWidget& window) {
    UserSettings settings;
    const QByteArray geometry = window.saveGeometry();
    if (settings.value(geometryKey(name)).toByteArray() != geometry) {
        settings.setValue(geometryKey(name), geometry);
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

} // namespace ae
