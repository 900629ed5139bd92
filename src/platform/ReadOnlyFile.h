#pragma once

#include "codec/Bytes.h"
#include "codec/Result.h"
#include "platform/FileSystem.h"
#include "platform/SystemHandle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace ae {

// The words of a read that failed, the same on every system, without the path; "%1" is the system's own.
namespace readFailure {
inline Error notOpened(std::string systemWords) {
    return Error::of(AE_TRANSLATE_NOOP("ae::Error", "cannot be opened: %1"), {std::move(systemWords)});
}
inline Error notExamined(std::string systemWords) {
    return Error::of(AE_TRANSLATE_NOOP("ae::Error", "cannot be examined: %1"), {std::move(systemWords)});
}
inline Error notRead(std::string systemWords) {
    return Error::of(AE_TRANSLATE_NOOP("ae::Error", "cannot be read: %1"), {std::move(systemWords)});
}
inline Error linkToNothing() {
    return Error::of(AE_TRANSLATE_NOOP("ae::Error", "a link to something that does not exist"));
}
} // namespace readFailure

// For tests that count the files a read opens: called with the path of each ReadOnlyFile::open, on the
// thread that opens it (several threads may open at once), before the system is asked. The programs set
// none; none is set while opens are under way.
void setOpenHookForTests(std::function<void(const std::string& path)> hook);
// Runs the hook, if one is set; ReadOnlyFile::open calls it.
void reachOpen(const std::string& path);

// A file opened for reading only. Only regular files are opened (a link is followed first): a folder, named
// pipe, socket or device is refused before anything is read, so opening and reading never block.
class ReadOnlyFile {
public:
    // Why a file could not be opened.
    enum class Failure {
        NotThere, // nothing stands at the path, or a link there leads nowhere
        NotAFile, // a folder, named pipe, socket or device, or a loop of links
        Refused,  // a file is there but cannot be opened: no permission, held without sharing, an I/O error
    };

    // On failure the Error says why, without the path: the caller names the file in its own message; and
    // `failure`, when given, says which kind of failure it was.
    static Result<ReadOnlyFile> open(const std::string& path, Failure* failure = nullptr);

    // The file's size when it was opened.
    std::uint64_t size() const { return identity_.size; }
    // The file as it stood when it was opened.
    const FileIdentity& identity() const { return identity_; }
    // How many names the file had when it was opened: more than one where it has hard links.
    std::uint64_t linkCount() const { return linkCount_; }

    // Up to `count` bytes from `offset`, fewer when the file ends first; one read where the system allows.
    Result<Bytes> readAt(std::uint64_t offset, std::size_t count) const;

private:
    ReadOnlyFile(SystemHandle file, FileIdentity identity, std::uint64_t linkCount)
        : file_(std::move(file)), identity_(identity), linkCount_(linkCount) {}

    SystemHandle file_;
    FileIdentity identity_;
    std::uint64_t linkCount_ = 1;
};

} // namespace ae
