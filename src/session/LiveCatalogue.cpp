#include "session/LiveCatalogue.h"

#include "catalogue/LooseFileCache.h"
#include "install/Log.h"

#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#else
#include <QSocketNotifier>
#endif

#include <algorithm>
#include <array>

namespace ae {

namespace {

QString shown(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

std::string kindFolder(const Globals& globals, TagKind kind) {
    std::string folder = globals.kindFolderPath(kind);
    folder.pop_back(); // the trailing "/"
    return folder;
}

// The names in the InstallRoot, "tags" and "local" that the catalogue reads.
constexpr std::array<std::string_view, 2> kInstallFolderNames = {"tags", "local"};
constexpr std::array<std::string_view, kArchives.size()> kArchiveNames = [] {
    std::array<std::string_view, kArchives.size()> names{};
    for (std::size_t i = 0; i < kArchives.size(); ++i) {
        names[i] = kArchives[i].fileName;
    }
    return names;
}();

// The items of `listing` whose names are among `names`, with the folder's own name in front, in order.
template <std::size_t N>
void keepNamed(const std::string& folder, const FolderListing& listing,
               const std::array<std::string_view, N>& names, std::vector<FolderItem>& into) {
    for (const FolderItem& item : listing.items) {
        if (std::find(names.begin(), names.end(), item.name) != names.end()) {
            into.push_back({folder + "/" + item.name, item.inode});
        }
    }
}

std::array<std::string_view, kAllTagKinds.size()> kindFolderNames() {
    std::array<std::string_view, kAllTagKinds.size()> names{};
    for (TagKind kind : kAllTagKinds) {
        names[kindIndex(kind)] = kindFolderName(kind);
    }
    return names;
}

// Runs `work` from the event loop, which cannot carry an exception: a read that runs out of memory is logged,
// and the catalogue stays as it was until the next change or F5.
void fromEventLoop(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::write(std::string("Could not read the changes of the install: ") + error.what());
    }
}

} // namespace

LiveCatalogue::LiveCatalogue(Globals globals, QObject* parent)
    : QObject(parent), tags_(std::make_shared<Tags>(std::move(globals))) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleTime);
    connect(&settle_, &QTimer::timeout, this, [this] { fromEventLoop([this] { applyPendingChanges(); }); });
    connect(&reader_, &CatalogueReader::finished, this,
            [this](const std::shared_ptr<CatalogueReader::Read>& read) {
                fromEventLoop([&] { takeRead(read); });
            });
    startWatching();
    watchAfresh();
    shape_ = installShape();
    tags_->ReadTagHeaders();
    // The signal is a GUI application's; it is connected by its name, so that the session needs Qt Core
    // alone, and only where the application has it (a command-line or test program has none).
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr &&
        application->metaObject()->indexOfSignal("applicationStateChanged(Qt::ApplicationState)") >= 0) {
        connect(application, SIGNAL(applicationStateChanged(Qt::ApplicationState)), this,
                SLOT(applicationStateChanged(Qt::ApplicationState)));
    }
}

void LiveCatalogue::applicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        fromEventLoop([this] { lookAtLinkedFiles(); });
    }
}

void LiveCatalogue::startWatching() {
    Result<FolderWatch> watch = FolderWatch::create();
    if (!watch) {
        Log::write("Could not watch the install for changes (" + watch.error().message +
                   "); the windows show other programs' changes only after File > Refresh");
        return;
    }
    watch_.emplace(std::move(*watch));
    const auto activated = [this] {
        fromEventLoop([this] { readWatch(); });
    };
#ifdef Q_OS_WIN
    auto notifier = std::make_unique<QWinEventNotifier>(reinterpret_cast<Qt::HANDLE>(watch_->waitHandle()));
    connect(notifier.get(), &QWinEventNotifier::activated, this, activated);
#else
    auto notifier =
        std::make_unique<QSocketNotifier>(static_cast<qintptr>(watch_->waitHandle()), QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, activated);
#endif
    notifier_ = std::move(notifier);
}

