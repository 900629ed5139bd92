/*
 * Turns a path into a LooseFileNow: it looks at what stands there, opens it, reads its start and
 * takes out the TagId. The looks and the opening are separate steps, so the code allows for a file
 * that goes away in between.
 */
#include "LoadedFile.h"

#include "artifact/DefinitionLayout.h"
#include "platform/FileSystem.h"

#include <cstring>

namespace ae {

Result<LooseFileNow> readLooseFileNow(const std::string& path) {
    LooseFileNow now;
    const PathLook look = lookAt(path, Links::Follow);
    if (look.missing()) {
        return now; // missing, or a link to nothing
    }
    if (look.outcome == PathLook::Outcome::Failed) {
        return Error::about(path, readFailure::notExamined(look.reason));
    }
    Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        // An empty message means that the type is no obstacle, so the opening failed for another
        // reason.
        Error why = nonRegularFile(look.type);
        if (!why.message.empty()) {
            now.state = LooseFileNow::State::NotAFile;
            now.reason = std::move(why);
            return now;
        }
        if (lookAt(path, Links::Follow).missing()) {
            return now; // removed between the two looks
        }
        return Error::about(path, file.error());
    }
    Result<Bytes> bytes = file->readAt(0, kLooseArtifactFileSize);
    if (!bytes) {
        return Error::about(path, bytes.error());
    }
    now.file.path = path;
    now.file.identity = file->identity();
    now.file.bytes = std::move(*bytes);
    // A short file still hands back its path, identity and bytes, but its tagId is left unset, as
    // the copy below would read past the end.
    if (now.file.bytes.size() < kLooseHeaderBytes) {
        now.state = LooseFileNow::State::ShortFile;
        return now;
    }
    std::memcpy(now.file.tagId.bytes.data(), now.file.bytes.data() + kTagIdOffsetInHeader,
                now.file.tagId.bytes.size());
    now.state = LooseFileNow::State::Readable;
    return now;
}

} // namespace ae
