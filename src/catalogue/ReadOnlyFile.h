#pragma once

#include "codec/Bytes.h"
#include "codec/Result.h"

#include <cstdint>
#include <string>

namespace ae {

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
    std::uint64_t size() const { return size_; }

    // Up to `count` bytes from `offset`, fewer when the file ends first; one read where the system allows.
    Result<Bytes> readAt(std::uint64_t offset, std::size_t count) const;

private:
    ReadOnlyFile(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}

    int descriptor_ = -1;
    std::uint64_t size_ = 0;
};

// Why a path is not a regular file ("a folder, not a file", ...), or an empty text when it is one.
std::string describeNonRegularFile(unsigned mode);

} // namespace ae
