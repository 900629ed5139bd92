#pragma once

#include "catalogue/LooseFileCache.h"
#include "catalogue/TagEntry.h"
#include "catalogue/TagIdIndex.h"
#include "install/TagKind.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace ae {

// A loose file that was read but that a later loose file of the same kind and TagId replaced, so that no
// entry shows it.
struct ShadowedLooseFile {
    TagKind kind;
    std::size_t index; // the entry that shows the later file
    std::string path;

    friend bool operator==(const ShadowedLooseFile&, const ShadowedLooseFile&) = default;
};

// The entries of one kind: the archive's header table, with the loose files of the kind folder laid over it
// in name order. A loose file takes the place of the entry with its TagId, or adds an entry at the end; of
// the loose files with one TagId, the last in name order shows. Keeps what it read of each loose file, so
// that a change to one file is laid over without reading any other.
class KindCatalogue {
public:
    static constexpr LooseFileCache::Id kNoFile = 0xFFFFFFFFu;

    // What applyInPlace did.
    struct InPlace {
        enum class Outcome {
            Unchanged,    // no entry changed
            Changed,      // `index` changed in place
            Inserted,     // an entry was inserted at `index`; the later ones moved down by one
            Removed,      // the entry at `index` went; the later ones moved up by one
            NeedsRebuild, // nothing done: the change moves entries otherwise, and only rebuildOverlay lays it
                          // over
        };
        Outcome outcome;
        std::size_t index = 0;
    };

    // An empty catalogue of `kind`, whose loose files lie in `folder` (ending in "/").
    KindCatalogue(TagKind kind, std::string folder) : kind_(kind), folder_(std::move(folder)) {}

    void clear();

    // A full read: first the archive's entries in table order, then the loose files in name order.
    void reserveArchiveEntries(std::size_t count);
    void appendArchiveEntry(TagEntry&& entry);
    // Room for `count` loose files, before the first is laid over.
    void beginLooseFiles(std::size_t count);
    // Lays the file `id` of files() at `path` over the entries, after every file before it in name order.
    // A file that takes the place of an earlier loose file's entry shadows that file, which goes to
    // `shadowed`.
    void layOver(LooseFileCache::Id id, std::string path, std::vector<ShadowedLooseFile>& shadowed);

    // Puts the archive's entries back and lays every loose file of files() over them again, in name order.
    void rebuildOverlay(std::vector<ShadowedLooseFile>& shadowed);

    // Lays over the change of file `id`, whose header was `before` (null: the file was not in files()) and
    // is now its record's (or none, when `gone`), when it changes one entry and leaves the order of the
    // others: a file that keeps its TagId; a new file that takes an archive entry's place that no loose file
    // has taken; a new file with a new TagId, whose entry is inserted among the added ones in the order of
    // their files' names; a file that goes (or can no longer be read) where no other loose file has its
    // TagId, whose archive entry shows again or whose added entry goes. A file that keeps its TagId, or takes
    // an archive entry's place or gives it back, takes time independent of the number of loose files; an
    // entry inserted or removed moves the later ones' indexes, one pass over them. Any other change is left
    // for rebuildOverlay.
    InPlace applyInPlace(LooseFileCache::Id id, const LooseHeader* before, bool gone);

    LooseFileCache& files() { return files_; }
    const LooseFileCache& files() const { return files_; }

    // The files of the folder that can change with no report from a watch of the folder: names that are
    // symbolic links, and files with other names as well (hard links), whose writes through those names are
    // reported, if at all, where those names are. Noted as each file is read.
    const std::set<LooseFileCache::Id>& linkedFiles() const { return linked_; }
    // After file `id` was read (again): notes whether it is one of those.
    void noteLinks(LooseFileCache::Id id);
    // Before file `id` is released.
    void forgetLinks(LooseFileCache::Id id) { linked_.erase(id); }
    TagKind kind() const { return kind_; }
    const std::string& folder() const { return folder_; }

    const std::vector<TagEntry>& entries() const { return entries_; }
    // The archive's entries come first, at their places in its header table; added ones follow.
    std::size_t archiveCount() const { return archiveCount_; }
    std::optional<std::uint32_t> firstIndexOf(const TagId& id) const { return firstIndexOf_.find(id); }
    std::int32_t firstNoTagIndex() const { return firstNoTagIndex_; }
    const TagEntry* replacedArchiveEntry(std::size_t index) const;
    // The loose file that entry `index` shows, or kNoFile for an archive entry.
    LooseFileCache::Id shownFile(std::size_t index) const {
        return index < shownFile_.size() ? shownFile_[index] : kNoFile;
    }

private:
    void appendEntry(TagEntry&& entry);
    // Enters the entry at `index` in the TagId index, and as the first with no tag when it is.
    void indexEntry(std::uint32_t index);
    // The entry at `index` now shows the file `id` at `path`.
    void showAt(std::size_t index, LooseFileCache::Id id, std::string path);
    // The file `id`, shown at its entry and holding a TagId that no other loose file holds, shows no more.
    InPlace takeAway(LooseFileCache::Id id);
    // The file `id`, whose TagId no entry has, adds its entry in its name's place among the added ones.
    InPlace addInNameOrder(LooseFileCache::Id id);
    // The files shown from `index` on learn their entries' indexes anew, after an insert or removal.
    void renumberShownFrom(std::size_t index);

    TagKind kind_;
    std::string folder_;
    std::vector<TagEntry> entries_;
    TagIdIndex firstIndexOf_;           // TagId -> its first entry
    std::int32_t firstNoTagIndex_ = -1; // first entry whose TagId is no tag
    std::size_t archiveCount_ = 0;
    std::unordered_map<std::uint32_t, TagEntry> replacedArchiveEntries_; // index -> the archive entry it held
    LooseFileCache files_;
    std::vector<LooseFileCache::Id> shownFile_; // by entry: the loose file that it shows, or kNoFile
    std::vector<bool> shadowsAFile_;            // by entry: it shows a file that shadows an earlier one
    // By added entry (index - archiveCount_): the file that added it, the first of its TagId in name order.
    std::vector<LooseFileCache::Id> addedBy_;
    std::set<LooseFileCache::Id> linked_;
};

} // namespace ae
