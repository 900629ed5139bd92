/*
 * Keeps one Tags object in step with the install's folders and tells the windows about each
 * difference. The watcher's reports only fill the pending sets and restart the settle timer;
 * applyPendingChanges later turns those sets into the narrowest read that covers them. That read,
 * a full reread, a change of install and a write of our own go through apply, which fixes the
 * order: aboutToChange, the read, renewed watches, changed, and last watchedFileChanged. Folder
 * paths are compared as exact strings, without a trailing "/".
 */
#include "LiveCatalogue.h"

#include "install/Log.h"
#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>

namespace ae {

namespace {

QString shown(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

std::string onDisk(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The path from Globals ends in "/", which the watcher's reports lack, so it must go before the
// two can compare equal.
std::string kindFolder(const Globals& globals, TagKind kind) {
    std::string folder = globals.kindFolderPath(kind);
    folder.pop_back(); // the trailing "/"
    return folder;
}

// The items of `listing` whose names are among `names`, with the folder's own name in front, in order.
void keepNamed(const std::string& folder, const FolderListing& listing,
               std::initializer_list<std::string_view> names, std::vector<FolderItem>& into) {
    // Items come out in the listing's order. A folder replaced by another of the same name still
    // alters the shape, through its inode.
    for (const FolderItem& item : listing.items) {
        for (std::string_view name : names) {
            if (item.name == name) {
                into.push_back({folder + "/" + item.name, item.inode});
            }
        }
    }
}

// Adds the marks of `from` to those already in `into`, so one update of several kinds and files
// ends in a single changed signal.
void merge(CatalogueChange& into, const CatalogueChange& from) {
    for (TagKind kind : kAllTagKinds) {
        if (from.rebuilt(kind)) {
            into.noteRebuilt(kind);
        }
        for (std::size_t index : from.changedEntries[kindIndex(kind)]) {
            into.noteChanged(kind, index);
        }
    }
    into.problemsChanged = into.problemsChanged || from.problemsChanged;
}

} // namespace

LiveCatalogue::LiveCatalogue(Globals globals, QObject* parent)
    : QObject(parent), tags_(std::make_shared<Tags>(std::move(globals))) {
    tags_->ReadTagHeaders();
    shape_ = installShape();
    // Single shot, so each start gives at most one read; starting it again while it runs begins
    // the wait anew.
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleTime);
    connect(&settle_, &QTimer::timeout, this, [this] {
        // Run from the event loop, which cannot carry an exception: a read that runs out of memory is logged,
        // and the catalogue stays as it was until the next change or F5.
        try {
            applyPendingChanges();
        } catch (const std::exception& error) {
            Log::write(std::string("Could not read the changes of the install: ") + error.what());
        }
    });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &LiveCatalogue::folderChanged);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &LiveCatalogue::fileChanged);
    watchInstall();
}

// Everything noted about the old install goes first, since its pending paths and stamps mean
// nothing under the new folders. Watches are removed here because watchInstall only ever adds.
void LiveCatalogue::openInstall(Globals globals) {
    settle_.stop();
    everythingPending_ = false;
    foldersPending_.clear();
    filesPending_.clear();
    filesReported_.clear();
    ownWriteStamps_.clear();
    watchedFiles_.clear();
    // Qt warns when it is asked to remove an empty list, hence the test.
    if (const QStringList watched = watcher_.files() + watcher_.directories(); !watched.isEmpty()) {
        watcher_.removePaths(watched);
    }
    // The new Tags is assigned into the object that tags_ already points at, so everyone holding
    // the shared pointer sees the new install. It happens inside apply, so that aboutToChange
    // still finds the old entries.
    apply([&] {
        *tags_ = Tags(std::move(globals));
        shape_ = installShape();
        return tags_->rereadAll();
    });
}

