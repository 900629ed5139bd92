#pragma once

#include <string>

namespace ae {

// Files and folders that a save makes while the process runs as root take the owner and group of the folder
// that holds them, so that one run with sudo never leaves root-owned files that block the user's later saves.
// Without root nothing changes: what a process makes is its own, as usual. Best effort: when the folder
// cannot be examined or the owner cannot be set, what was made stays as it is.

// `made` is open on the new file or folder, which lies in `folder`.
void takeFolderOwnerWhenRoot(int made, const std::string& folder);

// The new folder at `path` (never a link that stands there meanwhile).
void takeFolderOwnerWhenRoot(const std::string& path);

} // namespace ae
