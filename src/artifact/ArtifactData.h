#pragma once

#include "catalogue/TagEntry.h"
#include "codec/Bytes.h"
#include "codec/Result.h"
#include "install/Globals.h"
#include "platform/ReadOnlyFile.h"

namespace ae {

// The bytes of one artifact as the editor reads them: its 64-byte tag header and its 168-byte definition.
struct ArtifactData {
    Bytes header;
    Bytes definition;
    // The file they came from: the loose file, or the "small install" archive.
    std::string sourcePath;
    // For a loose file: the file as it stood when it was read.
    FileIdentity identity;
};

// Reads an artifact's header and definition. A loose artifact is read from its own file (header at 0,
// definition at 64; anything after byte 231 is not read). An archive artifact is read from the "small
// install" archive: the header from the artifact table's block `row`, the definition from the entry's
// position. Fails, naming the file, the offset and how many bytes it got, when either cannot be read whole; a
// length field under 168 is an error too, and a longer one is not followed: exactly 168 bytes are read.
Result<ArtifactData> readArtifactData(const HeaderArray& headerArray, const Globals& globals);

} // namespace ae