void LiveCatalogue::openInstall(Globals globals) {
    settle_.stop();
    watchedFiles_.clear();
    filesReported_.clear();
    readDropped_ = reader_.running();
    apply([&] {
        *tags_ = Tags(std::move(globals));
        shownIsRead_ = false;
        watchAfresh();
        shape_ = installShape();
        return CatalogueChange::everything();
    });
    readEverything(true);
}

void LiveCatalogue::rereadAll() {
    readEverything(false);
}

void LiveCatalogue::readEverything(bool shownMissedChanges) {
    if (reader_.running()) {
        everythingPending_ = false;
        readAgain_ = true;
        if (shownMissedChanges) {
            readFromScratch_ = true;
            shownUpToDate_ = false;
        }
        return;
    }
    // With a complete watch and nothing missed, the watches stay: every change from before the read on is
    // reported, so that the catalogue shown, taking them in, stays what the disk holds while the worker
    // reads. Otherwise everything is watched afresh first, and what changed before is in the read.
    bool upToDate = !shownMissedChanges && shownIsRead_ && watchIsComplete();
    if (upToDate) {
        readWatch();
        upToDate = !everythingPending_ && watchIsComplete();
    }
    if (!upToDate) {
        settle_.stop();
        watchAfresh();
        shape_ = installShape();
    }
    everythingPending_ = false;
    shownUpToDate_ = upToDate;
    foldersSinceRead_.clear();
    filesSinceRead_.clear();
    temporariesSinceRead_.clear();
    reader_.start(tags_->globals());
    emit readingStarted();
}

bool LiveCatalogue::shownFollowsChanges() const {
    return !reader_.running() || (shownIsRead_ && !readFromScratch_);
}

void LiveCatalogue::takeRead(const std::shared_ptr<CatalogueReader::Read>& read) {
    const bool dropped = std::exchange(readDropped_, false);
    const bool again = std::exchange(readAgain_, false);
    const bool fromScratch = std::exchange(readFromScratch_, false);
    std::set<TagKind> folders = std::exchange(foldersSinceRead_, {});
    std::set<std::pair<TagKind, std::string>> files = std::exchange(filesSinceRead_, {});
    const std::vector<SaveTemporaryNote> temporaries = std::exchange(temporariesSinceRead_, {});
    shownUpToDate_ = false;
    if (!dropped && !read->tags) {
        Log::write("Could not read the changes of the install: " + read->failure);
    } else if (!dropped) {
        Log::writeAll(read->logLines);
        readWatch(); // what the system reported until now goes in with the new catalogue
        const bool followsChanges = !fromScratch && !everythingPending_;
        if (followsChanges) {
            folders.merge(foldersPending_);
            files.merge(filesPending_);
            foldersPending_.clear();
            filesPending_.clear();
        }
        apply([&] {
            *tags_ = std::move(*read->tags);
            shownIsRead_ = true;
            for (const SaveTemporaryNote& note : temporaries) {
                tags_->noteSaveTemporary(note.kind, note.name, note.standing);
            }
            CatalogueChange change = CatalogueChange::everything();
            if (followsChanges) {
                // Each change taken in while the worker read, whether its read saw it or not.
                change.merge(readChanged(folders, files));
            } else {
                watchInstall();
            }
            return change;
        });
    }
    if (dropped || again || fromScratch || everythingPending_) {
        readEverything(dropped || fromScratch || everythingPending_);
        return;
    }
    emit readingEnded();
}

void LiveCatalogue::watchAfresh() {
    everythingPending_ = false;
    foldersPending_.clear();
    filesPending_.clear();
    ownWrites_.clear();
    troubleLogged_.clear();
    watchesEnded_ = false;
    if (!watch_) {
        return;
    }
    // What was reported before is in the read that follows; a report dropped among it no longer matters.
    (void)watch_->readPending();
    for (const auto& [id, watched] : watches_) {
        watch_->unwatch(id);
    }
    watches_.clear();
    watchOf_.clear();
    watchComplete_ = true;
    watchInstall();
}

