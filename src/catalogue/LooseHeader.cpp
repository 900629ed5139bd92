#include "LooseHeader.h"

#include "platform/ReadOnlyFile.h"

#include <cstring>

namespace ae {

namespace {

LooseHeader skipped(std::string reason) {
    LooseHeader header;
    header.skipReason = std::move(reason);
    return header;
}

} // namespace

LooseHeader readLooseHeader(const std::string& path) {
    const Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        return skipped(file.error().message);
    }
    const Result<Bytes> bytes = file->readAt(0, kLooseHeaderBytes);
    if (!bytes) {
        return skipped(bytes.error().message);
    }
    if (bytes->size() < kLooseHeaderBytes) {
        return skipped("shorter than the " + std::to_string(kLooseHeaderBytes) +
                       " bytes of a tag header: " + std::to_string(bytes->size()) + " bytes");
    }
    LooseHeader header;
    std::memcpy(header.name.data(), bytes->data() + kTagNameOffset, header.name.size());
    std::memcpy(header.tagId.bytes.data(), bytes->data() + kTagIdOffsetInHeader, header.tagId.bytes.size());
    return header;
}

} // namespace ae
