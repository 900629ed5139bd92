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
    QStringList recent = UserSettings().value(kRecentKey).toStringList();
    recent.removeAll(clean);
    recent.prepend(clean);
    while (recent.size() > kRecentInstalls) {
        recent.removeLast();
    }
    UserSettings().setValue(kRecentKey, recent);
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
    settings.setValue(geometryKey(name), window.saveGeometry());
    if (!columnWidths.isEmpty()) {
        QVariantList values;
        for (int width : columnWidths) {
            values << width;
        }
        settings.setValue(QStringLiteral("windows/%1/columns").arg(name), values);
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