void LiveCatalogue::watchInstall() {
    if (!watch_) {
        return;
    }
    watchesEnded_ = false;
    const Globals& globals = tags_->globals();
    watchPath(globals.ROOT(), Role::Root);
    watchPath(globals.TAGS(), Role::TagsFolder);
    watchPath(globals.LOCAL(), Role::LocalFolder);
    for (TagKind kind : kAllTagKinds) {
        watchPath(kindFolder(globals, kind), Role::KindFolder, kind);
    }
    for (const ArchiveRow& archive : kArchives) {
        watchPath((globals.*archive.path)(), Role::Archive);
    }
    for (const std::string& file : watchedFiles_) {
        watchPath(file, Role::ShownFile);
    }
}

void LiveCatalogue::watchPath(const std::string& path, Role role, TagKind kind) {
    if (watchOf_.contains(path)) {
        return;
    }
    const bool folder = role != Role::Archive && role != Role::ShownFile;
    Result<FolderWatch::WatchId> id = folder ? watch_->watchFolder(path) : watch_->watchFile(path);
    if (id) {
        watches_[*id] = {path, role, kind};
        watchOf_[path] = *id;
        return;
    }
    // Nothing there, or a file where a folder belongs: what a full read makes of that is all there is to
    // know. The watch of the folder that holds it reports when that changes.
    const PathLook look = lookAt(path, Links::Follow);
    if (look.missing() || (folder && look.found() && look.type != FileType::Folder)) {
        return;
    }
    noteWatchTrouble("Could not watch " + path + " for changes: " + id.error().message);
}

void LiveCatalogue::forget(FolderWatch::WatchId id) {
    const auto found = watches_.find(id);
    if (found == watches_.end()) {
        return;
    }
    watch_->unwatch(id);
    watchOf_.erase(found->second.path);
    watches_.erase(found);
}

void LiveCatalogue::noteWatchTrouble(const std::string& message) {
    watchComplete_ = false;
    if (troubleLogged_.insert(message).second) {
        Log::write(message);
    }
}

void LiveCatalogue::readWatch() {
    if (!watch_) {
        return;
    }
    Result<FolderWatch::Pending> pending = watch_->readPending();
    if (!pending) {
        noteWatchTrouble("Could not read what changed in the install: " + pending.error().message +
                         "; reading all of it again");
        everythingPending_ = true;
        scheduleUpdate();
        return;
    }
    bool shapeMayHaveChanged = false;
    bool toRead = false;
    for (const FolderWatch::Event& event : pending->events) {
        toRead = takeIn(event, shapeMayHaveChanged) || toRead;
    }
    if (pending->overflowed) {
        Log::write(
            "The system dropped some of its reports of changes to the install; reading all of it again");
        watchComplete_ = false;
        everythingPending_ = true;
        toRead = true;
    }
    if (shapeMayHaveChanged && !everythingPending_ && installShape() != shape_) {
        everythingPending_ = true;
        toRead = true;
    }
    if (toRead || watchesEnded_) {
        scheduleUpdate();
    }
}

bool LiveCatalogue::takeIn(const FolderWatch::Event& event, bool& shapeMayHaveChanged) {
    const auto found = watches_.find(event.watch);
    if (found == watches_.end()) {
        return false; // a watch that was dropped since
    }
    const WatchedPath watched = found->second;
    const bool itself = event.name.empty();
    if (itself &&
        (event.change == FolderWatch::Change::Removed || event.change == FolderWatch::Change::MovedOut)) {
        forget(event.watch);
        watchesEnded_ = true; // watched again at the next update, once something stands there again
        if (watched.role != Role::ShownFile) {
            // A folder of the install or an archive went or was replaced, and what changed in its place
            // before it is watched again would go unseen: the full read watches everything afresh first.
            everythingPending_ = true;
            return true;
        }
    }
    switch (watched.role) {
    case Role::Root:
    case Role::TagsFolder:
    case Role::LocalFolder:
        // Everything is read again only when archives or kind folders came, went or were replaced; other
        // files there (the install's lock file, say) are not the catalogue's.
        if (itself || isShapeName(watched.role, event.name)) {
            shapeMayHaveChanged = true;
        }
        if (watched.role == Role::TagsFolder && isShapeName(watched.role, event.name) &&
            event.change == FolderWatch::Change::Written) {
            everythingPending_ = true; // an archive written in place
            return true;
        }
        return false;
    case Role::Archive:
        everythingPending_ = true;
        return true;
    case Role::KindFolder:
        if (itself) {
            // Which names changed is unknown: the folder itself was replaced, or its permissions changed.
            foldersPending_.insert(watched.kind);
            return true;
        }
        return noteLooseFile(watched.kind, event.name, event.change);
    case Role::ShownFile:
        filesReported_.insert(watched.path);
        if (const std::optional<LooseFile> file = looseFileAt(watched.path)) {
            filesPending_.insert({file->kind, file->name}); // it may be a link: its folder tells nothing
        }
        return true;
    }
    return false;
}

