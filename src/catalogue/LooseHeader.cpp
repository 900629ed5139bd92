#include "LooseHeader.h"

#include "platform/ReadOnlyFile.h"

#include <cstring>

namespace ae {

namespace {

LooseHeader skipped(std::string reason, bool unreadable, FileIdentity identity = {}) {
    LooseHeader header;
    header.skipReason = std::move(reason);
    header.unreadable = unreadable;
    header.identity = identity;
    return header;
}

} // namespace

LooseHeader readLooseHeader(const std::string& path) {
    ReadOnlyFile::Failure failure{};
    const Result<ReadOnlyFile> file = ReadOnlyFile::open(path, &failure);
    if (!file) {
        return skipped(file.error().message, failure == ReadOnlyFile::Failure::Refused);
    }
    const Result<Bytes> bytes = file->readAt(0, kLooseHeaderBytes);
    if (!bytes) {
        return skipped(bytes.error().message, true, file->identity());
    }
    if (bytes->size() < kLooseHeaderBytes) {
        return skipped("shorter than the " + std::to_string(kLooseHeaderBytes) +
                           " bytes of a tag header: " + std::to_string(bytes->size()) + " bytes",
                       false, file->identity());
    }
    LooseHeader header;
    header.identity = file->identity();
    std::memcpy(header.name.data(), bytes->data() + kTagNameOffset, header.name.size());
    std::memcpy(header.tagId.bytes.data(), bytes->data() + kTagIdOffsetInHeader, header.tagId.bytes.size());
    return header;
}

} // namespace ae
