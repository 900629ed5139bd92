#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace ae {

// A temporary file of a save that never put it in place: the save was killed, or the machine stopped.
struct LeftoverTemporary {
    std::string path;
    // Since it was last written; negative when its time lies in the future.
    std::chrono::seconds age{0};
};

// The hidden temporary files of our own naming pattern in `folder`, with their ages, in name order. Only
// regular files whose names match the pattern exactly count (examined with lstat: a link of such a name is
// not one, nor what it leads to). None when the folder cannot be listed.
std::vector<LeftoverTemporary> leftoverTemporaries(const std::string& folder);

// Removes those older than `minimumAge` (a minute for callers that hold the install's lock, under which no
// other save of ours can be running in the folder); gives how many it removed. Best effort.
std::size_t removeLeftoverTemporaries(const std::string& folder, std::chrono::seconds minimumAge);

// The same as leftoverTemporaries(folder) for the files at the paths `seen`, each of which was seen named as
// a save's temporary file (a catalogue's listing found it, or a watch reported it) and may have gone or
// changed since: each is looked at now (one lstat); the folder is not listed.
std::vector<LeftoverTemporary> leftoverTemporaries(const std::vector<std::string>& seen);

// The same for the files at the paths `seen`, each of which was seen named as a save's temporary file (a
// catalogue's listing found it, or a watch reported it) and may have gone or changed since: each is looked at
// now (one lstat), and counts under the same rules. The folder is not listed, so a save in a folder of any
// size costs the same.
std::size_t removeLeftoverTemporaries(const std::vector<std::string>& seen, std::chrono::seconds minimumAge);

} // namespace ae
