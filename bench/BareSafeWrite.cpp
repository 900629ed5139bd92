/*
 * Replaces a file through a temporary one in the same folder, so that the rename stays within one
 * file system.
 */
#include "BareSafeWrite.h"

#include <fcntl.h>
#include <unistd.h>

namespace ae::bench {

bool bareSafeWrite(const std::string& target, const Bytes& contents,
                   const std::function<bool(int file)>& writeMore) {
    const std::string folder = target.substr(0, target.rfind('/'));
    const std::string temporary = folder + "/.bare-write";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const bool written =
        file >= 0 &&
        ::write(file, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size()) &&
        (!writeMore || writeMore(file));
    // Flushed before the rename; otherwise a crash could leave the target's name on a file whose
    // data never reached the disk.
    const bool flushed = written && ::fsync(file) == 0;
    const bool closed = file >= 0 && ::close(file) == 0;
    const bool renamed = flushed && closed && ::rename(temporary.c_str(), target.c_str()) == 0;
    // The rename changes the folder, so the folder needs an fsync of its own.
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool folderFlushed = directory >= 0 && ::fsync(directory) == 0;
    if (directory >= 0) {
        ::close(directory);
    }
    return renamed && folderFlushed;
}

} // namespace ae::bench
