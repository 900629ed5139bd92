/*
 * Translates the mode and the fields of a stat result into the platform's own file type and file
 * identity.
 */
#pragma once

#include "platform/FileSystem.h"

#include <sys/stat.h>

namespace ae {

// What a stat says, in the platform's terms.

inline FileType fileTypeOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileType::Regular;
    }
    if (S_ISDIR(mode)) {
        return FileType::Folder;
    }
    // Met only with a mode from lstat or its like, since stat follows links.
    if (S_ISLNK(mode)) {
        return FileType::Link;
    }
    if (S_ISFIFO(mode)) {
        return FileType::NamedPipe;
    }
    if (S_ISSOCK(mode)) {
        return FileType::Socket;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return FileType::Device;
    }
    return FileType::Other;
}

// Each time becomes one count of nanoseconds: 2 s and 5 ns give 2,000,000,005. The seconds are
// widened to 64 bits before the multiplication, which would overflow a 32-bit time.
inline FileIdentity identityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size),
            std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec,
            std::int64_t{status.st_ctim.tv_sec} * 1'000'000'000 + status.st_ctim.tv_nsec};
}

} // namespace ae
