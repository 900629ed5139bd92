#include "TemporaryFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ae {

TemporaryFile::Creation TemporaryFile::createNew(const std::string& path) {
    // 0666: a new file gets the permissions the umask allows, as any new file would.
    Creation made;
    made.file = SystemHandle(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!made.file.isOpen()) {
        const int error = errno;
        made.nameTaken = error == EEXIST;
        made.reason = std::strerror(error);
    }
    return made;
}

void TemporaryFile::remove(const std::string& path) {
    ::unlink(path.c_str());
}

} // namespace ae
