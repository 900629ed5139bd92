#pragma once

#include "catalogue/CatalogueChange.h"
#include "catalogue/Tags.h"
#include "install/Globals.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/FolderWatch.h"
#include "session/CatalogueReader.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ae {

// The install's catalogue as the disk holds it now, shared by the list window and the editor window. A watch
// of the InstallRoot, "tags", "local", its kind folders, the archives and the files that a window shows names
// each loose file that another program writes, makes, removes or renames, in place or not; a moment after a
// burst of changes has settled, only those files are read again, and the windows are told what changed.
// Archives and kind folders that come, go or are replaced, and reports that the system dropped, make it read
// everything again.
//
// Such a full read (and F5, and another install opened) runs on a worker thread (CatalogueReader), one at a
// time, and the window's thread only puts the catalogue that it read in place. Meanwhile the catalogue before
// stays, and goes on taking in the changes that the watch reports (an install just opened shows none until
// its read is in); each of them is read again in the new catalogue as it is put in place, so that a file that
// changed while the worker read ends up as it is on the disk, whichever of the two reads saw it.
//
// Nothing relies on the watch for safety: every save still checks the disk again under the install's lock.
// Whether it saw every change since the last full read is watchIsComplete().
class LiveCatalogue : public QObject {
    Q_OBJECT

public:
    // How long the disk must stay quiet before what changed is read.
    static constexpr std::chrono::milliseconds kSettleTime{150};

    // Reads the install's catalogue, on this thread, and starts watching it.
    explicit LiveCatalogue(Globals globals, QObject* parent = nullptr);

    const std::shared_ptr<Tags>& tags() const { return tags_; }
    const Globals& globals() const { return tags_->globals(); }

    // Another install: watched at once, and shown with no entries until its catalogue, read on the worker,
    // takes this one's place. A read of this install that still runs is dropped.
    void openInstall(Globals globals);
    // Reads everything again (File > Refresh), on the worker; another read follows one that runs.
    void rereadAll();
    // Whether a full read runs on the worker; `readingStarted` and `readingEnded` tell when this changes.
    bool reading() const { return reader_.running(); }
    // Whether the catalogue shown is one that a full read made: false for an install just opened, until its
    // read is in.
    bool installRead() const { return shownIsRead_; }
    // Takes in what the system has reported so far, every change made before this call among it, and reads
    // it now, without waiting for the disk to settle.
    void applyPendingChanges();
    // After our own write of the loose file `path`: reads that file alone, at once, and takes the watch's
    // report of that write for our own, so that it is not read again as another program's change.
    void noteOwnWrite(TagKind kind, const std::string& path);
    // Watches a file for changes made in place as well (the artifact open in the editor, which may be a
    // link), also across the replacing renames of saves.
    void watchFile(const std::string& path);
    void unwatchFile(const std::string& path);

    // Whether every change on the disk since the last full read has been reported: no report was dropped and
    // every folder and file of the install that is there is watched. When it is, the catalogue with the
    // changes that applyPendingChanges takes in is what a full read would find.
    bool watchIsComplete() const { return watch_.has_value() && watchComplete_; }

    // Looks at the loose files that another name can change without a report of the watch (symbolic links,
    // files with hard links: Tags::changedLinkedLooseFiles), and reads those that changed now. The windows
    // follow such a change when the catalogue is asked for a save, and when the application becomes active
    // (the user comes back from the program that wrote through the other name, say).
    void lookAtLinkedFiles();

    // Takes in every change that the system has reported so far (applyPendingChanges) and every change of a
    // linked loose file (lookAtLinkedFiles), and gives the catalogue when it is then what a full read would
    // find: the watch is complete and the system reports each change as it is made. None otherwise. A save
    // asks this once it holds the install's lock, and then looks its TagId up rather than looking through
    // the folder.
    const Tags* upToDateCatalogue();

signals:
    // The catalogue is about to change: windows note what their controls show while it still means what it
    // meant.
    void aboutToChange();
    void changed(const ae::CatalogueChange& change);
    // A watched file changed on disk, after the catalogue took in the change.
    void watchedFileChanged(const QString& path);
    // A full read began on the worker; it ended, its catalogue put in place unless it failed or was dropped
    // (after the catalogue's `changed`). Told when no further read follows at once.
    void readingStarted();
    void readingEnded();

private slots:
    // The user came back to the program: the linked loose files may have changed meanwhile.
    void applicationStateChanged(Qt::ApplicationState state);

private:
    // What a watched path is to the install.
    enum class Role { Root, TagsFolder, LocalFolder, KindFolder, Archive, ShownFile };
    struct WatchedPath {
        std::string path;
        Role role = Role::Root;
        TagKind kind = TagKind::Arti; // of a kind folder
    };
    struct LooseFile {
        TagKind kind;
        std::string name; // in its kind folder
    };

