#include "LoadedFile.h"

#include "artifact/DefinitionLayout.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace ae {

Result<LooseFileNow> readLooseFileNow(const std::string& path) {
    LooseFileNow now;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return now; // missing, or a link to nothing
        }
        return Error{path + ": cannot be examined: " + std::strerror(errno)};
    }
    Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        const std::string why = describeNonRegularFile(status.st_mode);
        if (!why.empty()) {
            now.state = LooseFileNow::State::NotAFile;
            now.reason = why;
            return now;
        }
        if (::stat(path.c_str(), &status) != 0 && errno == ENOENT) {
            return now; // removed between the two looks
        }
        return Error{path + ": " + file.error().message};
    }
    Result<Bytes> bytes = file->readAt(0, kLooseArtifactFileSize);
    if (!bytes) {
        return Error{path + ": " + bytes.error().message};
    }
    now.file.path = path;
    now.file.identity = file->identity();
    now.file.bytes = std::move(*bytes);
    if (now.file.bytes.size() < kTagIdOffsetInHeader + 4) {
        now.state = LooseFileNow::State::ShortFile;
        return now;
    }
    std::memcpy(now.file.tagId.bytes.data(), now.file.bytes.data() + kTagIdOffsetInHeader, 4);
    now.state = LooseFileNow::State::Readable;
    return now;
}

} // namespace ae
