#pragma once

#include "codec/Result.h"
#include "platform/SystemHandle.h"

#include <string>

namespace ae {

// The new file of a save: made beside its target under a fresh hidden name (SaveTemporaryName.h) and open for
// writing; removed again when it goes, unless it was put in place.
class TemporaryFile {
public:
    // Makes it in `folder`, trying other names while one is taken. The Error reads "Could not write TARGET:
    // cannot make a temporary file in FOLDER: " and the system's reason.
    static Result<TemporaryFile> makeIn(const std::string& folder, const std::string& target);

    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile();

    const std::string& path() const { return path_; }
    const SystemHandle& file() const { return file_; }
    // Closes the file now; false when the close failed (errno, or GetLastError, says why).
    bool close() { return file_.close(); }
    // The file now has the target's name (or, after a link, its name too): it is no longer removed.
    void keep() { kept_ = true; }

private:
    // What making a file at a path where nothing may stand came to.
    struct Creation {
        SystemHandle file;      // open for writing when it was made
        bool nameTaken = false; // something stands there: another name may do
        std::string reason;     // the system's words, when it was not made
    };
    // The system's calls, in TemporaryFilePosix.cpp and TemporaryFileWindows.cpp.
    static Creation createNew(const std::string& path);
    static void remove(const std::string& path);

    TemporaryFile(std::string path, SystemHandle file);

    std::string path_;
    SystemHandle file_;
    bool kept_ = false;
};

} // namespace ae
