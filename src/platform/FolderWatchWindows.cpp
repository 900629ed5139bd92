#include "FolderWatch.h"
#include "platform/FileSystem.h"
#include "platform/windows/WideText.h"

#include <map>
#include <utility>

namespace ae {

namespace {

constexpr DWORD kChangesAsked = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                                FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_CREATION |
                                FILE_NOTIFY_CHANGE_SECURITY;

// What the system keeps for one read of a folder's changes; what does not fit is dropped, and the read says
// so. A folder on another computer takes at most 64 KiB.
constexpr std::size_t kReportBytes = 64 * 1024;

bool sameName(const std::wstring& a, const wchar_t* b, std::size_t length) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b, static_cast<int>(length), TRUE) ==
           CSTR_EQUAL;
}

FolderWatch::Change changeOf(DWORD action) {
    using Change = FolderWatch::Change;
    switch (action) {
    case FILE_ACTION_ADDED:
        return Change::Created;
    case FILE_ACTION_REMOVED:
        return Change::Removed;
    case FILE_ACTION_RENAMED_OLD_NAME:
        return Change::MovedOut;
    case FILE_ACTION_RENAMED_NEW_NAME:
        return Change::MovedIn;
    default: // FILE_ACTION_MODIFIED: the system does not tell a write from a change of attributes
        return Change::Written;
    }
}

// The folder that holds the file at `path` and the file's name there, with a link followed to its file.
Result<std::pair<std::wstring, std::wstring>> folderAndNameOf(const std::string& path) {
    windows::Handle file(CreateFileW(windows::wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.isOpen()) {
        return Error{windows::systemMessage(GetLastError())};
    }
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            return Error{windows::systemMessage(GetLastError())};
        }
        if (length < final.size()) {
            final.resize(length);
            break;
        }
        final.resize(length); // the length it needs, its terminating NUL counted
    }
    const std::size_t slash = final.find_last_of(L"\\/");
    if (slash == std::wstring::npos) {
        return Error{"has no folder"};
    }
    return std::pair{final.substr(0, slash), final.substr(slash + 1)};
}

} // namespace

struct FolderWatch::State {
    // One watched folder, with its read of changes outstanding. Kept at one address: the system writes into
    // its OVERLAPPED and buffer until the read completes.
    struct Folder {
        windows::Handle handle;
        OVERLAPPED overlapped{};
        std::vector<DWORD> report = std::vector<DWORD>(kReportBytes / sizeof(DWORD)); // DWORD-aligned
        std::wstring onlyName; // a file watch: the one name of the folder that it reports; else empty
        bool reading = false;
    };

    windows::Handle changed; // manual-reset, shared by the OVERLAPPED of every folder
    WatchId nextId = 1;
    std::map<WatchId, std::unique_ptr<Folder>> folders;

    ~State() {
        for (auto& [id, folder] : folders) {
            stop(*folder);
        }
    }

    Status startReading(Folder& folder) {
        folder.overlapped = OVERLAPPED{};
        folder.overlapped.hEvent = changed.get();
        if (ReadDirectoryChangesW(folder.handle.get(), folder.report.data(),
                                  static_cast<DWORD>(folder.report.size() * sizeof(DWORD)), FALSE,
                                  kChangesAsked, nullptr, &folder.overlapped, nullptr) == 0) {
            folder.reading = false;
            return Error{windows::systemMessage(GetLastError())};
        }
        folder.reading = true;
        return {};
    }

    // Cancels the read outstanding and waits for the system to let go of the folder's OVERLAPPED and buffer.
    // The shared event cannot tell this read's completion from another's, so its state is looked at: a
    // cancelled read of changes completes at once.
    static void stop(Folder& folder) {
        if (folder.reading) {
            CancelIoEx(folder.handle.get(), &folder.overlapped);
            while (!HasOverlappedIoCompleted(&folder.overlapped)) {
                SleepEx(1, FALSE);
            }
            folder.reading = false;
        }
        folder.handle.close();
    }

