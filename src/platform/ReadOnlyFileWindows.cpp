/*
 * Opens a path for reading on Windows and reads blocks of it at explicit offsets. open takes the
 * handle first and then examines that handle, not the path, so the type, identity and link count
 * belong to the very file that readAt will read. The path is looked at again only after a failed
 * open, to find the words for the error.
 */
#include "ReadOnlyFile.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <utility>

namespace ae {

namespace {

// Why `path` could not be opened, in the most useful words: what it is when it is not a file.
Error openFailureReason(const std::string& path, DWORD error, ReadOnlyFile::Failure& failure) {
    // Stands when the path leads to a regular file, or when the look fails for some reason other
    // than absence.
    failure = ReadOnlyFile::Failure::Refused;
    const PathLook followed = lookAt(path, Links::Follow);
    if (followed.found()) {
        if (Error why = nonRegularFile(followed.type); !why.message.empty()) {
            failure = ReadOnlyFile::Failure::NotAFile;
            return why;
        }
    } else if (followed.missing()) {
        failure = ReadOnlyFile::Failure::NotThere;
        // Following the path found nothing, so this looks at the name itself: a link whose target
        // is gone gets its own message, though both cases count as NotThere.
        const PathLook link = lookAt(path, Links::DoNotFollow);
        if (link.found() && link.type == FileType::Link) {
            return readFailure::linkToNothing();
        }
    }
    return readFailure::notOpened(windows::systemMessage(error));
}

} // namespace

Result<ReadOnlyFile> ReadOnlyFile::open(const std::string& path, Failure* failure) {
    Failure ignored{};
    Failure& why = failure != nullptr ? *failure : ignored;
    reachOpen(path);
    // Other programs may go on reading, writing, renaming and removing the file while it is open here.
    windows::Handle file(CreateFileW(windows::wide(path).c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.isOpen()) {
        // Taken before openFailureReason looks at the path, since its system calls may overwrite
        // the thread's last error.
        const DWORD error = GetLastError();
        return openFailureReason(path, error, why);
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(file.get(), &information) == 0) {
        why = Failure::Refused;
        return readFailure::notExamined(windows::systemMessage(GetLastError()));
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        why = Failure::NotAFile;
        return nonRegularFile(FileType::Device);
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        why = Failure::NotAFile;
        return nonRegularFile(FileType::Folder);
    }
    // Must come before the return: the identity needs the handle, which std::move takes out of
    // `file`.
    const FileIdentity identity = windows::identityOf(file.get(), information);
    return ReadOnlyFile(std::move(file), identity, information.nNumberOfLinks);
}

Result<Bytes> ReadOnlyFile::readAt(std::uint64_t offset, std::size_t count) const {
    Bytes bytes(count);
    std::size_t got = 0;
    while (got < count) {
        const std::uint64_t at = offset + got;
        OVERLAPPED position{};
        // The offset travels as two 32-bit halves: 0x100000005 gives Offset 5 and OffsetHigh 1.
        position.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
        position.OffsetHigh = static_cast<DWORD>(at >> 32);
        // ReadFile counts in 32 bits, so a request of 3 GiB takes at least three turns of the
        // loop.
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(count - got, 1u << 30));
        DWORD n = 0;
        if (ReadFile(windows::handleOf(file_), bytes.data() + got, wanted, &n, &position) == 0) {
            const DWORD error = GetLastError();
            if (error == ERROR_HANDLE_EOF) {
                break;
            }
            return readFailure::notRead(windows::systemMessage(error));
        }
        if (n == 0) {
            break; // the end of the file
        }
        got += n;
    }
    // Reaching the end is no error: 100 bytes asked for at offset 950 of a 1000-byte file give 50,
    // and an offset past the end gives none.
    bytes.resize(got);
    return bytes;
}

} // namespace ae
