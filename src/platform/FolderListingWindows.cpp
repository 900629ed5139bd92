/*
 * Lists a folder through one handle, taking names in buffers of many entries with their file ids
 * and attributes, so no file has to be opened for them. A failed open is explained by a second
 * look at the path, which tells a missing folder from a real problem. Names are gathered in the
 * system's order and sorted at the end if asked.
 */
#include "FolderListing.h"
#include "platform/FileSystem.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <vector>

namespace ae {

namespace {

// Backup semantics let CreateFileW open a folder at all, and the full sharing mode lets others
// rename or delete entries meanwhile. An ordinary file can open here too, as FILE_LIST_DIRECTORY
// is the same bit as FILE_READ_DATA, so callers check the folder attribute.
windows::Handle openFolder(const std::string& path) {
    return windows::Handle(CreateFileW(windows::wide(path).c_str(), FILE_LIST_DIRECTORY,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Why `path` could not be opened as a folder, in the same words whatever the cause: empty when nothing is
// there, so that a missing folder lists as empty.
TextTemplate whyNotListed(const std::string& path, DWORD error) {
    // Links are followed, as the open itself did, so a link to nothing counts as missing.
    const PathLook look = lookAt(path, Links::Follow);
    if (look.missing()) {
        return {};
    }
    if (look.outcome == PathLook::Outcome::Failed) {
        return FolderListing::notExamined(look.reason);
    }
    if (look.type != FileType::Folder) {
        return FolderListing::notAFolder();
    }
    return FolderListing::notListed(windows::systemMessage(error));
}

} // namespace

FolderListing listFolder(const std::string& path, ListingOrder order) {
    FolderListing listing;
    const windows::Handle folder = openFolder(path);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!folder.isOpen() || GetFileInformationByHandle(folder.get(), &information) == 0) {
        listing.fail(whyNotListed(path, GetLastError()));
        // An empty reason is how whyNotListed says that nothing is there.
        listing.missing = listing.problem.empty();
        return listing;
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        listing.fail(FolderListing::notAFolder());
        return listing;
    }
    // The listing with each name's file id, so that a file replaced under its name shows another number, as
    // an inode does on POSIX.
    std::vector<unsigned char> buffer(64 * 1024);
    // The restart class begins the listing at the first entry; the plain class set after the first
    // buffer continues it. Keeping the restart class would return the first buffer again and
    // again.
    FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
    for (;;) {
        if (GetFileInformationByHandleEx(folder.get(), kind, buffer.data(),
                                         static_cast<DWORD>(buffer.size())) == 0) {
            const DWORD error = GetLastError();
            if (error == ERROR_NO_MORE_FILES) {
                break;
            }
            // Only the first call can mean an empty folder by this error; on a later one it is a
            // failure, and fail() drops the names read so far.
            if (error == ERROR_FILE_NOT_FOUND && kind == FileIdBothDirectoryRestartInfo) {
                break; // an empty folder
            }
            listing.fail(FolderListing::notListed(windows::systemMessage(error)));
            return listing;
        }
        kind = FileIdBothDirectoryInfo;
        // Entries vary in length and are chained by offsets, each counted from its own entry:
        // offsets of 112 and then 120 put the third entry at 232. An offset of 0 marks the last in
        // the buffer.
        for (std::size_t at = 0;;) {
            const auto* item = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(buffer.data() + at);
            // The name has no terminating null and its length is in bytes: 10 bytes are 5 wide
            // characters.
            std::string name = windows::utf8(item->FileName, item->FileNameLength / sizeof(wchar_t));
            if (name != "." && name != "..") {
                listing.items.push_back({std::move(name), static_cast<std::uint64_t>(item->FileId.QuadPart),
                                         (item->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
            }
            if (item->NextEntryOffset == 0) {
                break;
            }
            at += item->NextEntryOffset;
        }
    }
    // contains() searches by halves and relies on this order; a listing taken AsStored cannot be
    // asked that way.
    if (order == ListingOrder::ByName) {
        // char_traits<char> compares bytes as unsigned.
        std::sort(listing.items.begin(), listing.items.end(),
                  [](const FolderItem& a, const FolderItem& b) { return a.name < b.name; });
    }
    return listing;
}

// Opening proves the right to list, and the attribute rules out a file; no names are read.
bool canListFolder(const std::string& path) {
    const windows::Handle folder = openFolder(path);
    BY_HANDLE_FILE_INFORMATION information{};
    return folder.isOpen() && GetFileInformationByHandle(folder.get(), &information) != 0 &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace ae
