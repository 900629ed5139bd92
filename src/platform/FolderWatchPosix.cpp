#include "FolderWatch.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>

namespace ae {

namespace {

// IN_CLOSE_WRITE rather than IN_MODIFY for a folder's entries: one event a write, not one a write() call.
// IN_ATTRIB: a chmod can make a file unreadable or readable again.
constexpr std::uint32_t kFolderEvents = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// A watched file is also told of writes that its writer has not closed yet.
constexpr std::uint32_t kFileEvents = IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

// What an event's mask says happened; false for what no watch asked for (IN_IGNORED, say).
bool changeOf(std::uint32_t mask, FolderWatch::Change& change) {
    using Change = FolderWatch::Change;
    if ((mask & (IN_CLOSE_WRITE | IN_MODIFY)) != 0) {
        change = Change::Written;
    } else if ((mask & IN_CREATE) != 0) {
        change = Change::Created;
    } else if ((mask & (IN_DELETE | IN_DELETE_SELF | IN_UNMOUNT)) != 0) {
        change = Change::Removed;
    } else if ((mask & IN_MOVED_TO) != 0) {
        change = Change::MovedIn;
    } else if ((mask & (IN_MOVED_FROM | IN_MOVE_SELF)) != 0) {
        change = Change::MovedOut;
    } else if ((mask & IN_ATTRIB) != 0) {
        change = Change::Attributes;
    } else {
        return false;
    }
    return true;
}

} // namespace

struct FolderWatch::State {
    int descriptor = -1;
    WatchId nextId = 1;
    std::map<WatchId, int> watches; // id -> the kernel's watch descriptor
    // The kernel gives one watch descriptor for one inode, however often it is watched (a link and its file).
    std::map<int, std::vector<WatchId>> idsOf;
    std::vector<char> buffer;

    ~State() {
        if (descriptor >= 0) {
            ::close(descriptor); // ends every watch
        }
    }

    Result<WatchId> add(const std::string& path, std::uint32_t events) {
        const int watch = inotify_add_watch(descriptor, path.c_str(), events);
        if (watch < 0) {
            const int error = errno;
            return Error{error == ENOTDIR ? std::string("not a folder") : std::string(std::strerror(error))};
        }
        const WatchId id = nextId++;
        watches.emplace(id, watch);
        idsOf[watch].push_back(id);
        return id;
    }

    // The kernel's watch `watch` ends: a moved folder would otherwise go on reporting from its new place.
    void end(int watch) {
        const auto ids = idsOf.find(watch);
        if (ids == idsOf.end()) {
            return;
        }
        for (const WatchId id : ids->second) {
            watches.erase(id);
        }
        idsOf.erase(ids);
        inotify_rm_watch(descriptor, watch); // already gone when the inode went: EINVAL, nothing to undo
    }

    void take(const inotify_event& event, Pending& pending) {
        if ((event.mask & IN_Q_OVERFLOW) != 0) {
            pending.overflowed = true;
            return;
        }
        const auto ids = idsOf.find(event.wd);
        Change change{};
        if (ids == idsOf.end() || !changeOf(event.mask, change)) {
            return; // a watch that ended, or IN_IGNORED after its end
        }
        const std::string name =
            event.len > 0 ? std::string(event.name, ::strnlen(event.name, event.len)) : "";
        for (const WatchId id : ids->second) {
            pending.events.push_back({id, name, change});
        }
        if (name.empty() && (change == Change::Removed || change == Change::MovedOut)) {
            end(event.wd);
        }
    }
};

FolderWatch::FolderWatch(std::unique_ptr<State> state) : state_(std::move(state)) {}

bool FolderWatch::reportsChangesAtOnce() {
    return true;
}

Result<FolderWatch> FolderWatch::create() {
    auto state = std::make_unique<State>();
    state->descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (state->descriptor < 0) {
        return Error{std::strerror(errno)};
    }
    // Room for many events a read (each takes sizeof(inotify_event) and its name, at most NAME_MAX + 1);
    // allocated, so aligned for inotify_event.
    state->buffer.resize(64 * 1024);
    return FolderWatch(std::move(state));
}

Result<FolderWatch::WatchId> FolderWatch::watchFolder(const std::string& path) {
    return state_->add(path, kFolderEvents);
}

Result<FolderWatch::WatchId> FolderWatch::watchFile(const std::string& path) {
    return state_->add(path, kFileEvents);
}

void FolderWatch::unwatch(WatchId id) {
    const auto found = state_->watches.find(id);
    if (found == state_->watches.end()) {
        return;
    }
    const int watch = found->second;
    state_->watches.erase(found);
    std::vector<WatchId>& ids = state_->idsOf[watch];
    std::erase(ids, id);
    if (ids.empty()) {
        state_->idsOf.erase(watch);
        inotify_rm_watch(state_->descriptor, watch);
    }
}

std::intptr_t FolderWatch::waitHandle() const {
    return state_->descriptor;
}

Result<FolderWatch::Pending> FolderWatch::readPending() {
    Pending pending;
    std::vector<char>& buffer = state_->buffer;
    for (;;) {
        const ssize_t got = ::read(state_->descriptor, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN) {
                return pending; // nothing more queued
            }
            return Error{std::strerror(errno)};
        }
        // The kernel pads each event so that the next one starts aligned, as the buffer's start is.
        for (std::size_t offset = 0; offset < static_cast<std::size_t>(got);) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            state_->take(*event, pending);
            offset += sizeof(inotify_event) + event->len;
        }
    }
}

FolderWatch::FolderWatch(FolderWatch&& other) noexcept = default;
FolderWatch& FolderWatch::operator=(FolderWatch&& other) noexcept = default;
FolderWatch::~FolderWatch() = default;

} // namespace ae
