#include "windows/common/ApplicationIcon.h"

#include <QString>

namespace ae {

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.artifact_editor.ArtifactEditor.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

} // namespace ae
