#include "PrivateUserFolders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace ae::test {

#ifdef _WIN32

PrivateUserFolders::PrivateUserFolders() = default;
PrivateUserFolders::~PrivateUserFolders() = default;

#else

namespace {

void point(const char* variable, const fs::path& folder) {
    if (::setenv(variable, folder.c_str(), 1) != 0) {
        throw std::runtime_error(std::string("cannot set ") + variable);
    }
}

} // namespace

PrivateUserFolders::PrivateUserFolders() : previousCurrentFolder_(fs::current_path()) {
    point("HOME", home());
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const fs::path folder = home() / variable;
        fs::create_directory(folder);
        point(variable, folder);
    }
    // The runtime folder is the user's alone (0700), or programs refuse it; in it live the sockets of the
    // user's session, such as its message bus, which a test has no business talking to.
    const fs::path runtime = home() / "XDG_RUNTIME_DIR";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    point("XDG_RUNTIME_DIR", runtime);
    // A relative path that a test or a program gives by mistake lands here, not in the working tree.
    fs::current_path(home());
}

PrivateUserFolders::~PrivateUserFolders() {
    std::error_code ignored;
    fs::current_path(previousCurrentFolder_, ignored);
}

#endif

} // namespace ae::test
