#pragma once

#include "codec/Result.h"

#include <QString>

#include <string>

namespace ae {

// The trashes of a freedesktop.org system that a file may go to, each with its links resolved: the user's
// home trash, and the user's two trashes at the top of the file's volume.
struct TrashFolders {
    QString homeTrash; // "Trash" in the user's data folder
    QString volumeTop; // where the file's volume is mounted
    QString userId;    // numeric, as the top of a volume names the user's trash: ".Trash/UID", ".Trash-UID"
};

// Whether `path` is an absolute path TRASH/files/NAME with TRASH one of `trash`'s folders.
bool isInFreedesktopTrash(const QString& path, const TrashFolders& trash);

// Whether `path` lies in a Windows recycle bin ("\$Recycle.Bin\" in any case, or with "/").
bool isInRecycleBin(const QString& path);

enum class TrashMove { Moved, NoTrash };

// Moves the file (or link) at `path` to the system's trash, so that it can be taken back from there. Where
// the system has no trash, Qt moves the file into "files" of the current folder and says that it went to the
// trash; that move is undone: the file goes back where it was (unless something took its place meanwhile),
// and what the move made beside it goes. NoTrash when the file stayed or came back; an Error, saying where
// the file is, when it went somewhere else and cannot come back.
Result<TrashMove> moveToSystemTrash(const std::string& path);

} // namespace ae