bool LiveCatalogue::noteLooseFile(TagKind kind, const std::string& name, FolderWatch::Change change) {
    if (isHiddenName(name)) {
        // No tag file. One of a save's temporary files is noted, so that a save under the lock looks at it
        // once a minute has passed: a save that was killed left it behind.
        const bool standing =
            change != FolderWatch::Change::Removed && change != FolderWatch::Change::MovedOut;
        tags_->noteSaveTemporary(kind, name, standing);
        if (reader_.running()) {
            temporariesSinceRead_.push_back({kind, name, standing});
        }
        return false;
    }
    const std::string path = pathOf({kind, name});
    // Our own save renames its file into place; that file was read at once.
    if (change == FolderWatch::Change::MovedIn && isOwnWritesEcho(path)) {
        return false;
    }
    ownWrites_.erase(path);
    filesPending_.insert({kind, name});
    if (watchedFiles_.contains(path)) {
        filesReported_.insert(path);
    }
    return true;
}

bool LiveCatalogue::isOwnWritesEcho(const std::string& path) const {
    const auto own = ownWrites_.find(path);
    if (own == ownWrites_.end()) {
        return false;
    }
    const PathLook now = lookAt(path, Links::Follow);
    return now.found() && now.identity == own->second;
}

void LiveCatalogue::scheduleUpdate() {
    settle_.start(); // again from the start: a burst of changes is read once it has settled
}

void LiveCatalogue::applyPendingChanges() {
    readWatch();
    settle_.stop();
    if (everythingPending_) {
        readEverything(true);
        return;
    }
    // While a read runs into which nothing is to be read, the changes wait for the catalogue it brings.
    if ((foldersPending_.empty() && filesPending_.empty() && filesReported_.empty()) ||
        !shownFollowsChanges()) {
        if (watchesEnded_) {
            watchInstall();
        }
        return;
    }
    const std::set<TagKind> folders = std::exchange(foldersPending_, {});
    const std::set<std::pair<TagKind, std::string>> files = std::exchange(filesPending_, {});
    if (reader_.running()) {
        foldersSinceRead_.insert(folders.begin(), folders.end());
        filesSinceRead_.insert(files.begin(), files.end());
    }
    apply([&] { return readChanged(folders, files); });
}

CatalogueChange LiveCatalogue::readChanged(const std::set<TagKind>& folders,
                                           const std::set<std::pair<TagKind, std::string>>& files) {
    watchInstall(); // before reading: what changes from then on is reported
    CatalogueChange change;
    for (TagKind kind : folders) {
        change.merge(tags_->updateKindFolder(kind));
    }
    // Each file once, however many reports named it. No listing of the folder takes the place of many
    // names: a listing tells only names and inodes, and misses a file rewritten in place or removed and
    // made again under its old inode. A burst larger than the system keeps overflows, and is read whole.
    for (const auto& [kind, name] : files) {
        if (!folders.contains(kind)) {
            change.merge(tags_->updateLooseFile(kind, name));
        }
    }
    return change;
}

bool LiveCatalogue::noteChangedLinkedFiles() {
    if (!tags_->hasLinkedLooseFiles()) {
        return false; // nothing to look at: the usual case, which costs nothing then
    }
    const std::vector<LooseFileName> changed = tags_->changedLinkedLooseFiles();
    for (const LooseFileName& file : changed) {
        noteLooseFile(file.kind, file.name, FolderWatch::Change::Written);
    }
    return !changed.empty();
}

void LiveCatalogue::lookAtLinkedFiles() {
    if (noteChangedLinkedFiles()) {
        applyPendingChanges();
    }
}

