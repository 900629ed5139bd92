/*
 * Gives tests throwaway folders, file reading and writing, comparable pictures of a folder's
 * contents, and a capture of log messages. The file helpers build on each other: a snapshot reads
 * each file through readFile, and the clock wait rewrites its probe through writeFile. A file that
 * cannot be opened or written is recorded as a test failure and the helper returns, while a
 * temporary folder that cannot be made throws.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string_view>

namespace fs = std::filesystem;

namespace ae::test {

TempDir::TempDir() {
    // "ae-test-" and six letters, as mkdtemp would name it (tests that build paths of an exact length rely
    // on that): create_directory makes the folder only where none stands.
    // One generator per thread: tests start programs from several threads, each with its own folders.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name is 14 characters long every time: 8 of prefix and 6 drawn.
        std::string name = "ae-test-";
        for (int i = 0; i < 6; ++i) {
            name.push_back(kLetters[generator() % kLetters.size()]);
        }
        const fs::path candidate = fs::temp_directory_path() / name;
        std::error_code error;
        // False both for a name already taken and for an error, so either leads to another draw;
        // the limit of 100 ends the loop where no folder can be made at all.
        if (fs::create_directory(candidate, error)) {
            fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, error);
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code error;
    // A test may have taken permissions away; give them back so that everything can go.
    for (auto it =
             fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // is_directory follows links, so the second test keeps the change from reaching a link's
        // target outside the folder. The iterator enters a folder only on the next increment,
        // after its permissions are back.
        if (it->is_directory(error) && !it->is_symlink(error)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        ADD_FAILURE() << "cannot write " << path;
    }
}

void waitForTheFileClockToTick(const fs::path& folder) {
    const fs::path probe = folder / ".clock-probe";
    writeFile(probe, Bytes{0});
    const fs::file_time_type before = fs::last_write_time(probe);
    // The probe is rewritten until its time differs from the first write's, so the loop spins for
    // at most about one tick of the clock.
    while (fs::last_write_time(probe) == before) {
        writeFile(probe, Bytes{0});
    }
    fs::remove(probe);
}

std::optional<long> watchQueueLimit() {
    std::ifstream in("/proc/sys/fs/inotify/max_queued_events");
    long limit = 0;
    // A file that did not open fails this read too, so one test covers both a missing file and an
    // unreadable number.
    if (!(in >> limit)) {
        return std::nullopt;
    }
    return limit;
}

void changeAttributesByTurns(const fs::path& first, const fs::path& second, long count) {
    for (long i = 0; i < count; ++i) {
        // A count of 3 touches first, second, first.
        fs::permissions(i % 2 == 0 ? first : second, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::replace);
    }
}

TreeSnapshot snapshotTree(const fs::path& root, bool withoutLockFile) {
    TreeSnapshot snapshot;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (withoutLockFile && entry.path().filename() == ".artifact-editor.lock") {
            continue;
        }
        if (!entry.is_symlink() && entry.is_regular_file()) { // a link, even one in a loop, is not followed
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, and snapshots compare element by element. Index i
    // means the same file in all three vectors.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        snapshot.paths.push_back(file.string());
        snapshot.contents.push_back(readFile(file));
        snapshot.times.push_back(fs::last_write_time(file));
    }
    return snapshot;
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

LogCapture::LogCapture() {
    Log::setSink([this](std::string_view message) { messages_.emplace_back(message); });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it is replaced here, before messages_ is destroyed.
    Log::setSink({});
}

bool LogCapture::contains(const std::string& part) const {
    // The part must lie within a single message, in the same case.
    return std::any_of(messages_.begin(), messages_.end(),
                       [&](const std::string& message) { return message.find(part) != std::string::npos; });
}

} // namespace ae::test