// The full read covers all pending folders and files, so they are dropped. filesReported_ stays:
// apply still has to announce those watched files.
void LiveCatalogue::rereadAll() {
    settle_.stop();
    everythingPending_ = false;
    foldersPending_.clear();
    filesPending_.clear();
    apply([this] {
        shape_ = installShape();
        return tags_->rereadAll();
    });
}

// Safe to repeat: only paths that exist and are not yet watched are added. Repeating it is needed,
// because QFileSystemWatcher lets go of a file that is removed or replaced by a rename.
void LiveCatalogue::watchInstall() {
    const Globals& globals = tags_->globals();
    QStringList paths = {shown(globals.ROOT()),
                         shown(globals.TAGS()),
                         shown(globals.LOCAL()),
                         shown(globals.SMALL_INSTALL_PATH()),
                         shown(globals.LARGE_INSTALL_PATH()),
                         shown(globals.INTERNATIONAL_SMALL_INSTALL_PATH())};
    for (TagKind kind : kAllTagKinds) {
        paths << shown(kindFolder(globals, kind));
    }
    paths += QStringList(watchedFiles_.begin(), watchedFiles_.end());
    const QStringList watched = watcher_.files() + watcher_.directories();
    QStringList missing;
    for (const QString& path : paths) {
        // A folder or file that is not there yet is watched once it appears, which its parent reports.
        if (!watched.contains(path) && QFileInfo::exists(path)) {
            missing << path;
        }
    }
    if (!missing.isEmpty()) {
        watcher_.addPaths(missing);
    }
}

std::vector<FolderItem> LiveCatalogue::installShape() const {
    const Globals& globals = tags_->globals();
    std::vector<FolderItem> shape;
    keepNamed(globals.ROOT(), listFolder(globals.ROOT()), {"tags", "local"}, shape);
    keepNamed(globals.TAGS(), listFolder(globals.TAGS()),
              {"small install", "large install", "international small install"}, shape);
    keepNamed(globals.LOCAL(), listFolder(globals.LOCAL()),
              {"artifacts", "collections", "monsters", "projectiles", "string lists"}, shape);
    return shape;
}

std::optional<TagKind> LiveCatalogue::kindOfFolder(const std::string& folder) const {
    for (TagKind kind : kAllTagKinds) {
        if (kindFolder(tags_->globals(), kind) == folder) {
            return kind;
        }
    }
    return std::nullopt;
}

// The folder's modification time, which moves when a name in it is added, removed or replaced; -1
// when the folder is not found.
std::int64_t LiveCatalogue::folderStamp(const std::string& folder) const {
    const PathLook look = lookAt(folder, Links::Follow);
    return look.found() ? look.identity.modifiedNanoseconds : -1;
}

void LiveCatalogue::folderChanged(const QString& path) {
    const std::string folder = onDisk(path);
    const std::optional<TagKind> kind = kindOfFolder(folder);
    if (!kind) {
        // The InstallRoot, "tags" or "local": everything is read again only when archives or kind folders
        // came, went or were replaced; other files there (the install's lock file, say) are not the
        // catalogue's.
        if (installShape() == shape_) {
            return;
        }
        // A report for a kind folder is dropped only while its stamp equals the one noted after
        // our own write. A later write by another program that moves the time makes them differ,
        // and the folder is listed again.
        everythingPending_ = true;
    } else if (const auto own = ownWriteStamps_.find(folder);
               own != ownWriteStamps_.end() && own->second == folderStamp(folder)) {
        return; // our own save, already read: the folder has not changed since
    } else {
        foldersPending_.insert(*kind);
    }
    scheduleUpdate();
}

// An archive calls for a full read, a file directly in a kind folder for a read of that file. A
// file anywhere else changes nothing in the catalogue, but is still announced if it is watched.
void LiveCatalogue::fileChanged(const QString& path) {
    const std::string file = onDisk(path);
    const Globals& globals = tags_->globals();
    if (file == globals.SMALL_INSTALL_PATH() || file == globals.LARGE_INSTALL_PATH() ||
        file == globals.INTERNATIONAL_SMALL_INSTALL_PATH()) {
        everythingPending_ = true;
    } else if (const std::optional<TagKind> kind = kindOfFolder(onDisk(QFileInfo(path).path()))) {
        filesPending_[file] = *kind;
    }
    filesReported_.insert(path);
    scheduleUpdate();
}

