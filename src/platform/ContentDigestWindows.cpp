#include "ContentDigest.h"
#include "platform/ReadOnlyFile.h"

#include <algorithm>

namespace ae {

// Every byte, a block at a time: holes are read as the zeros they hold.
Result<ContentDigest> digestFileContent(const std::string& path) {
    constexpr std::uint64_t kBlockSize = 1 << 20;
    const Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        return file.error();
    }
    const std::uint64_t length = file->size();
    ContentDigester digester;
    for (std::uint64_t position = 0; position < length;) {
        const Result<Bytes> block =
            file->readAt(position, static_cast<std::size_t>(std::min(length - position, kBlockSize)));
        if (!block) {
            return block.error();
        }
        if (block->empty()) {
            break; // it shrank while it was read
        }
        digester.add(position, *block);
        position += block->size();
    }
    return digester.digest(length);
}

} // namespace ae
