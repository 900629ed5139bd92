#pragma once

#include "codec/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace ae {

// Paths are UTF-8 text on every system (bytes as they stand on POSIX; converted at the system calls on
// Windows).

// Which file a path named at one moment, and how it stood then: the same device and file number, size,
// modification and status-change times mean nobody replaced or rewrote it since. A writer can set the
// modification time back, but not the status-change time; both are only as fine as the system's clock
// tick, so two writes of the same length within one tick can still look alike.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;      // since the Unix epoch
    std::int64_t statusChangedNanoseconds = 0; // since the Unix epoch (on Windows, the change time)

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

    // The same file, however it changed since: the same device and file number.
    bool sameFileAs(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

enum class FileType { Regular, Folder, Link, NamedPipe, Socket, Device, Other };

// What a look at a path found.
struct PathLook {
    enum class Outcome {
        Found,
        Missing, // nothing there, or a folder on the way is missing or is a file
        Failed,  // cannot be examined: `reason` gives the system's words
    } outcome = Outcome::Missing;
    FileType type = FileType::Other;
    FileIdentity identity;
    std::string reason;

    bool found() const { return outcome == Outcome::Found; }
    bool missing() const { return outcome == Outcome::Missing; }
};

enum class Links { Follow, DoNotFollow };

// How the path stands now: with Links::Follow what a link leads to (a link to nothing is Missing), with
// Links::DoNotFollow the link itself.
PathLook lookAt(const std::string& path, Links links);

// Why a path of this type is not a regular file ("a folder, not a file", ...), or an empty text when it is
// one.
std::string describeNonRegularFile(FileType type);
// The same as an Error, with its template; no message for a regular file.
Error nonRegularFile(FileType type);

// Makes the folder at `path`. A run as root gives it the owner and group of its parent, so that one run with
// sudo never leaves a folder that blocks the user's later saves. `alreadyThere` is set when something stood
// at the path (which is then no failure of this call: the caller looks at what it is).
Status makeFolder(const std::string& path, bool& alreadyThere);

// Removes the file (or link) at `path`. The Error gives the system's words, without the path.
Status removeFile(const std::string& path);

// Gives the file (or link) at `from` the name `to`, in one step and only while nothing stands at `to`: what
// stands there is never replaced. The Error gives the system's words, without the paths.
Status moveWithoutReplacing(const std::string& from, const std::string& to);

// The folder that holds `path`: "." for a bare name.
std::string parentFolder(const std::string& path);

// The process's current folder as an absolute path; empty when the system cannot tell (it was removed, say).
std::string currentFolder();

// A path as the user reads it: in the platform's form (backslashes on Windows), without "." parts, and with
// each "NAME/.." left out where the path up to NAME is a folder (not a link, whose ".." is the parent of what
// it leads to, nor something missing). Only for showing: the program opens paths in the form they were given.
std::string displayPath(const std::string& path);

// A std::filesystem path of UTF-8 text, and back: a plain std::string would be read in the local code page on
// Windows.
inline std::filesystem::path utf8Path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
inline std::string utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace ae
