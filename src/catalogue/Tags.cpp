#include "Tags.h"

#include "catalogue/FolderListing.h"
#include "catalogue/ReadOnlyFile.h"
#include "codec/HexDec.h"
#include "install/Log.h"

#include <algorithm>
#include <cstring>

namespace ae {

namespace {

// The parts of a 64-byte tag header that the catalogue reads.
constexpr std::size_t kNameOffset = 4;
constexpr std::size_t kNameLength = 32;
constexpr std::size_t kTagIdOffset = 40;
constexpr std::size_t kPositionOffset = 44;
constexpr std::size_t kLengthOffset = 48;
// A loose file is read only as far as its TagId.
constexpr std::size_t kLooseHeaderBytes = kTagIdOffset + 4;

void copyNameAndTagId(ByteView header, TagEntry& entry) {
    std::memcpy(entry.name.data(), header.data() + kNameOffset, kNameLength);
    std::memcpy(entry.tagId.bytes.data(), header.data() + kTagIdOffset, 4);
}

std::string withoutTrailingSlash(std::string path) {
    if (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

} // namespace

Tags::Tags(Globals globals) : globals_(std::move(globals)) {}

std::int32_t Tags::headerLength(TagKind kind) const {
    return static_cast<std::int32_t>(entries(kind).size());
}

TagEntry Tags::dataAtIndex(TagKind kind, std::int32_t index) const {
    return entries(kind).at(static_cast<std::size_t>(index));
}

std::int32_t Tags::stringForTag(TagKind kind, std::string_view text) const {
    const KindEntries& kindEntries = kinds_[kindIndex(kind)];
    if (text == "No Tag") {
        return kindEntries.firstNoTagIndex + 1;
    }
    if (text.size() != 4) {
        return 0; // a TagId's text is always four characters
    }
    const TagId id = TagId::fromText(text);
    if (id.isNoTag()) {
        return 0; // such a TagId reads as "No Tag", never as these four characters
    }
    const std::optional<std::uint32_t> found = kindEntries.firstIndexOf.find(id);
    return found ? static_cast<std::int32_t>(*found) + 1 : 0;
}

std::optional<std::size_t> Tags::firstEntryWithTagId(TagKind kind, const TagId& id) const {
    const std::optional<std::uint32_t> found = kinds_[kindIndex(kind)].firstIndexOf.find(id);
    return found ? std::optional<std::size_t>(*found) : std::nullopt;
}

const TagEntry* Tags::replacedArchiveEntry(TagKind kind, std::size_t index) const {
    const auto& replaced = kinds_[kindIndex(kind)].replacedArchiveEntries;
    const auto found = replaced.find(static_cast<std::uint32_t>(index));
    return found == replaced.end() ? nullptr : &found->second;
}

std::string Tags::NoTagCheck(ByteView bytes) {
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (bytes.size() >= 4) {
        const std::string firstFour = hexText(bytes.first(4));
        if (firstFour == "ffffffff" || firstFour == "00000000") {
            return "No Tag";
        }
    }
    return text;
}

void Tags::clear() {
    for (KindEntries& kindEntries : kinds_) {
        kindEntries = KindEntries{};
    }
    problems_.clear();
    shadowedLooseFiles_.clear();
}

void Tags::ReadTagHeaders() {
    clear();
    const FolderListing root = listFolder(globals_.ROOT());
    if (!root.problem.empty()) {
        noteProblem(globals_.ROOT(), root.problem);
    }
    if (root.contains("tags")) {
        const FolderListing tags = listFolder(globals_.TAGS());
        if (!tags.problem.empty()) {
            noteProblem(globals_.TAGS(), tags.problem);
        }
        // The small install holds three tables; it is opened once for all of them.
        if (tags.contains("small install")) {
            const Result<ReadOnlyFile> smallInstall = ReadOnlyFile::open(globals_.SMALL_INSTALL_PATH());
            readHeaderTable(TagKind::Arti, smallInstall);
            readHeaderTable(TagKind::Mons, smallInstall);
            readHeaderTable(TagKind::Proj, smallInstall);
        }
        if (tags.contains("large install")) {
            readHeaderTable(TagKind::Coll, ReadOnlyFile::open(globals_.LARGE_INSTALL_PATH()));
        }
        if (tags.contains("international small install")) {
            readHeaderTable(TagKind::Stli, ReadOnlyFile::open(globals_.INTERNATIONAL_SMALL_INSTALL_PATH()));
        }
    }
    if (!root.contains("local")) {
        return;
    }
    const FolderListing local = listFolder(globals_.LOCAL());
    if (!local.problem.empty()) {
        noteProblem(globals_.LOCAL(), local.problem);
    }
    // The kind folders nest: collections are read only beside artifacts, and the other three kinds only
    // beside both.
    if (!local.contains("artifacts")) {
        return;
    }
    overlayKindFolder(TagKind::Arti);
    if (!local.contains("collections")) {
        return;
    }
    overlayKindFolder(TagKind::Coll);
    for (TagKind kind : {TagKind::Mons, TagKind::Proj, TagKind::Stli}) {
        if (local.contains(std::string(kindFolderName(kind)))) {
            overlayKindFolder(kind);
        }
    }
}

void Tags::readHeaderTable(TagKind kind, const Result<ReadOnlyFile>& archive) {
    const std::string& path = globals_.archivePath(kind);
    if (!archive) {
        noteProblem(path, archive.error().message);
        return;
    }
    const std::uint32_t blockCount = globals_.headerLength(kind) / Globals::kHeaderBlockSize;
    const std::size_t tableBytes = std::size_t{blockCount} * Globals::kHeaderBlockSize;
    Result<Bytes> table = archive->readAt(globals_.headerStart(kind), tableBytes);
    if (!table) {
        noteProblem(path, table.error().message);
        return;
    }
    const std::size_t wholeBlocks = table->size() / Globals::kHeaderBlockSize;
    if (table->empty()) {
        noteProblem(path, "ends before the " + std::string(kindNoun(kind)) + " header table at byte " +
                              std::to_string(globals_.headerStart(kind)) + ": it holds none of its " +
                              std::to_string(blockCount) + " blocks");
    } else if (wholeBlocks < blockCount) {
        noteProblem(path, "ends inside the " + std::string(kindNoun(kind)) + " header table: it holds " +
                              std::to_string(wholeBlocks) + " of its " + std::to_string(blockCount) +
                              " blocks");
    }
    KindEntries& kindEntries = kinds_[kindIndex(kind)];
    kindEntries.entries.reserve(wholeBlocks);
    kindEntries.firstIndexOf.reserve(wholeBlocks);
    for (std::size_t i = 0; i < wholeBlocks; ++i) {
        const ByteView block =
            ByteView(*table).subspan(i * Globals::kHeaderBlockSize, Globals::kHeaderBlockSize);
        TagEntry entry;
        copyNameAndTagId(block, entry);
        entry.position = readBig32(block, kPositionOffset);
        entry.lengthOrPath = readBig32(block, kLengthOffset);
        append(kindEntries, std::move(entry));
    }
}

void Tags::overlayKindFolder(TagKind kind) {
    const std::string folder = globals_.kindFolderPath(kind);
    const std::string folderPath =
        withoutTrailingSlash(folder); // "file/" would read as missing, not as a file
    const FolderListing listing = listFolder(folderPath);
    if (!listing.problem.empty()) {
        noteProblem(folderPath, listing.problem);
        return;
    }
    KindEntries& kindEntries = kinds_[kindIndex(kind)];
    // Room for every file to add an entry, so that neither the entries nor the index grow step by step.
    const std::size_t mostEntries = kindEntries.entries.size() + listing.names.size();
    kindEntries.entries.reserve(mostEntries);
    kindEntries.firstIndexOf.reserve(mostEntries);
    for (const std::string& name : listing.names) {
        if (name.starts_with('.')) {
            continue; // hidden files, our own temporary files among them
        }
        std::string path = folder + name;
        Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
        if (!file) {
            noteSkippedFile(std::move(path), file.error().message);
            continue;
        }
        const Result<Bytes> header = file->readAt(0, kLooseHeaderBytes);
        if (!header) {
            noteSkippedFile(std::move(path), header.error().message);
            continue;
        }
        if (header->size() < kLooseHeaderBytes) {
            noteSkippedFile(std::move(path), "shorter than the " + std::to_string(kLooseHeaderBytes) +
                                                 " bytes of a tag header: " + std::to_string(header->size()) +
                                                 " bytes");
            continue;
        }
        TagEntry entry;
        copyNameAndTagId(*header, entry);
        entry.position = TagEntry::kLocalPosition;
        entry.lengthOrPath = std::move(path);
        const std::optional<std::uint32_t> found = kindEntries.firstIndexOf.find(entry.tagId);
        if (!found) {
            append(kindEntries, std::move(entry));
            continue;
        }
        // The loose file takes the place of the entry with its TagId: same index, same TagId.
        TagEntry& replaced = kindEntries.entries[*found];
        if (replaced.isLocal()) {
            shadowedLooseFiles_.push_back({kind, *found, replaced.path()});
        } else {
            kindEntries.replacedArchiveEntries.try_emplace(*found, replaced);
        }
        replaced.name = entry.name;
        replaced.position = entry.position;
        replaced.lengthOrPath = std::move(entry.lengthOrPath);
    }
}

void Tags::append(KindEntries& kindEntries, TagEntry entry) {
    const auto index = static_cast<std::uint32_t>(kindEntries.entries.size());
    kindEntries.firstIndexOf.insertFirst(entry.tagId, index);
    if (kindEntries.firstNoTagIndex < 0 && entry.tagId.isNoTag()) {
        kindEntries.firstNoTagIndex = static_cast<std::int32_t>(index);
    }
    kindEntries.entries.push_back(std::move(entry));
}

void Tags::noteSkippedFile(std::string path, const std::string& reason) {
    noteProblem(std::move(path), "skipped (" + reason + ")");
}

void Tags::noteProblem(std::string path, std::string reason) {
    CatalogueProblem problem{std::move(path), std::move(reason)};
    Log::write(problem.describe());
    problems_.push_back(std::move(problem));
}

} // namespace ae
