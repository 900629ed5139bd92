#include "windows/common/SystemTrash.h"

#include "platform/FileSystem.h"
#include "platform/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace ae {

namespace {

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// Empty when nothing stands at `path`.
QString resolved(const QString& path) {
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

// Whether the file that Qt reports at `pathInTrash` is in one of the system's trashes.
bool wentToTrash(const QString& pathInTrash, const QString& originalFolder) {
#ifdef Q_OS_WIN
    (void)originalFolder;
    return isInRecycleBin(pathInTrash);
#else
    const TrashFolders trash{resolved(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                      QStringLiteral("/Trash")),
                             resolved(QStorageInfo(originalFolder).rootPath()),
                             QString::fromStdString(numericUserId())};
    // The folder's links resolved, not the file's: a link that was trashed stays the name it is.
    const QFileInfo moved(pathInTrash);
    return moved.isAbsolute() &&
           isInFreedesktopTrash(joined(resolved(moved.absolutePath()), moved.fileName()), trash);
#endif
}

// Where the system has no trash, Qt's move makes "files" and "info" in the current folder as it needs them.
// Which of them stood before the move, so that undoing it takes away only those that it made.
class CurrentFolderBeforeTheMove {
public:
    CurrentFolderBeforeTheMove()
        : folder_(QDir::current().canonicalPath()),
          hadFiles_(QDir::current().exists(QStringLiteral("files"))),
          hadInfo_(QDir::current().exists(QStringLiteral("info"))) {}

    // Where `notATrash` is the current folder: removes the folders that the move made there, once empty.
    void removeWhatTheMoveMade(const QString& notATrash) const {
        if (resolved(notATrash) != folder_) {
            return;
        }
        QDir folder(folder_);
        if (!hadFiles_) {
            folder.rmdir(QStringLiteral("files"));
        }
        if (!hadInfo_) {
            folder.rmdir(QStringLiteral("info"));
        }
    }

private:
    QString folder_;
    bool hadFiles_;
    bool hadInfo_;
};

} // namespace

bool isInFreedesktopTrash(const QString& path, const TrashFolders& trash) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString name = path.mid(slash + 1);
    const QString filesFolder = path.left(slash);
    if (!path.startsWith(u'/') || name.isEmpty() || name == u"." || name == u".." ||
        !filesFolder.endsWith(u"/files")) {
        return false;
    }
    const QString folder = filesFolder.chopped(6); // the trash itself
    const auto isFolder = [&folder](const QString& trashFolder) {
        return !trashFolder.isEmpty() && trashFolder == folder;
    };
    if (isFolder(trash.homeTrash)) {
        return true;
    }
    return !trash.volumeTop.isEmpty() && !trash.userId.isEmpty() &&
           (isFolder(joined(trash.volumeTop, QStringLiteral(".Trash/") + trash.userId)) ||
            isFolder(joined(trash.volumeTop, QStringLiteral(".Trash-") + trash.userId)));
}

bool isInRecycleBin(const QString& path) {
    // Either separator, whatever system this runs on (fromNativeSeparators changes "\\" only on Windows).
    return QString(path).replace(u'\\', u'/').contains(u"/$Recycle.Bin/", Qt::CaseInsensitive);
}

Result<TrashMove> moveToSystemTrash(const std::string& path) {
    const QString file = QFile::decodeName(path.c_str());
    const QString originalFolder = QFileInfo(file).absolutePath();
    const CurrentFolderBeforeTheMove currentFolder;
    QString pathInTrash;
    if (!QFile::moveToTrash(file, &pathInTrash)) {
        return TrashMove::NoTrash;
    }
    if (wentToTrash(pathInTrash, originalFolder)) {
        return TrashMove::Moved;
    }
    const std::string movedTo = QFile::encodeName(pathInTrash).toStdString();
    if (const Status back = moveWithoutReplacing(movedTo, path); !back) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error",
                                           "Could not move %1 to the trash: the system has no trash, and the "
                                           "file, moved to %2 instead, cannot go back: %3"),
                         {path, movedTo, back.error()});
    }
    // What the move wrote beside the file: its note in "info", and the folders that it made for the two.
    const QFileInfo moved(pathInTrash);
    QDir notATrash = moved.absoluteDir();
    notATrash.cdUp();
    QFile::remove(
        notATrash.filePath(QStringLiteral("info/") + moved.fileName() + QStringLiteral(".trashinfo")));
    currentFolder.removeWhatTheMoveMade(notATrash.path());
    return TrashMove::NoTrash;
}

} // namespace ae
