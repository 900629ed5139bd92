#pragma once

#include "codec/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ae {

// Tells which names in watched folders, and which watched files, other programs changed: inotify on POSIX,
// ReadDirectoryChangesW on Windows. The system queues what happens; an event loop waits on waitHandle() and
// then takes it all with readPending(), which never waits.
//
// Unlike a watch that says only that something in a folder changed, each event names the entry, so a file
// rewritten in place (same inode), or removed and made again under its old inode, is seen as well.
class FolderWatch {
public:
    using WatchId = std::uint32_t;

    enum class Change {
        Written,  // written and closed (an entry of a folder), or written to (a watched file)
        Created,  // a new entry
        Removed,  // an entry removed; for the watched path itself, it was removed and its watch has ended
        MovedIn,  // an entry renamed into the folder (over another, maybe)
        MovedOut, // an entry renamed away; for the watched path itself, it was moved and its watch has ended
        Attributes, // permissions, owner, link count or times: it may have become readable or unreadable
    };

    struct Event {
        WatchId watch = 0;
        std::string name; // within the watched folder; empty for the watched path itself
        Change change = Change::Written;

        friend bool operator==(const Event&, const Event&) = default;
    };

    struct Pending {
        std::vector<Event> events; // in the order they happened
        // The system dropped events, having queued more than it keeps: anything may have changed.
        bool overflowed = false;
    };

    // On failure the Error says why in the system's words.
    static Result<FolderWatch> create();

    // Whether a change made before readPending is always among its events: on Linux, where the kernel queues
    // an event as the change is made; not on Windows, which may report a moment later.
    static bool reportsChangesAtOnce();

    // Watches the entries of the folder at `path` (a link to a folder is followed): each name written and
    // closed, created, removed, moved in or out, or changed in its attributes; and the folder itself removed
    // or moved, which ends the watch. On Windows a move of the folder itself is not reported: the watch of
    // its parent folder reports it. On failure the Error says why, without the path.
    Result<WatchId> watchFolder(const std::string& path);
    // Watches the file at `path`, following a link to the file it names: written to, changed in its
    // attributes, removed or moved (replaced by a rename over it, say), which ends the watch. On Windows
    // this is a watch of its folder, for that one name. On failure the Error says why, without the path.
    Result<WatchId> watchFile(const std::string& path);
    // Ends a watch; an id that ended already, or that was never given, is passed over.
    void unwatch(WatchId id);

    // What an event loop waits on until something is pending: the inotify descriptor (POSIX), or an event
    // handle that stays signalled until readPending (Windows).
    std::intptr_t waitHandle() const;

    // Everything reported so far, without waiting: it reads until the system has nothing more queued, so
    // that a change made before the call is among the events (on Linux, where the kernel queues an event
    // as the change is made; Windows may report a moment later). Events of ended watches are passed over.
    Result<Pending> readPending();

    FolderWatch(FolderWatch&& other) noexcept;
    FolderWatch& operator=(FolderWatch&& other) noexcept;
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

private:
    struct State; // the system's handles and the watches, each system its own
    explicit FolderWatch(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace ae