const Tags* LiveCatalogue::upToDateCatalogue() {
    // The watch reports a write through the link's own name, and nothing of one through another name: those
    // files are looked at by their identity, as a search of the folder would look at them.
    noteChangedLinkedFiles();
    applyPendingChanges();
    // While a read runs, the catalogue shown may lack what that read finds, unless it was up to date then.
    if (!shownIsRead_ || (reader_.running() && !shownUpToDate_)) {
        return nullptr;
    }
    return watchIsComplete() && FolderWatch::reportsChangesAtOnce() ? tags_.get() : nullptr;
}

void LiveCatalogue::noteOwnWrite(TagKind kind, const std::string& path) {
    // What the system reported so far is taken in first: the write's own reports among it need no read.
    readWatch();
    const std::optional<LooseFile> file = looseFileAt(path);
    const bool inKindFolder = file && file->kind == kind;
    if (inKindFolder) {
        filesPending_.erase({kind, file->name});
    }
    // A file shown by a window is watched anew: the save put a new file in place of the link or of the
    // hard-linked file, whose old file still stands and would go on being watched.
    if (const auto shown = watchOf_.find(path);
        shown != watchOf_.end() && watches_.at(shown->second).role == Role::ShownFile) {
        forget(shown->second);
    }
    if (reader_.running()) { // the catalogue that the worker reads takes it in too
        if (inKindFolder) {
            filesSinceRead_.insert({kind, file->name});
        } else {
            foldersSinceRead_.insert(kind);
        }
    }
    if (shownFollowsChanges()) {
        apply([&] {
            watchInstall();
            return inKindFolder ? tags_->updateLooseFile(kind, file->name) : tags_->updateKindFolder(kind);
        });
    } else {
        watchInstall();
    }
    if (const PathLook written = lookAt(path, Links::Follow); written.found()) {
        ownWrites_[path] = written.identity;
    } else {
        ownWrites_.erase(path);
    }
}

void LiveCatalogue::watchFile(const std::string& path) {
    watchedFiles_.insert(path);
    watchInstall();
}

void LiveCatalogue::unwatchFile(const std::string& path) {
    watchedFiles_.erase(path);
    if (const auto watched = watchOf_.find(path);
        watched != watchOf_.end() && watches_.at(watched->second).role == Role::ShownFile) {
        forget(watched->second);
    }
}

void LiveCatalogue::apply(const std::function<CatalogueChange()>& update) {
    emit aboutToChange();
    const CatalogueChange change = update();
    if (!change.empty()) {
        emit changed(change);
    }
    const std::set<std::string> reported = std::exchange(filesReported_, {});
    for (const std::string& path : reported) {
        if (watchedFiles_.contains(path)) {
            emit watchedFileChanged(shown(path));
        }
    }
}

std::optional<LiveCatalogue::LooseFile> LiveCatalogue::looseFileAt(const std::string& path) const {
    for (TagKind kind : kAllTagKinds) {
        const std::string folder = tags_->globals().kindFolderPath(kind);
        if (path.size() > folder.size() && path.starts_with(folder) &&
            path.find('/', folder.size()) == std::string::npos) {
            return LooseFile{kind, path.substr(folder.size())};
        }
    }
    return std::nullopt;
}

std::string LiveCatalogue::pathOf(const LooseFile& file) const {
    return tags_->globals().kindFolderPath(file.kind) + file.name;
}

bool LiveCatalogue::isShapeName(Role folder, const std::string& name) {
    const auto among = [&](const auto& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    switch (folder) {
    case Role::Root:
        return among(kInstallFolderNames);
    case Role::TagsFolder:
        return among(kArchiveNames);
    case Role::LocalFolder:
        return among(kindFolderNames());
    default:
        return false;
    }
}

std::vector<FolderItem> LiveCatalogue::installShape() const {
    const Globals& globals = tags_->globals();
    std::vector<FolderItem> shape;
    keepNamed(globals.ROOT(), listFolder(globals.ROOT()), kInstallFolderNames, shape);
    keepNamed(globals.TAGS(), listFolder(globals.TAGS()), kArchiveNames, shape);
    keepNamed(globals.LOCAL(), listFolder(globals.LOCAL()), kindFolderNames(), shape);
    return shape;
}

} // namespace ae
