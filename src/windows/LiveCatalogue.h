#pragma once

#include "catalogue/CatalogueChange.h"
#include "catalogue/Tags.h"
#include "install/Globals.h"
#include "platform/FolderListing.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ae {

// The install's catalogue as the disk holds it now, shared by the list window and the editor window. A
// file-system watcher on "tags", "local", its kind folders and the files that a window shows reports what
// changed; a moment after a burst of changes has settled, only that is read again (one kind folder listed
// afresh, one file read), and the windows are told what changed.
//
// The watcher names folders, not files, and misses a file written in place in a folder that it watches only
// as a folder; so nothing relies on it for safety: every save checks the disk again under the install's lock.
class LiveCatalogue : public QObject {
    Q_OBJECT

public:
    // How long the disk must stay quiet before what changed is read.
    static constexpr std::chrono::milliseconds kSettleTime{150};

    // Reads the install's catalogue and starts watching it.
    explicit LiveCatalogue(Globals globals, QObject* parent = nullptr);

    const std::shared_ptr<Tags>& tags() const { return tags_; }
    const Globals& globals() const { return tags_->globals(); }

    // Another install: its catalogue is read and watched in place of this one's.
    void openInstall(Globals globals);
    // Reads everything again now (File > Refresh).
    void rereadAll();
    // Reads now what the watcher has reported so far, without waiting for the disk to settle.
    void applyPendingChanges();
    // After our own write of the loose file `path`: reads that file alone, at once, and takes the watcher's
    // report of the write that follows for our own, so that the kind folder is not listed again for it.
    void noteOwnWrite(TagKind kind, const std::string& path);
    // Watches a file for changes made in place as well (the artifact open in the editor), also across the
    // replacing renames of saves.
    void watchFile(const std::string& path);
    void unwatchFile(const std::string& path);

signals:
    // The catalogue is about to change: windows note what their controls show while it still means what it
    // meant.
    void aboutToChange();
    void changed(const ae::CatalogueChange& change);
    // A watched file changed on disk, after the catalogue took in the change.
    void watchedFileChanged(const QString& path);

private:
    void watchInstall();
    void folderChanged(const QString& path);
    void fileChanged(const QString& path);
    void scheduleUpdate();
    // The kind whose folder `folder` is, if it is one.
    std::optional<TagKind> kindOfFolder(const std::string& folder) const;
    std::int64_t folderStamp(const std::string& folder) const;
    void apply(const std::function<CatalogueChange()>& update);

    // The names of the install's own folders that matter to the catalogue ("tags" and "local" in the
    // InstallRoot, the archives in "tags", the kind folders in "local"), with their inodes: a change of
    // anything else in those folders (the lock file, say) needs no new read.
    std::vector<FolderItem> installShape() const;

    std::shared_ptr<Tags> tags_;
    std::vector<FolderItem> shape_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    bool everythingPending_ = false;
    std::set<TagKind> foldersPending_;
    std::map<std::string, TagKind> filesPending_; // path -> the kind folder that holds it
    QSet<QString> watchedFiles_;
    QSet<QString> filesReported_;
    // A kind folder's modification time right after our own last write into it.
    std::map<std::string, std::int64_t> ownWriteStamps_;
};

} // namespace ae
