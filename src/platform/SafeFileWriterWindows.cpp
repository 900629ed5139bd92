#include "SafeFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/TemporaryFile.h"
#include "platform/WriteFailure.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ae {

namespace {

using windows::Handle;

Error failure(const std::string& path, TextTemplate step, DWORD error) {
    return writeFailure(path, std::move(step), windows::systemMessage(error));
}

// What stands at the path before the save, and, when the save keeps the old file's tail, that file open for
// reading.
struct OldFile {
    bool exists = false;
    Handle tail;
};

Result<OldFile> examineOldFile(const std::string& path, const WriteOptions& options) {
    OldFile old;
    if (options.mustBeNew) {
        old.exists = lookAt(path, Links::DoNotFollow).found();
        return old;
    }
    if (!options.keepTailFrom) {
        // Where the path cannot be examined the file is written anew; the move says what is wrong.
        const PathLook look = lookAt(path, Links::Follow);
        if (look.found() && look.type != FileType::Regular) {
            return notAFileToWrite(path, look.type);
        }
        old.exists = look.found();
        return old;
    }
    Handle file(CreateFileW(windows::wide(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.isOpen()) {
        const DWORD error = GetLastError();
        if (windows::isNotFound(error)) {
            return old;
        }
        const PathLook look = lookAt(path, Links::Follow);
        if (look.found() && look.type != FileType::Regular) {
            return notAFileToWrite(path, look.type);
        }
        return failure(path, writeStep::keepTailOpen(*options.keepTailFrom), error);
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        return notAFileToWrite(path, FileType::Device);
    }
    old.exists = true;
    old.tail = std::move(file);
    return old;
}

bool writeAll(HANDLE file, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (WriteFile(file, data, chunk, &written, nullptr) == 0) {
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// The old file's bytes from `offset` to its end, after the new contents, a block at a time.
bool copyTail(HANDLE source, HANDLE target, std::uint64_t offset) {
    std::vector<unsigned char> block(1 << 20);
    for (std::uint64_t at = offset;;) {
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
        position.OffsetHigh = static_cast<DWORD>(at >> 32);
        DWORD got = 0;
        if (ReadFile(source, block.data(), static_cast<DWORD>(block.size()), &got, &position) == 0) {
            return GetLastError() == ERROR_HANDLE_EOF;
        }
        if (got == 0) {
            return true; // the end, or the file shrank meanwhile: what is left has been copied
        }
        if (!writeAll(target, block.data(), got)) {
            return false;
        }
        at += got;
    }
}

Status fill(TemporaryFile& temporary, OldFile& old, const ContentsProducer& contents,
            const WriteOptions& options, const std::string& path) {
    const HANDLE file = windows::handleOf(temporary.file());
    DWORD writeError = 0;
    const Status produced = contents([&](ByteView piece) {
        if (writeError == 0 && !writeAll(file, piece.data(), piece.size())) {
            writeError = GetLastError();
        }
        return writeError == 0;
    });
    if (writeError != 0) {
        return failure(path, writeStep::writeContents(), writeError);
    }
    if (!produced) {
        return produced;
    }
    if (old.tail.isOpen() && !copyTail(old.tail.get(), file, *options.keepTailFrom)) {
        return failure(path, writeStep::keepTail(*options.keepTailFrom), GetLastError());
    }
    old.tail.close(); // the move replaces the old file: no handle of ours may hold it then
    if (FlushFileBuffers(file) == 0) {
        return failure(path, writeStep::flushContents(), GetLastError());
    }
    if (!temporary.close()) {
        return failure(path, writeStep::closeNew(), GetLastError());
    }
    return {};
}

// Windows does not replace a file that any program holds open, even one that shares it for deletion: a
// catalogue being read by another window or tool, a sync tool or a virus scanner holds a file for a moment.
// A move refused so is tried again for about a second before the refusal is reported.
constexpr int kMoveRetries = 40;
constexpr DWORD kMoveRetryDelayMs = 25;

bool mayBeMomentary(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// Moves the temporary file to `path`; 0, or the error of the last attempt.
DWORD moveIntoPlace(const std::string& temporary, const std::string& path, DWORD flags) {
    for (int retry = 0;; ++retry) {
        if (MoveFileExW(windows::wide(temporary).c_str(), windows::wide(path).c_str(), flags) != 0) {
            return 0;
        }
        const DWORD error = GetLastError();
        if (!mayBeMomentary(error) || retry == kMoveRetries) {
            return error;
        }
        Sleep(kMoveRetryDelayMs);
    }
}

Error moveRefused(const std::string& path, DWORD error) {
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) {
        return writeFailure(path, Error::of(AE_TRANSLATE_NOOP(
                                      "ae::Error", "Windows refuses to replace it while another program "
                                                   "holds it open; close it there and save again")));
    }
    if (error == ERROR_ACCESS_DENIED) {
        return writeFailure(
            path, Error::of(AE_TRANSLATE_NOOP(
                      "ae::Error",
                      "Windows refuses to replace it: it is read-only, or another program holds it open")));
    }
    return failure(path, writeStep::putInPlace(), error);
}

} // namespace

Status writeFileAtomically(const std::string& path, const ContentsProducer& contents,
                           const WriteOptions& options) {
    Result<OldFile> old = examineOldFile(path, options);
    if (!old) {
        return old.error();
    }
    if (options.mustBeNew && old->exists) {
        return appearedMeanwhile(path);
    }
    Result<TemporaryFile> temporary = TemporaryFile::makeIn(parentFolder(path), path);
    if (!temporary) {
        return temporary.error();
    }
    if (Status filled = fill(*temporary, *old, contents, options, path); !filled) {
        return filled;
    }
    reachWriteStage(WriteStage::Flushed, path);
    if (options.stillAsChecked && !options.stillAsChecked()) {
        return changedMeanwhile(path);
    }
    reachWriteStage(WriteStage::Checked, path);
    // Without MOVEFILE_REPLACE_EXISTING the move fails when something stands at the path: a first save
    // never replaces a file that came meanwhile.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (options.mustBeNew ? 0 : MOVEFILE_REPLACE_EXISTING);
    if (const DWORD error = moveIntoPlace(temporary->path(), path, flags); error != 0) {
        if (options.mustBeNew && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)) {
            return appearedMeanwhile(path);
        }
        return moveRefused(path, error);
    }
    temporary->keep();
    return {};
}

} // namespace ae
