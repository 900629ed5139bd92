#pragma once

#include "catalogue/ChunkedVector.h"
#include "catalogue/LooseHeader.h"
#include "platform/FolderListing.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

// What the catalogue last read from one file of a kind folder.
struct LooseFileRecord {
    static constexpr std::uint32_t kShadowed = 0xFFFFFFFFu;

    std::string name;        // the file's name in its folder
    std::uint64_t inode = 0; // as the folder's listing gives it
    bool link = false;       // the name is a symbolic link, as the listing gives it
    LooseHeader header;
    std::uint32_t shownAt = kShadowed; // the entry that shows the file; only for a file whose header was read
};

// The files of one kind folder that the catalogue read, by name. A record keeps its id for as long as it is
// in the cache, and its place in memory: a file that comes copies no other record. The name order is a list
// of ids, so that a file coming or going moves four bytes per file at most, and a table of ids by the hash
// of their names finds a name without searching that order.
//
// Beside them it keeps the names of our saves' temporary files that stand in the folder (hidden, so they
// have no records): a save looks at these for leftovers of saves that were killed, rather than listing the
// folder.
class LooseFileCache {
public:
    using Id = std::uint32_t;

    // What a relisting found for one name.
    struct Relisted {
        enum class What { Added, Replaced, Gone };
        Id id;
        What what;
    };

    void clear();
    void reserve(std::size_t count);

    std::size_t size() const { return byName_.size(); }
    // The ids of the records in bytewise name order.
    const std::vector<Id>& inNameOrder() const { return byName_; }
    LooseFileRecord& operator[](Id id) { return records_[id]; }
    const LooseFileRecord& operator[](Id id) const { return records_[id]; }

    std::optional<Id> find(std::string_view name) const;
    // Adds a record whose name sorts after every name in the cache: a sorted listing's names, in order.
    Id append(LooseFileRecord record);
    // Adds a record at its name's place; the name must not be in the cache.
    Id insert(LooseFileRecord record);
    // Takes a record out of the name order. Its id stays readable until it is released.
    void remove(Id id);
    void release(Id id);

    // Brings the name order in line with a folder's new listing (sorted; its hidden names are passed over): a
    // name that is new gets a record with its inode (and whether it is a link) and no header yet; a name
    // whose inode differs gets the new inode; a name that went leaves the name order (to be released).
    // Returns those names, in name order; the names whose inode is the same are taken to hold what was read.
    std::vector<Relisted> relist(const std::vector<FolderItem>& listing);

    // The names of our saves' temporary files (isSaveTemporaryName) in the folder: those of the last full
    // listing (relist's, or the hidden names that a full read passed to noteHiddenName), and those that
    // noteSaveTemporary was told of since, in name order. Some may have gone since.
    const std::set<std::string, std::less<>>& saveTemporaries() const { return saveTemporaries_; }
    // A hidden name that a full read of the folder listed: kept when it is a save's temporary file.
    void noteHiddenName(std::string_view name);
    // A name that a watch of the folder reported: `standing` when it was made, moved in or written, not when
    // it was removed or moved away. Only a save's temporary file is kept.
    void noteSaveTemporary(std::string_view name, bool standing);

private:
    static constexpr Id kEmptySlot = 0xFFFFFFFFu;

    Id allocate(LooseFileRecord record);
    // The table of ids by name: where a name's probe starts, and entering or taking out an id.
    std::size_t slotOf(std::string_view name) const;
    void index(Id id);
    void unindex(Id id);
    // Makes the table anew for the records in the name order, with room for about `count`.
    void reindex(std::size_t count);

    ChunkedVector<LooseFileRecord> records_; // by id; the slots of released records are used again
    std::vector<Id> freeIds_;
    std::vector<Id> byName_;
    std::vector<Id> byHash_; // open addressing, at most half full; kEmptySlot where none is
    std::set<std::string, std::less<>> saveTemporaries_;
};

// Names beginning with "." are no tag files: hidden files, our own temporary files among them.
inline bool isHiddenName(std::string_view name) {
    return name.starts_with('.');
}

} // namespace ae
