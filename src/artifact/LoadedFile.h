#pragma once

#include "catalogue/TagId.h"
#include "codec/Bytes.h"
#include "codec/Result.h"
#include "platform/ContentDigest.h"
#include "platform/ReadOnlyFile.h"

#include <optional>
#include <string>

namespace ae {

// What an artifact's bytes were read from, recorded when it is loaded, so that a save or a revert can tell
// whether another program changed the file since: a save never writes over bytes that nobody here has seen.
struct LoadedFile {
    // The loose file as the catalogue names it (a link stays a link); empty for an artifact that was read
    // from the archive, which has no loose file yet.
    std::string path;
    FileIdentity identity; // of the loose file
    // The first 232 bytes as read (fewer for a shorter file): the tag header and the definition.
    Bytes bytes;
    TagId tagId;
    // The length and digest of the whole file, for a revert, which removes every byte of it; none for a
    // load, which reads the first 232 bytes alone.
    std::optional<ContentDigest> wholeFile;

    bool isLooseFile() const { return !path.empty(); }
};

// A loose file as it is now.
struct LooseFileNow {
    enum class State {
        Missing,   // nothing stands at the path (or a link there leads nowhere)
        NotAFile,  // a folder, pipe or the like
        ShortFile, // fewer than the 44 bytes that reach the TagId
        Readable,
    } state = State::Missing;
    LoadedFile file; // for ShortFile and Readable: what it holds now
    Error reason;    // for NotAFile: what stands there
};

// Reads the first 232 bytes of the file at `path` (links followed) and how it stands. Fails only when the
// file is there but cannot be read.
Result<LooseFileNow> readLooseFileNow(const std::string& path);

} // namespace ae
