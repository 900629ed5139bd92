#pragma once

#include "support/TestSupport.h"

#include <filesystem>

namespace ae::test {

// Keeps a test program, and every program that it starts, away from the user's own folders for as long as
// it lives: HOME and the XDG base folders (settings, data with its trash, cache, state, and the runtime
// folder) point into a temporary folder of the program's own, which is the current folder too. The folder is
// removed at the end, and the current folder given back.
//
// On Windows nothing changes: Windows finds the user's folders through the system, not through these
// variables (which would go on to Wine itself), and our Windows programs keep nothing there.
class PrivateUserFolders {
public:
    PrivateUserFolders();
    ~PrivateUserFolders();
    PrivateUserFolders(const PrivateUserFolders&) = delete;
    PrivateUserFolders& operator=(const PrivateUserFolders&) = delete;

#ifndef _WIN32
    const std::filesystem::path& home() const {
        return home_.path();
    }

private:
    TempDir home_;
    std::filesystem::path previousCurrentFolder_;
#endif
};

} // namespace ae::test
