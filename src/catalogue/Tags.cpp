/*
 * Builds one catalogue for each kind from the header tables in the archives, lays the loose files
 * of the local folders over it, and answers lookups by kind and row. A full read runs in a fixed
 * order: clear, archives, then local folders, because loose files are laid over archive entries
 * that must already stand. Later updates reread a single file or a relisted folder, apply the
 * difference in place or rebuild that kind, and report it as a CatalogueChange; where the earlier
 * read cannot be built on, they read everything again. The entries, the recorded problems, the
 * shadowed files and the flags of what was read have to change together, since rows in one refer
 * to rows in another.
 */
#include "Tags.h"

#include "catalogue/TagHeaderLayout.h"
#include "codec/HexDec.h"
#include "codec/Text.h"
#include "codec/Translatable.h"
#include "install/Log.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace ae {

namespace {

// readHeaderTable copies kTagNameSize bytes into TagEntry's name and steps through a table by
// Globals::kHeaderBlockSize while taking field offsets from the 64-byte layout. If either pair of
// sizes drifted apart, names would overrun or blocks would be read out of step.
static_assert(kTagNameSize == TagEntry{}.name.size() && kTagHeaderSize == Globals::kHeaderBlockSize);

// Removes one slash at most, and leaves "/" as it is, since the root's path would otherwise become
// empty.
std::string withoutTrailingSlash(std::string path) {
    if (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Why the catalogue skipped a file whose header it could not read: its own words for a file too short, and
// the reading's (the system's, mostly) for the rest.
TextTemplate skippedReason(const LooseHeader& header) {
    // kLooseHeaderBytes is the end of the TagId field, 40 + 4 = 44, so a file of 10 bytes reads
    // "skipped (shorter than the 44 bytes of a tag header: 10 bytes)".
    if (header.shortLength) {
        return {AE_TRANSLATE_NOOP("ae::CatalogueProblem",
                                  "skipped (shorter than the %1 bytes of a tag header: %2 bytes)"),
                {std::to_string(kLooseHeaderBytes), std::to_string(*header.shortLength)}};
    }
    return {AE_TRANSLATE_NOOP("ae::CatalogueProblem", "skipped (%1)"), {header.skipReason}};
}

// The problem of a file's header as read, or none when it was read.
TextTemplate problemReason(const LooseHeader* header) {
    // A file that is gone (null) and one that was read give the same default template, so
    // applyFileChange sees no change of problem between those two states.
    return header == nullptr || header->wasRead() ? TextTemplate{} : skippedReason(*header);
}

// A name that the folder's listing can hold and that the catalogue reads: not hidden, and not a path.
bool isLooseFileName(const std::string& name) {
    // A slash would lead out of the kind's folder, and a NUL inside the string would cut the path
    // short in a system call, so that another file would be looked at.
    return !name.empty() && !isHiddenName(name) && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Replaces the kind's part of `all` (which is in kind order) with `kindsOwn`.
void replaceShadowedOfKind(std::vector<ShadowedLooseFile>& all, TagKind kind,
                           std::vector<ShadowedLooseFile> kindsOwn) {
    // Looks for the first file of this kind or a later one, so the place is right even when the
    // kind has no shadowed files yet. With kinds at indexes 0, 0, 2, 2 and new files for index 1,
    // `first` stops at the first 2, `last` equals it, nothing is erased, and the new files go in
    // between.
    const auto first = std::find_if(all.begin(), all.end(), [kind](const ShadowedLooseFile& shadowed) {
        return kindIndex(shadowed.kind) >= kindIndex(kind);
    });
    const auto last = std::find_if(
        first, all.end(), [kind](const ShadowedLooseFile& shadowed) { return shadowed.kind != kind; });
    // The erase invalidates `first` and `last`; only the iterator it returns may be used for the
    // insertion.
    const auto at = all.erase(first, last);
    all.insert(at, std::make_move_iterator(kindsOwn.begin()), std::make_move_iterator(kindsOwn.end()));
}

// Whether every folder that the kind's folder nests in is present, asked in kind order.
template <typename Present>
bool besideItsOuterFolders(TagKind kind, const Present& present) {
    // `present` is asked only about folders that this kind nests in, and the search ends at the
    // first one absent. A kind that nests in none passes without a question.
    return std::ranges::all_of(kAllTagKinds, [&](TagKind outer) {
        return !kindRow(kind).nestsIn.contains(outer) || present(outer);
    });
}

// An empty catalogue of each kind, in kind order, each knowing the path of its kind folder.
template <std::size_t... Index>
std::array<KindCatalogue, sizeof...(Index)> emptyKindCatalogues(const Globals& globals,
                                                                std::index_sequence<Index...>) {
    // Element i gets the kind kAllTagKinds[i]. The rest of the code picks its catalogue with
    // kinds_[kindIndex(kind)], so that array and kindIndex must agree on the order.
    return {KindCatalogue(kAllTagKinds[Index], globals.kindFolderPath(kAllTagKinds[Index]))...};
}

} // namespace

// kinds_ is built from the member globals_, not from the parameter, which has been moved from by
// then. This needs globals_ to be declared before kinds_ in the class, as members are initialised
// in the order of declaration.
Tags::Tags(Globals globals)
    : globals_(std::move(globals)),
      kinds_(emptyKindCatalogues(globals_, std::make_index_sequence<kAllTagKinds.size()>())) {}

std::int32_t Tags::headerLength(TagKind kind) const {
    return static_cast<std::int32_t>(entries(kind).size());
}

// Returns a copy, which stays valid when the catalogue is read again. A negative index becomes a
// huge unsigned one, so the range check of at() catches it too.
TagEntry Tags::dataAtIndex(TagKind kind, std::int32_t index) const {
    return entries(kind).at(static_cast<std::size_t>(index));
}

// The answer counts from 1, which leaves 0 for "not found": a TagId first held by the entry at
// index 7 gives 8. When several entries share a TagId, the first one is meant.
std::int32_t Tags::stringForTag(TagKind kind, std::string_view text) const {
    const KindCatalogue& catalogue = kinds_[kindIndex(kind)];
    // This has to come before the length test, which the six characters of "No Tag" would fail.
    if (text == "No Tag") {
        return catalogue.firstNoTagIndex() + 1;
    }
    if (text.size() != 4) {
        return 0; // a TagId's text is always four characters
    }
    // fromText copies four bytes without looking at the length, so the size test above must stay
    // ahead of it.
    const TagId id = TagId::fromText(text);
    if (id.isNoTag()) {
        return 0; // such a TagId reads as "No Tag", never as these four characters
    }
    const std::optional<std::uint32_t> found = catalogue.firstIndexOf(id);
    return found ? static_cast<std::int32_t>(*found) + 1 : 0;
}

std::vector<std::string> Tags::saveTemporaries(TagKind kind) const {
    const KindCatalogue& catalogue = kinds_[kindIndex(kind)];
    std::vector<std::string> paths;
    for (const std::string& name : catalogue.files().saveTemporaries()) {
        paths.push_back(catalogue.folder() + name);
    }
    return paths;
}

void Tags::noteSaveTemporary(TagKind kind, std::string_view name, bool standing) {
    kinds_[kindIndex(kind)].files().noteSaveTemporary(name, standing);
}

// Answers from the cache without opening the file. The kept TagId counts only while the identity
// passed in equals the one kept with the header; an unknown name, a header that was not read or a
// changed file gives nullopt, and the caller has to read the file itself.
std::optional<TagId> Tags::knownLooseTagId(TagKind kind, std::string_view name,
                                           const FileIdentity& now) const {
    const LooseFileCache& files = kinds_[kindIndex(kind)].files();
    const std::optional<LooseFileCache::Id> id = files.find(name);
    if (!id || !files[*id].header.wasRead() || !(files[*id].header.identity == now)) {
        return std::nullopt;
    }
    return files[*id].header.tagId;
}

bool Tags::hasLinkedLooseFiles() const {
    return std::ranges::any_of(kinds_, [](const KindCatalogue& kind) { return !kind.linkedFiles().empty(); });
}

// Replacing the file that a link leads to leaves the link's own inode as it was, so the targets
// are looked at one by one here. Nothing in the catalogue is changed; the caller gets kind and
// name, the two things updateLooseFile takes.
std::vector<LooseFileName> Tags::changedLinkedLooseFiles() const {
    std::vector<LooseFileName> changed;
    for (const KindCatalogue& catalogue : kinds_) {
        const LooseFileCache& files = catalogue.files();
        for (const LooseFileCache::Id id : catalogue.linkedFiles()) {
            const LooseFileRecord& file = files[id];
            // What the name leads to now, against the file that was opened: the identity of a file that
            // could not be opened (a link to nothing, to a folder) is all 0, as the header keeps it.
            const PathLook now = lookAt(catalogue.folder() + file.name, Links::Follow);
            const FileIdentity identity =
                now.found() && now.type == FileType::Regular ? now.identity : FileIdentity{};
            // A link that led to nothing and still does compares all 0 with all 0 and is not
            // reported. Once a regular file stands at its target the identities differ, and it is.
            if (!(identity == file.header.identity)) {
                changed.push_back({catalogue.kind(), file.name});
            }
        }
    }
    return changed;
}

// The reason handed back is the header's bare skipReason, not the "skipped (...)" wording under
// which the same problem is recorded in problems_.
std::vector<CatalogueProblem> Tags::unreadableLooseFiles(TagKind kind) const {
    // Each file that was not read has its problem, in name order among its folder's: the few problems are
    // looked through, not the many files.
    const KindCatalogue& catalogue = kinds_[kindIndex(kind)];
    std::vector<CatalogueProblem> unreadable;
    for (const CatalogueProblem& problem : problems_.all()) {
        // The folder's path ends in a slash here, while a problem of the folder itself is recorded
        // without one, so that problem does not match and is passed over.
        if (!problem.path.starts_with(catalogue.folder())) {
            continue;
        }
        const std::optional<LooseFileCache::Id> id =
            catalogue.files().find(std::string_view(problem.path).substr(catalogue.folder().size()));
        if (id && catalogue.files()[*id].header.unreadable) {
            unreadable.push_back(
                CatalogueProblem::of(problem.path, catalogue.files()[*id].header.skipReason));
        }
    }
    return unreadable;
}

std::optional<std::size_t> Tags::firstEntryWithTagId(TagKind kind, const TagId& id) const {
    const std::optional<std::uint32_t> found = kinds_[kindIndex(kind)].firstIndexOf(id);
    return found ? std::optional<std::size_t>(*found) : std::nullopt;
}

const TagEntry* Tags::replacedArchiveEntry(TagKind kind, std::size_t index) const {
    return kinds_[kindIndex(kind)].replacedArchiveEntry(index);
}

// The pointer leads into the cached record, whose header is overwritten by an update and dropped
// by a full read: use it at once and do not keep it across either. Null means that no loose file
// is shown at this row.
const FileIdentity* Tags::shownFileIdentity(TagKind kind, std::size_t index) const {
    const KindCatalogue& catalogue = kinds_[kindIndex(kind)];
    const LooseFileCache::Id id = catalogue.shownFile(index);
    return id == KindCatalogue::kNoFile ? nullptr : &catalogue.files()[id].header.identity;
}

// Unlike the identity above, this is shared: a caller that holds the pointer keeps the bytes alive
// after the record has been given a new header.
std::shared_ptr<const LooseFileStart> Tags::shownFileStart(TagKind kind, std::size_t index) const {
    const KindCatalogue& catalogue = kinds_[kindIndex(kind)];
    const LooseFileCache::Id id = catalogue.shownFile(index);
    return id == KindCatalogue::kNoFile ? nullptr : catalogue.files()[id].header.start;
}

// A local entry is an override when its row still remembers the archive entry it replaced, and an
// added one when there is none.
EntrySource Tags::sourceOf(TagKind kind, std::size_t index) const {
    if (!entry(kind, index).isLocal()) {
        return EntrySource::Archive;
    }
    return replacedArchiveEntry(kind, index) != nullptr ? EntrySource::Override : EntrySource::Added;
}

std::string_view sourceName(EntrySource source) {
    switch (source) {
    case EntrySource::Archive:
        return "archive";
    case EntrySource::Override:
        return "override";
    case EntrySource::Added:
        break;
    }
    return "added";
}

// Compares against sourceName itself, so the two directions cannot come to differ in spelling.
// Case is ignored, and an unknown name gives nullopt.
std::optional<EntrySource> sourceNamed(std::string_view name) {
    for (EntrySource source : kAllEntrySources) {
        if (sameNameInAnyCase(sourceName(source), name)) {
            return source;
        }
    }
    return std::nullopt;
}

std::optional<TagKind> kindNamed(std::string_view argument) {
    for (const TagKindRow& row : kTagKinds) {
        if (sameNameInAnyCase(row.argument, argument)) {
            return row.kind;
        }
    }
    return std::nullopt;
}

// Only the first four bytes decide: 00 00 00 00 41 gives "No Tag", while 41 42 43 44 gives "ABCD".
// Fewer than four bytes come back as text unchanged, and the length test also guards first(4),
// which needs that many.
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

// Forgets what the last read produced. loggedBefore_ is left alone on purpose of the caller's
// order: readEverything sets it before it calls this. With overlaid_ false, canUpdate refuses each
// kind until its folder has been laid over again.
void Tags::clear() {
    for (KindCatalogue& catalogue : kinds_) {
        catalogue.clear();
    }
    overlaid_.fill(false);
    archivesRead_.fill(std::nullopt);
    problems_.clear();
    shadowedLooseFiles_.clear();
}

void Tags::ReadTagHeaders() {
    readEverything(nullptr);
}

// Writes each problem to the log anew, even one logged before; readEverythingAgain is the variant
// that leaves out those already known.
CatalogueChange Tags::rereadAll() {
    ReadTagHeaders();
    return CatalogueChange::everything();
}

// Updating folder by folder is possible only when the last full read laid over the folder of every
// kind and the archives are still as they were then. If a single kind folder was absent, the whole
// catalogue is read again.
CatalogueChange Tags::updateLooseFolders() {
    const bool everyFolderLaidOver =
        std::all_of(overlaid_.begin(), overlaid_.end(), [](bool laid) { return laid; });
    bool archivesAsRead = true;
    for (std::size_t i = 0; i < kArchives.size() && archivesAsRead; ++i) {
        const PathLook now = lookAt((globals_.*kArchives[i].path)(), Links::Follow);
        // An archive that was opened must still have the same identity, and one that was not must
        // still be missing. An archive that was there but failed to open has no identity recorded,
        // so finding it now counts as a change and it is tried again.
        archivesAsRead = archivesRead_[i] ? now.found() && now.identity == *archivesRead_[i] : now.missing();
    }
    if (!everyFolderLaidOver || !archivesAsRead) {
        return readEverythingAgain();
    }
    CatalogueChange change;
    for (TagKind kind : kAllTagKinds) {
        change.merge(updateKindFolder(kind));
        // updateKindFolder may itself have fallen back to a full read, which marks every kind as
        // rebuilt. Going on would only list folders that have just been read.
        if (change.kindsRebuilt == CatalogueChange::everything().kindsRebuilt) {
            break; // read whole again, the folders after this one among it
        }
    }
    return change;
}

// The descriptions are gathered first because readEverything clears problems_. The set lives in
// this call, and readEverything drops its pointer to it before returning.
CatalogueChange Tags::readEverythingAgain() {
    std::unordered_set<std::string> logged;
    for (const CatalogueProblem& problem : problems_.all()) {
        logged.insert(problem.describe());
    }
    readEverything(&logged);
    return CatalogueChange::everything();
}

void Tags::readEverything(const std::unordered_set<std::string>* loggedBefore) {
    loggedBefore_ = loggedBefore;
    clear();
    const FolderListing root = listFolder(globals_.ROOT());
    // A listing with a problem is noted but still used: whatever names it did deliver are looked
    // up below. The same holds for the tags and local folders.
    if (!root.problem.empty()) {
        noteProblem(std::nullopt, CatalogueProblem{globals_.ROOT(), root.problem, root.problemTemplate});
    }
    if (root.contains("tags")) {
        const FolderListing tags = listFolder(globals_.TAGS());
        if (!tags.problem.empty()) {
            noteProblem(std::nullopt, CatalogueProblem{globals_.TAGS(), tags.problem, tags.problemTemplate});
        }
        // An archive that holds several tables (the small install holds three) is opened once for all.
        for (std::size_t i = 0; i < kArchives.size(); ++i) {
            const ArchiveRow& archive = kArchives[i];
            if (tags.contains(archive.fileName)) {
                // A failed open is passed on as well, so that readHeaderTable notes the problem
                // for each kind whose table the archive should hold.
                const Result<ReadOnlyFile> file = ReadOnlyFile::open((globals_.*archive.path)());
                if (file) {
                    // Taken from the open file rather than from a second look at the path, so it
                    // belongs to the very file whose tables are read next.
                    archivesRead_[i] = file->identity();
                }
                readHeaderTables(archive.archive, file);
            }
        }
    }
    if (root.contains("local")) {
        overlayLocalFolder();
    }
    loggedBefore_ = nullptr;
}

void Tags::overlayLocalFolder() {
    const FolderListing local = listFolder(globals_.LOCAL());
    if (!local.problem.empty()) {
        noteProblem(std::nullopt, CatalogueProblem{globals_.LOCAL(), local.problem, local.problemTemplate});
    }
    // The kind folders nest: a kind's folder is read only beside the folders that its row nests it in
    // (collections beside artifacts, the other three kinds beside both).
    const auto present = [&local](TagKind kind) {
        return local.contains(std::string(kindFolderName(kind)));
    };
    for (TagKind kind : kAllTagKinds) {
        if (besideItsOuterFolders(kind, present) && present(kind)) {
            overlayKindFolder(kind);
        }
    }
}

void Tags::readHeaderTables(Archive archive, const Result<ReadOnlyFile>& file) {
    for (TagKind kind : kAllTagKinds) {
        if (kindRow(kind).archive == archive) {
            readHeaderTable(kind, file);
        }
    }
}

// Appends the kind's blocks in table order, which makes an archive entry's row equal to its block
// number. A failed open or read leaves the kind without archive entries but does not stop the
// other kinds.
void Tags::readHeaderTable(TagKind kind, const Result<ReadOnlyFile>& archive) {
    const std::string& path = globals_.archivePath(kind);
    if (!archive) {
        noteProblem(std::nullopt, CatalogueProblem::of(path, archive.error()));
        return;
    }
    // The division drops a part block at the end: with blocks of 64 bytes, a table length of 200
    // gives 3 blocks, and 192 bytes are asked for.
    const std::uint32_t blockCount = globals_.headerLength(kind) / Globals::kHeaderBlockSize;
    const std::size_t tableBytes = std::size_t{blockCount} * Globals::kHeaderBlockSize;
    Result<Bytes> table = archive->readAt(globals_.headerStart(kind), tableBytes);
    if (!table) {
        noteProblem(std::nullopt, CatalogueProblem::of(path, table.error()));
        return;
    }
    // The read may deliver less than was asked. If 150 of 192 bytes arrive, 2 whole blocks are
    // kept, the remaining 22 bytes are ignored, and the shortfall is noted as "2 of its 3 blocks".
    const std::size_t wholeBlocks = table->size() / Globals::kHeaderBlockSize;
    if (table->empty()) {
        noteProblem(
            std::nullopt,
            CatalogueProblem::of(
                path, TextTemplate{
                          AE_TRANSLATE_NOOP(
                              "ae::CatalogueProblem",
                              "ends before the %1 header table at byte %2: it holds none of its %3 blocks"),
                          {kindNounText(kind), std::to_string(globals_.headerStart(kind)),
                           std::to_string(blockCount)}}));
    } else if (wholeBlocks < blockCount) {
        noteProblem(
            std::nullopt,
            CatalogueProblem::of(
                path, TextTemplate{
                          AE_TRANSLATE_NOOP("ae::CatalogueProblem",
                                            "ends inside the %1 header table: it holds %2 of its %3 blocks"),
                          {kindNounText(kind), std::to_string(wholeBlocks), std::to_string(blockCount)}}));
    }
    KindCatalogue& catalogue = kinds_[kindIndex(kind)];
    catalogue.reserveArchiveEntries(wholeBlocks);
    for (std::size_t i = 0; i < wholeBlocks; ++i) {
        const ByteView block =
            ByteView(*table).subspan(i * Globals::kHeaderBlockSize, Globals::kHeaderBlockSize);
        TagEntry entry;
        std::memcpy(entry.name.data(), block.data() + kTagNameOffset, kTagNameSize);
        std::memcpy(entry.tagId.bytes.data(), block.data() + kTagIdOffsetInHeader, entry.tagId.bytes.size());
        // The header's numbers are big-endian whatever the machine: the bytes 00 00 01 00 are 256.
        entry.position = readBig32(block, kTagPositionField.offset);
        // Storing a number, not a string, is what makes this an archive entry: isLocal() looks at
        // which alternative is held.
        entry.lengthOrPath = readBig32(block, kTagLengthField.offset);
        catalogue.appendArchiveEntry(std::move(entry));
    }
}

// Works in three passes: a record for each visible name, then the headers, then the laying over. A
// folder that is missing or cannot be listed returns before overlaid_ is set, so a later update of
// this kind becomes a full read.
void Tags::overlayKindFolder(TagKind kind) {
    KindCatalogue& catalogue = kinds_[kindIndex(kind)];
    const std::string& folder = catalogue.folder();
    const std::string folderPath =
        withoutTrailingSlash(folder); // "file/" would read as missing, not as a file
    FolderListing listing = listFolder(folderPath);
    if (!listing.problem.empty()) {
        noteProblem(kind, CatalogueProblem{folderPath, listing.problem, listing.problemTemplate});
        return;
    }
    if (listing.missing) {
        return;
    }
    overlaid_[kindIndex(kind)] = true;
    catalogue.beginLooseFiles(listing.items.size());
    LooseFileCache& files = catalogue.files();
    // Every name's record first, then the headers read straight into them, so that no second copy of what
    // is read is ever held.
    std::vector<LooseFileCache::Id> ids;
    ids.reserve(listing.items.size());
    for (FolderItem& item : listing.items) {
        if (isHiddenName(item.name)) {
            files.noteHiddenName(item.name);
        } else {
            ids.push_back(files.append({std::move(item.name), item.inode, item.link, {}}));
        }
    }
    // The names have been moved into the records; this frees the rest of the listing before the
    // headers are read.
    listing = {};
    // Both callbacks go from position i to a record through ids. The names are views into the
    // records, so no record may be added or removed while this runs.
    readLooseHeaders(
        folder, ids.size(), [&](std::size_t i) -> std::string_view { return files[ids[i]].name; },
        [&](std::size_t i, LooseHeader&& header) { files[ids[i]].header = std::move(header); },
        keepsStart(kind));
    for (const LooseFileCache::Id id : ids) {
        std::string path = folder + files[id].name;
        const bool wasRead = files[id].header.wasRead();
        if (!wasRead) {
            noteProblem(kind, CatalogueProblem::of(path, skippedReason(files[id].header)));
        }
        // Done for files that were not read too: a link to nothing must be known as a link, or
        // changedLinkedLooseFiles would miss the moment its target appears.
        catalogue.noteLinks(id);
        if (wasRead) {
            catalogue.layOver(id, std::move(path), shadowedLooseFiles_);
        }
    }
}

bool Tags::canUpdate(TagKind kind) const {
    if (!overlaid_[kindIndex(kind)]) {
        return false;
    }
    // The folders that the kind folder nests in are still there (by name: a file passes, as in a full read).
    const auto present = [this](TagKind outer) {
        // Looks at the name itself, not at what it leads to, so a link to nothing still counts as
        // present, just as its name would in a listing.
        return lookAt(globals_.LOCAL() + "/" + std::string(kindFolderName(outer)), Links::DoNotFollow)
            .found();
    };
    return besideItsOuterFolders(kind, present);
}

// updateKindFolder learns this from the listing it makes anyway; updateLooseFile makes none, so it
// has to ask.
bool Tags::canUpdateOneFile(TagKind kind) const {
    // Opening the folder as one tests what listing it needs: it is there, a folder, and readable.
    return canUpdate(kind) && canListFolder(withoutTrailingSlash(kinds_[kindIndex(kind)].folder()));
}

Tags::FileOnDisk Tags::examine(TagKind kind, const std::string& path) const {
    FileOnDisk file;
    // The inode first, then the bytes: should the file be replaced in between, the next listing sees an
    // inode other than the one kept, and reads the file again.
    const PathLook look = lookAt(path, Links::DoNotFollow);
    if (look.missing()) {
        file.gone = true;
        return file;
    }
    // When the look neither finds the file nor reports it missing, inode and link keep their
    // defaults, and reading the header decides what is known about the file.
    if (look.found()) {
        file.inode = look.identity.inode;
        file.link = look.type == FileType::Link;
    }
    file.header = readLooseHeader(path, keepsStart(kind));
    return file;
}

// Compares what the cache knows of the name with what is on disk, which gives four cases: unknown
// and gone (nothing to do), new, changed, and gone. The record is brought up to date first, then
// the entries, then the problems.
CatalogueChange Tags::updateLooseFile(TagKind kind, const std::string& fileName) {
    if (!canUpdateOneFile(kind)) {
        return readEverythingAgain();
    }
    CatalogueChange change;
    if (!isLooseFileName(fileName)) {
        return change; // a full read passes over it too
    }
    KindCatalogue& catalogue = kinds_[kindIndex(kind)];
    LooseFileCache& files = catalogue.files();
    const std::string path = catalogue.folder() + fileName;
    FileOnDisk now = examine(kind, path);
    const std::optional<LooseFileCache::Id> known = files.find(fileName);
    if (!known && now.gone) {
        return change;
    }
    std::optional<LooseHeader> before;
    LooseFileCache::Id id;
    if (known) {
        id = *known;
        // A copy, because the record's header is overwritten just below and applyFileChange needs
        // both the old and the new state.
        before = files[id].header;
        if (now.gone) {
            // remove() takes the name out, but the record is still read through its id by
            // applyFileChange. Only release(), at the very end, gives the id up.
            files.remove(id);
            catalogue.forgetLinks(id);
        } else {
            files[id].inode = now.inode;
            files[id].link = now.link;
            files[id].header = std::move(now.header);
            catalogue.noteLinks(id);
        }
    } else {
        id = files.insert({fileName, now.inode, now.link, std::move(now.header)});
        catalogue.noteLinks(id);
    }
    const FileChange fileChange = applyFileChange(kind, id, before ? &*before : nullptr, now.gone, false);
    if (noteLaidOver(kind, fileChange.laidOver, change)) {
        rebuildOverlay(kind, change);
    }
    if (fileChange.problemChanged) {
        problems_.setFileProblem(
            kind, CatalogueProblem::of(path, problemReason(now.gone ? nullptr : &files[id].header)));
        change.problemsChanged = true;
    }
    if (!now.gone) {
        // Has to wait until a rebuild is done: it reports the row in shownAt, which the rebuild
        // may have changed.
        noteRereadIfShown(kind, id, change);
    }
    if (now.gone) {
        files.release(id);
    }
    return change;
}

// Rereads only the files that relisting reports as added, gone or different, then settles the rest
// once for the whole folder: one rebuild at most, one replacement of the problems, one sort of the
// changed rows.
CatalogueChange Tags::updateKindFolder(TagKind kind) {
    if (!canUpdate(kind)) {
        return readEverythingAgain();
    }
    KindCatalogue& catalogue = kinds_[kindIndex(kind)];
    const FolderListing listing = listFolder(withoutTrailingSlash(catalogue.folder()));
    // A folder that vanished or became unreadable after canUpdate looked is no basis for
    // comparison: an empty listing would make each known file look gone.
    if (listing.missing || !listing.problem.empty()) {
        return readEverythingAgain();
    }
    LooseFileCache& files = catalogue.files();
    const std::vector<LooseFileCache::Relisted> relisted = files.relist(listing.items);
    CatalogueChange change;
    bool rebuildPending = false;
    bool problemsChanged = false;
    std::vector<LooseFileCache::Id> gone;
    std::vector<LooseFileCache::Id> reread;
    for (const LooseFileCache::Relisted& name : relisted) {
        using What = LooseFileCache::Relisted::What;
        LooseFileRecord& file = files[name.id];
        std::optional<LooseHeader> before;
        if (name.what != What::Added) {
            // An added name has no earlier header, and `before` stays empty to say so.
            before = file.header;
        }
        if (name.what == What::Gone) {
            gone.push_back(name.id);
            catalogue.forgetLinks(name.id);
        } else {
            file.header = readLooseHeader(catalogue.folder() + file.name, keepsStart(kind));
            catalogue.noteLinks(name.id);
            reread.push_back(name.id);
        }
        const FileChange fileChange = applyFileChange(kind, name.id, before ? &*before : nullptr,
                                                      name.what == What::Gone, rebuildPending);
        rebuildPending = noteLaidOver(kind, fileChange.laidOver, change) || rebuildPending;
        problemsChanged = problemsChanged || fileChange.problemChanged;
    }
    // Runs after the loop, when the records hold all the new headers, so one pass takes in each
    // change that could not be made in place.
    if (rebuildPending) {
        rebuildOverlay(kind, change);
    }
    for (const LooseFileCache::Id id : reread) {
        noteRereadIfShown(kind, id, change);
    }
    if (problemsChanged) {
        // The folder's problems afresh, in name order: cheaper than one insertion for each when many change.
        std::vector<CatalogueProblem> kindsProblems;
        for (const LooseFileCache::Id id : files.inNameOrder()) {
            if (!files[id].header.wasRead()) {
                kindsProblems.push_back(CatalogueProblem::of(catalogue.folder() + files[id].name,
                                                             problemReason(&files[id].header)));
            }
        }
        problems_.replaceKind(kind, std::move(kindsProblems));
        change.problemsChanged = true;
    }
    // The ids of files that are gone were needed until here; released earlier, they could no
    // longer be used to reach the old records.
    for (const LooseFileCache::Id id : gone) {
        files.release(id);
    }
    change.sortChanged();
    return change;
}

// Expects the record to hold the new header already and `before` to be the old one, null for a
// file not known until now. Changes the entries and the shadowed files' rows, and logs a new
// problem; recording it in problems_ is left to the caller.
Tags::FileChange Tags::applyFileChange(TagKind kind, LooseFileCache::Id id, const LooseHeader* before,
                                       bool gone, bool rebuildPending) {
    KindCatalogue& catalogue = kinds_[kindIndex(kind)];
    const LooseFileRecord& file = catalogue.files()[id];
    FileChange change;
    // Once a rebuild is due, the entries lack a change that came before this one: nothing more is laid over
    // in place.
    change.laidOver = rebuildPending ? KindCatalogue::InPlace{KindCatalogue::InPlace::Outcome::NeedsRebuild}
                                     : catalogue.applyInPlace(id, before, gone);
    // Follows each single change at once, since the index it carries refers to the rows as they
    // are right after that change.
    moveShadowedWith(kind, change.laidOver);
    // The filled texts are compared, not just read against unread: a file that grows from 10 to 12
    // bytes is still too short, but its reason differs and counts as changed.
    const std::string reasonBefore = problemReason(before).filled();
    const std::string reasonNow = problemReason(gone ? nullptr : &file.header).filled();
    change.problemChanged = reasonBefore != reasonNow;
    // A file that now reads, or is gone, has no reason and writes nothing to the log.
    if (change.problemChanged && !reasonNow.empty()) {
        Log::write(catalogue.folder() + file.name + ": " + reasonNow);
    }
    return change;
}

// A file that was read but lies shadowed has no row of its own, so a reread of it concerns no row.
void Tags::noteRereadIfShown(TagKind kind, LooseFileCache::Id id, CatalogueChange& change) const {
    const LooseFileRecord& file = kinds_[kindIndex(kind)].files()[id];
    if (file.header.wasRead() && file.shownAt != LooseFileRecord::kShadowed) {
        change.noteReread(kind, file.shownAt);
    }
}

// Turns an outcome into a note in `change` and tells whether the kind must be rebuilt.
// NeedsRebuild notes nothing, as rebuildOverlay notes the whole kind itself.
bool Tags::noteLaidOver(TagKind kind, KindCatalogue::InPlace laidOver, CatalogueChange& change) {
    switch (laidOver.outcome) {
    case KindCatalogue::InPlace::Outcome::Unchanged:
        return false;
    case KindCatalogue::InPlace::Outcome::Changed:
        change.noteChanged(kind, laidOver.index);
        return false;
    case KindCatalogue::InPlace::Outcome::Inserted:
        change.noteInserted(kind, laidOver.index);
        return false;
    case KindCatalogue::InPlace::Outcome::Removed:
        change.noteRemoved(kind, laidOver.index);
        return false;
    case KindCatalogue::InPlace::Outcome::NeedsRebuild:
        return true;
    }
    return true;
}

// Keeps each shadowed file pointing at the entry that hides it. After an insertion at row 5, index
// 5 becomes 6 and index 4 stays; after a removal at row 5, index 6 becomes 5.
void Tags::moveShadowedWith(TagKind kind, KindCatalogue::InPlace laidOver) {
    using Outcome = KindCatalogue::InPlace::Outcome;
    if (laidOver.outcome != Outcome::Inserted && laidOver.outcome != Outcome::Removed) {
        return;
    }
    for (ShadowedLooseFile& shadowed : shadowedLooseFiles_) {
        // The entry removed shadowed none, so no shadowed file names it.
        if (shadowed.kind == kind && shadowed.index >= laidOver.index) {
            shadowed.index = laidOver.outcome == Outcome::Inserted ? shadowed.index + 1 : shadowed.index - 1;
        }
    }
}

// The rebuild lists the kind's shadowed files from nothing, so they replace the old ones of that
// kind instead of joining them; the rows of the other kinds are untouched.
void Tags::rebuildOverlay(TagKind kind, CatalogueChange& change) {
    std::vector<ShadowedLooseFile> shadowed;
    kinds_[kindIndex(kind)].rebuildOverlay(shadowed);
    replaceShadowedOfKind(shadowedLooseFiles_, kind, std::move(shadowed));
    change.noteRebuilt(kind);
}

// The log may be spared a repetition, but the problem is recorded either way. With loggedBefore_
// null, each problem is logged.
void Tags::noteProblem(std::optional<TagKind> kind, CatalogueProblem problem) {
    if (loggedBefore_ == nullptr || !loggedBefore_->contains(problem.describe())) {
        Log::write(problem.describe());
    }
    problems_.append(kind, std::move(problem));
}

} // namespace ae
