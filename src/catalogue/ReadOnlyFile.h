#pragma once

#include "codec/Bytes.h"
#include "codec/Result.h"

#include <cstdint>
#include <string>

namespace ae {

// Which file a path named at one moment, and how it stood then: the same device and inode, size and
// modification time mean nobody replaced or rewrote it since (short of a writer that restores the time).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// A file opened for reading only. Only regular files are opened (a link is followed first): a folder, named
// pipe, socket or device is refused before anything is read, so opening and reading never block.
class ReadOnlyFile {
public:
    // On failure the Error says why, without the path: the caller names the file in its own message.
    static Result<ReadOnlyFile> open(const std::string& path);

    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    // The file's size when it was opened.
    std::uint64_t size() const { return identity_.size; }
    // The file as it stood when it was opened.
    const FileIdentity& identity() const { return identity_; }

    // Up to `count` bytes from `offset`, fewer when the file ends first; one read where the system allows.
    Result<Bytes> readAt(std::uint64_t offset, std::size_t count) const;

private:
    ReadOnlyFile(int descriptor, FileIdentity identity) : descriptor_(descriptor), identity_(identity) {}

    int descriptor_ = -1;
    FileIdentity identity_;
};

// Why a path is not a regular file ("a folder, not a file", ...), or an empty text when it is one.
std::string describeNonRegularFile(unsigned mode);

} // namespace ae
