#include "ArtifactData.h"

#include "artifact/DefinitionLayout.h"
#include "platform/ReadOnlyFile.h"

namespace ae {

namespace {

Result<Bytes> readExactly(const ReadOnlyFile& file, const std::string& path, std::uint64_t offset,
                          std::size_t count, const char* what) {
    Result<Bytes> bytes = file.readAt(offset, count);
    if (!bytes) {
        return Error{path + ": the " + what + " at offset " + std::to_string(offset) + " " +
                     bytes.error().message};
    }
    if (bytes->size() < count) {
        return Error{path + ": the " + what + " at offset " + std::to_string(offset) + " needs " +
                     std::to_string(count) + " bytes, but the file holds only " +
                     std::to_string(bytes->size()) + " there"};
    }
    return bytes;
}

Result<ReadOnlyFile> openForReading(const std::string& path) {
    Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        return Error{path + ": " + file.error().message};
    }
    return file;
}

} // namespace

Result<ArtifactData> readArtifactData(const HeaderArray& headerArray, const Globals& globals) {
    const TagEntry& entry = headerArray.entry;
    ArtifactData data;
    if (entry.isLocal()) {
        data.sourcePath = entry.path();
        Result<ReadOnlyFile> file = openForReading(data.sourcePath);
        if (!file) {
            return file.error();
        }
        Result<Bytes> header = readExactly(*file, data.sourcePath, 0, kTagHeaderSize, "tag header");
        if (!header) {
            return header.error();
        }
        Result<Bytes> definition =
            readExactly(*file, data.sourcePath, kTagHeaderSize, kDefinitionSize, "artifact definition");
        if (!definition) {
            return definition.error();
        }
        data.header = std::move(*header);
        data.definition = std::move(*definition);
        data.identity = file->identity();
        return data;
    }

    data.sourcePath = globals.SMALL_INSTALL_PATH();
    if (entry.length() < kDefinitionSize) {
        return Error{data.sourcePath + ": the artifact table gives this artifact " +
                     std::to_string(entry.length()) + " bytes of data, fewer than the " +
                     std::to_string(kDefinitionSize) + " of an artifact definition"};
    }
    Result<ReadOnlyFile> archive = openForReading(data.sourcePath);
    if (!archive) {
        return archive.error();
    }
    // The header is read again from the artifact table, at the block of the artifact's row.
    const std::uint32_t headerOffset =
        globals.ARTI_HEADER_START() + Globals::kHeaderBlockSize * static_cast<std::uint32_t>(headerArray.row);
    Result<Bytes> header = readExactly(*archive, data.sourcePath, headerOffset, kTagHeaderSize, "tag header");
    if (!header) {
        return header.error();
    }
    Result<Bytes> definition =
        readExactly(*archive, data.sourcePath, entry.position, kDefinitionSize, "artifact definition");
    if (!definition) {
        return definition.error();
    }
    data.header = std::move(*header);
    data.definition = std::move(*definition);
    return data;
}

} // namespace ae
