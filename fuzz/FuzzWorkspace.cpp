/*
 * Keeps one uniquely named folder under the system's temporary directory, emptied on request and
 * removed with its contents at destruction; errors while removing are not reported.
 */
#include "FuzzWorkspace.h"

#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

namespace ae::fuzz {

FuzzWorkspace::FuzzWorkspace() {
    std::string pattern = (fs::temp_directory_path() / "ae-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern then holds the real path.
    if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

FuzzWorkspace::~FuzzWorkspace() {
    std::error_code error;
    fs::remove_all(path_, error);
}

const fs::path& FuzzWorkspace::fresh() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path_, error)) {
        fs::remove_all(entry.path(), error);
    }
    return path_;
}

} // namespace ae::fuzz
