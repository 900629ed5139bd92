#pragma once

#include "codec/Bytes.h"
#include "install/Log.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ae::test {

// Whether the tests run under AddressSanitizer, which cannot start a program under an address-space limit.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AE_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(AE_TEST_ADDRESS_SANITIZER)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#undef AE_TEST_ADDRESS_SANITIZER

// A path from UTF-8 text, on every system (Windows reads a plain std::string in its local code page).
inline std::filesystem::path utf8Path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// A path (UTF-8) as the tools show it: in the platform's form, with backslashes on Windows.
inline std::string inPlatformForm(const std::string& path) {
    const std::u8string text = utf8Path(path).make_preferred().u8string();
    return std::string(text.begin(), text.end());
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // `relative` is UTF-8.
    std::filesystem::path operator/(const std::string& relative) const { return path_ / utf8Path(relative); }

private:
    std::filesystem::path path_;
};

Bytes readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const Bytes& bytes);

// Waits until a file written now in `folder` gets another modification time than one written before the
// call: file times are only as fine as the system's clock tick, and a test that rewrites a file in place must
// not do it within the tick of the write that a catalogue saw, or no identity could tell the two apart.
void waitForTheFileClockToTick(const std::filesystem::path& folder);

// Every byte and the modification time of every file below a folder, to show that nothing changed.
struct TreeSnapshot {
    std::vector<std::string> paths;
    std::vector<Bytes> contents;
    std::vector<std::filesystem::file_time_type> times;
    friend bool operator==(const TreeSnapshot&, const TreeSnapshot&) = default;
};
// `withoutLockFile`: leaves out the install's lock file ("local/.artifact-editor.lock"), which every save
// makes on its first run and which holds no data, for tests of saves that must change nothing else.
TreeSnapshot snapshotTree(const std::filesystem::path& root, bool withoutLockFile = false);

// The names of everything directly inside `folder`, sorted.
std::vector<std::string> folderEntries(const std::filesystem::path& folder);
// How many events the kernel queues for one file watch before it drops the rest and says so (inotify's
// max_queued_events); none where the system says nothing of it (Windows).
std::optional<long> watchQueueLimit();
// Sets the permissions of two files, by turns, `count` times: that many events for a watch of their folder,
// none merged (the kernel merges an event only into an identical one queued just before it).
void changeAttributesByTurns(const std::filesystem::path& first, const std::filesystem::path& second,
                             long count);

// Collects the log's messages for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& messages() const { return messages_; }
    bool contains(const std::string& part) const;

private:
    std::vector<std::string> messages_;
};

} // namespace ae::test