void LiveCatalogue::scheduleUpdate() {
    settle_.start(); // again from the start: a burst of changes is read once it has settled
}

void LiveCatalogue::applyPendingChanges() {
    settle_.stop();
    // With nothing pending, return before apply, which would emit aboutToChange for no reason.
    if (!everythingPending_ && foldersPending_.empty() && filesPending_.empty() && filesReported_.empty()) {
        return;
    }
    // The pending sets are emptied before the read, so whatever is noted while apply runs counts
    // for the next round instead of being cleared with this one.
    const bool everything = std::exchange(everythingPending_, false);
    const std::set<TagKind> folders = std::exchange(foldersPending_, {});
    const std::map<std::string, TagKind> files = std::exchange(filesPending_, {});
    apply([&] {
        if (everything) {
            return tags_->rereadAll();
        }
        CatalogueChange change;
        for (TagKind kind : folders) {
            merge(change, tags_->updateKindFolder(kind));
        }
        for (const auto& [path, kind] : files) {
            // A kind folder listed afresh already takes in its files, so only files of other kinds
            // are read singly. With the folder "/i/local/artifacts/" (19 characters),
            // "/i/local/artifacts/Lamp" leaves "Lamp".
            if (!folders.contains(kind)) {
                const std::string folder = kindFolder(tags_->globals(), kind) + "/";
                merge(change, tags_->updateLooseFile(kind, path.substr(folder.size())));
            }
        }
        return change;
    });
}

void LiveCatalogue::noteOwnWrite(TagKind kind, const std::string& path) {
    const std::string folder = kindFolder(tags_->globals(), kind);
    // True only for a file directly in the kind folder: "/i/local/artifacts/Lamp" qualifies,
    // "/i/local/artifacts/a/b" does not because of its second "/". Any other path has the whole
    // kind folder updated.
    const bool inKindFolder = path.size() > folder.size() + 1 && path.starts_with(folder + "/") &&
                              path.find('/', folder.size() + 1) == std::string::npos;
    apply([&] {
        return inKindFolder ? tags_->updateLooseFile(kind, path.substr(folder.size() + 1))
                            : tags_->updateKindFolder(kind);
    });
    // Must follow the write, as folderChanged compares this time with the folder's time when the
    // watcher's report arrives.
    ownWriteStamps_[folder] = folderStamp(folder);
}

void LiveCatalogue::watchFile(const std::string& path) {
    // Remembered even if the file does not exist yet; a later watchInstall picks it up once it
    // does.
    watchedFiles_.insert(shown(path));
    watchInstall();
}

void LiveCatalogue::unwatchFile(const std::string& path) {
    const QString file = shown(path);
    watchedFiles_.remove(file);
    if (watcher_.files().contains(file)) {
        watcher_.removePath(file);
    }
}

// aboutToChange may come without a changed after it, when the read finds no difference or throws.
// After a throw the rest is skipped, and filesReported_ keeps its paths for the next apply.
void LiveCatalogue::apply(const std::function<CatalogueChange()>& update) {
    emit aboutToChange();
    const CatalogueChange change = update();
    watchInstall(); // kind folders that appeared, files that a save replaced
    if (!change.empty()) {
        emit changed(change);
    }
    // Moved to a local set first, so that a slot which starts another apply neither disturbs this
    // loop nor announces the same paths twice.
    const QSet<QString> reported = std::exchange(filesReported_, {});
    for (const QString& path : reported) {
        if (watchedFiles_.contains(path)) {
            emit watchedFileChanged(path);
        }
    }
}

} // namespace ae
