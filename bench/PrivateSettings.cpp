/*
 * Makes a uniquely named temporary folder, exports its path through the environment, and deletes
 * it with its contents on destruction.
 */
#include "PrivateSettings.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace ae::bench {

PrivateSettings::PrivateSettings() {
    std::string pattern = (fs::temp_directory_path() / "ae-bench-settings-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the pattern must be writable and afterwards holds
    // the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder in " + fs::temp_directory_path().string());
    }
    folder_ = pattern;
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
}

PrivateSettings::~PrivateSettings() {
    // Takes the removal's error, since an exception leaving a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

} // namespace ae::bench