    void startWatching();
    // Drops every watch and watches the install anew, before a full read: every change from then on is
    // reported, and what changed before is in the read.
    void watchAfresh();
    // Watches what of the install is there and not watched yet (a kind folder that appeared, a file that a
    // save replaced).
    void watchInstall();
    void watchPath(const std::string& path, Role role, TagKind kind = TagKind::Arti);
    void forget(FolderWatch::WatchId id);
    void noteWatchTrouble(const std::string& message);

    // Takes in what the watch reported so far.
    void readWatch();
    // Notes what `event` means to the catalogue; whether that is something to read again.
    bool takeIn(const FolderWatch::Event& event, bool& shapeMayHaveChanged);
    bool noteLooseFile(TagKind kind, const std::string& name, FolderWatch::Change change);
    // Notes the linked loose files that changed as the watch notes a report; whether there were any.
    bool noteChangedLinkedFiles();
    bool isOwnWritesEcho(const std::string& path) const;

    void scheduleUpdate();
    // Starts a full read on the worker, or has another follow the one that runs. `shownMissedChanges`: the
    // catalogue shown may lack changes that no report will bring (the system dropped some, an archive or a
    // folder was replaced), so that it is not to be taken as the disk until the read is in.
    void readEverything(bool shownMissedChanges);
    // Puts a read of the worker in place, with the changes taken in since it began, and starts the read
    // that is to follow it.
    void takeRead(const std::shared_ptr<CatalogueReader::Read>& read);
    // While a read runs: whether the catalogue shown takes in the changes reported meanwhile (it is a full
    // read's, and no read that starts over is due); else they wait for the new catalogue.
    bool shownFollowsChanges() const;
    // Reads again the kind folders and the loose files named, after the watch was renewed.
    CatalogueChange readChanged(const std::set<TagKind>& folders,
                                const std::set<std::pair<TagKind, std::string>>& files);
    void apply(const std::function<CatalogueChange()>& update);

    // The loose file that `path` names directly in a kind folder, if it does.
    std::optional<LooseFile> looseFileAt(const std::string& path) const;
    std::string pathOf(const LooseFile& file) const;
    // The names of the install's own folders that matter to the catalogue ("tags" and "local" in the
    // InstallRoot, the archives in "tags", the kind folders in "local"), with their inodes: a change of
    // anything else in those folders (the lock file, say) needs no new read.
    std::vector<FolderItem> installShape() const;
    static bool isShapeName(Role folder, const std::string& name);

    std::shared_ptr<Tags> tags_;
    std::vector<FolderItem> shape_;
    std::optional<FolderWatch> watch_;
    std::unique_ptr<QObject> notifier_; // of the watch's handle; goes before the watch closes it
    bool watchComplete_ = false;
    std::map<FolderWatch::WatchId, WatchedPath> watches_;
    std::map<std::string, FolderWatch::WatchId> watchOf_; // by path
    std::set<std::string> troubleLogged_;                 // since the last full read
    bool watchesEnded_ = false;                           // some are to be watched again

    QTimer settle_;
    bool everythingPending_ = false;
    std::set<TagKind> foldersPending_;
    std::set<std::pair<TagKind, std::string>> filesPending_; // by kind and name in the kind folder
    std::set<std::string> watchedFiles_;
    std::set<std::string> filesReported_;
    // The loose files of our own last writes, as each stood right after it.
    std::map<std::string, FileIdentity> ownWrites_;

    CatalogueReader reader_;
    bool shownIsRead_ = true;
    // While a read runs: the catalogue shown, with the changes that it takes in meanwhile, is what a full
    // read would find (the read was asked for with a complete watch and nothing missed), so that a save may
    // look its TagId up in it.
    bool shownUpToDate_ = false;
    bool readDropped_ = false;     // the read that runs is of an install that is no longer shown
    bool readAgain_ = false;       // another read follows the one that runs (F5 again)
    bool readFromScratch_ = false; // and the one that runs may have missed changes: nothing is read into it
    // What the catalogue took in while the read runs, by kind folder and by file, for the new catalogue to
    // read again.
    std::set<TagKind> foldersSinceRead_;
    std::set<std::pair<TagKind, std::string>> filesSinceRead_;
    // The saves' temporary files that the watch reported meanwhile (Tags::noteSaveTemporary), in order.
    struct SaveTemporaryNote {
        TagKind kind;
        std::string name;
        bool standing;
    };
    std::vector<SaveTemporaryNote> temporariesSinceRead_;
};

} // namespace ae
