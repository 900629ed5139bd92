/*
 * Reads an artifact's tag header and definition, either from the artifact's own file or from the
 * archive that `globals` names, as the entry's isLocal() decides. Both routes open the file, read
 * the header and then read the definition through the same two helpers. The first failure returns
 * at once, and the parts are moved into the result only after both reads succeeded, so a caller
 * gets both parts whole or an Error.
 */
#include "ArtifactData.h"

#include "artifact/DefinitionLayout.h"
#include "platform/ReadOnlyFile.h"

namespace ae {

namespace {

// The two parts of an artifact's bytes, each with its own sentences, so that each language can word them.
struct Part {
    const char* unreadable; // "%1: the PART at offset %2 %3", the last the reading's Error
    const char* cutShort;   // "%1: the PART at offset %2 needs %3 bytes, but the file holds only %4 there"
};
constexpr Part kTagHeader{
    AE_TRANSLATE_NOOP("ae::Error", "%1: the tag header at offset %2 %3"),
    AE_TRANSLATE_NOOP("ae::Error",
                      "%1: the tag header at offset %2 needs %3 bytes, but the file holds only %4 there")};
constexpr Part kDefinition{
    AE_TRANSLATE_NOOP("ae::Error", "%1: the artifact definition at offset %2 %3"),
    AE_TRANSLATE_NOOP(
        "ae::Error",
        "%1: the artifact definition at offset %2 needs %3 bytes, but the file holds only %4 there")};

// Treats a read that succeeds with too few bytes as a failure too. If a loose file ends at byte
// 100, the header's 64 bytes from 0 are there, but the definition at 64 gets 36 of its 168 and the
// cutShort message reports both counts.
Result<Bytes> readExactly(const ReadOnlyFile& file, const std::string& path, std::uint64_t offset,
                          std::size_t count, const Part& part) {
    Result<Bytes> bytes = file.readAt(offset, count);
    if (!bytes) {
        return Error::of(part.unreadable, {path, std::to_string(offset), bytes.error()});
    }
    if (bytes->size() < count) {
        return Error::of(part.cutShort, {path, std::to_string(offset), std::to_string(count),
                                         std::to_string(bytes->size())});
    }
    return bytes;
}

Result<ReadOnlyFile> openForReading(const std::string& path) {
    Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        return Error::about(path, file.error());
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
        Result<Bytes> header = readExactly(*file, data.sourcePath, 0, kTagHeaderSize, kTagHeader);
        if (!header) {
            return header.error();
        }
        Result<Bytes> definition =
            readExactly(*file, data.sourcePath, kTagHeaderSize, kDefinitionSize, kDefinition);
        if (!definition) {
            return definition.error();
        }
        data.header = std::move(*header);
        data.definition = std::move(*definition);
        // Taken from the file object that gave the bytes, not by looking the path up again here.
        // The archive branch leaves `identity` as default-constructed.
        data.identity = file->identity();
        return data;
    }

    data.sourcePath = globals.SMALL_INSTALL_PATH();
    // Checked before the archive is opened, so a row that is too short costs no file access. A
    // length of 167 is refused; 168 and 5000 both pass and lead to the same 168-byte read.
    if (entry.length() < kDefinitionSize) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error",
                                           "%1: the artifact table gives this artifact %2 bytes of data, "
                                           "fewer than the %3 of an artifact definition"),
                         {data.sourcePath, std::to_string(entry.length()), std::to_string(kDefinitionSize)});
    }
    Result<ReadOnlyFile> archive = openForReading(data.sourcePath);
    if (!archive) {
        return archive.error();
    }
    // The header is read again from the artifact table, at the block of the artifact's row.
    const std::uint32_t headerOffset =
        globals.ARTI_HEADER_START() + Globals::kHeaderBlockSize * static_cast<std::uint32_t>(headerArray.row);
    Result<Bytes> header = readExactly(*archive, data.sourcePath, headerOffset, kTagHeaderSize, kTagHeader);
    if (!header) {
        return header.error();
    }
    // Unlike the header's offset, the entry's position is used as it stands, counted from the
    // start of the archive.
    Result<Bytes> definition =
        readExactly(*archive, data.sourcePath, entry.position, kDefinitionSize, kDefinition);
    if (!definition) {
        return definition.error();
    }
    data.header = std::move(*header);
    data.definition = std::move(*definition);
    return data;
}

} // namespace ae