    Result<WatchId> add(const std::wstring& folderPath, std::wstring onlyName) {
        auto folder = std::make_unique<Folder>();
        folder->handle = windows::Handle(CreateFileW(
            folderPath.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr));
        if (!folder->handle.isOpen()) {
            return Error{windows::systemMessage(GetLastError())};
        }
        BY_HANDLE_FILE_INFORMATION information{};
        if (GetFileInformationByHandle(folder->handle.get(), &information) == 0) {
            return Error{windows::systemMessage(GetLastError())};
        }
        if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            return Error{"not a folder"};
        }
        folder->onlyName = std::move(onlyName);
        // The system records a folder's changes from its first read on.
        if (Status started = startReading(*folder); !started) {
            return started.error();
        }
        const WatchId id = nextId++;
        folders.emplace(id, std::move(folder));
        return id;
    }

    // The events of a read that completed with `bytes` bytes of report; whether they end a file watch (its
    // file removed or moved away), as a watch of the file itself would end on POSIX.
    static bool take(WatchId id, const Folder& folder, DWORD bytes, Pending& pending) {
        const auto* start = reinterpret_cast<const std::uint8_t*>(folder.report.data());
        for (DWORD offset = 0; offset < bytes;) {
            const auto* entry = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(start + offset);
            const std::size_t length = entry->FileNameLength / sizeof(wchar_t);
            const Change change = changeOf(entry->Action);
            if (folder.onlyName.empty()) {
                pending.events.push_back({id, windows::utf8(entry->FileName, length), change});
            } else if (sameName(folder.onlyName, entry->FileName, length)) {
                pending.events.push_back({id, {}, change});
                if (change == Change::Removed || change == Change::MovedOut) {
                    return true;
                }
            }
            if (entry->NextEntryOffset == 0) {
                break;
            }
            offset += entry->NextEntryOffset;
        }
        return false;
    }

    // Takes in the reads that completed, and starts each folder's next read; whether any had completed.
    bool takeCompleted(Pending& pending) {
        bool any = false;
        for (auto watch = folders.begin(); watch != folders.end();) {
            Folder& folder = *watch->second;
            if (folder.reading && !HasOverlappedIoCompleted(&folder.overlapped)) {
                ++watch;
                continue;
            }
            any = true;
            folder.reading = false;
            DWORD bytes = 0;
            const bool read =
                GetOverlappedResult(folder.handle.get(), &folder.overlapped, &bytes, FALSE) != 0;
            const DWORD error = read ? ERROR_SUCCESS : GetLastError();
            bool ended = false;
            if ((read && bytes == 0) || error == ERROR_NOTIFY_ENUM_DIR) {
                pending.overflowed = true; // more changed than the report could hold
            } else if (read) {
                ended = take(watch->first, folder, bytes, pending);
            } else {
                // The folder went (its read fails once it is deleted), or cannot be read any more.
                pending.events.push_back({watch->first, {}, Change::Removed});
                ended = true;
            }
            if (!ended && !startReading(folder)) {
                pending.events.push_back({watch->first, {}, Change::Removed});
                ended = true;
            }
            if (ended) {
                stop(folder);
                watch = folders.erase(watch);
            } else {
                ++watch;
            }
        }
        return any;
    }
};

FolderWatch::FolderWatch(std::unique_ptr<State> state) : state_(std::move(state)) {}

bool FolderWatch::reportsChangesAtOnce() {
    return false;
}

Result<FolderWatch> FolderWatch::create() {
    auto state = std::make_unique<State>();
    state->changed = windows::Handle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (state->changed.get() == nullptr) {
        state->changed.release();
        return Error{windows::systemMessage(GetLastError())};
    }
    return FolderWatch(std::move(state));
}

Result<FolderWatch::WatchId> FolderWatch::watchFolder(const std::string& path) {
    return state_->add(windows::wide(path), {});
}

Result<FolderWatch::WatchId> FolderWatch::watchFile(const std::string& path) {
    Result<std::pair<std::wstring, std::wstring>> place = folderAndNameOf(path);
    if (!place) {
        return place.error();
    }
    return state_->add(place->first, std::move(place->second));
}

void FolderWatch::unwatch(WatchId id) {
    const auto found = state_->folders.find(id);
    if (found != state_->folders.end()) {
        State::stop(*found->second);
        state_->folders.erase(found);
    }
}

std::intptr_t FolderWatch::waitHandle() const {
    return reinterpret_cast<std::intptr_t>(state_->changed.get());
}

Result<FolderWatch::Pending> FolderWatch::readPending() {
    // Reset first: a read that completes from here on sets it again, so that the event loop comes back.
    ResetEvent(state_->changed.get());
    Pending pending;
    // A new read completes at once with what changed since the last one; read until none has.
    while (state_->takeCompleted(pending)) {
    }
    return pending;
}

FolderWatch::FolderWatch(FolderWatch&& other) noexcept = default;
FolderWatch& FolderWatch::operator=(FolderWatch&& other) noexcept = default;
FolderWatch::~FolderWatch() = default;

} // namespace ae
