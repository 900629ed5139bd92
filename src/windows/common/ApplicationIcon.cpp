#include "windows/common/ApplicationIcon.h"

#include <QString>

namespace ae {

QIcon applicationIcon() {
    QIcon icon;
    // Up to 128 pixels (64 at a ratio of 2): on X11 every size goes to the window system with each window.
    for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.artifact_editor.ArtifactEditor.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

} // namespace ae
