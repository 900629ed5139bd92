#pragma once

#include "artifact/RecoveryCopy.h"
#include "codec/Result.h"

#include <string>
#include <vector>

namespace ae {

// The folder of recovery copies, in the user's data folder and never in an install: one file a copy, each
// written whole or not at all (a temporary file renamed over it), so that a program killed while it writes
// leaves the copy before or the copy after, never half of one.
class RecoveryFolder {
public:
    explicit RecoveryFolder(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // Writes `copy` as the file `fileName`, making the folder and those above it where they are missing. The
    // Error names the file and the system's reason.
    Status write(const std::string& fileName, const RecoveryCopy& copy) const;
    // Removes the file `fileName`; one that is gone already is no failure.
    Status remove(const std::string& fileName) const;

    struct Stored {
        std::string fileName;
        RecoveryCopy copy;
    };
    struct Listing {
        std::vector<Stored> copies; // oldest first
        // "FILE: why" for each file that looks like a copy but could not be read as one; the file is left as
        // it is.
        std::vector<std::string> skipped;
    };
    // The copies of the install whose installKey() is `installRoot`; those of other installs are left for
    // when that install is opened. The temporary files of writes that never finished, a minute old, go.
    Listing copiesOf(const std::string& installRoot) const;

private:
    std::string pathOf(const std::string& fileName) const { return path_ + "/" + fileName; }

    std::string path_;
};

} // namespace ae
