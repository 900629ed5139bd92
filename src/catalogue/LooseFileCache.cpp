/*
 * Keeps the records of one folder reachable two ways: through a sorted list of ids and through a
 * hash table with linear probing, both pointing into the same record store. Adding takes an id
 * from allocate, enters it in the name order and only then in the table; taking out runs through
 * remove and afterwards release, which frees the id for reuse. relist merges a sorted listing into
 * the old order and rebuilds the table once at the end.
 */
#include "LooseFileCache.h"

#include "platform/SaveTemporaryName.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace ae {

void LooseFileCache::clear() {
    records_.clear();
    freeIds_.clear();
    byName_.clear();
    byHash_.clear();
    saveTemporaries_.clear();
}

void LooseFileCache::reserve(std::size_t count) {
    records_.reserve(count);
    byName_.reserve(count);
    if (byHash_.size() < 2 * count) {
        reindex(count);
    }
}

std::size_t LooseFileCache::slotOf(std::string_view name) const {
    // The mask stands in for a modulo because reindex makes the size a power of two. It needs a
    // table that is not empty, which find checks first.
    return std::hash<std::string_view>{}(name) & (byHash_.size() - 1);
}

void LooseFileCache::reindex(std::size_t count) {
    // Nine names ask for 18 slots and get 32; eight or fewer get 16.
    byHash_.assign(std::bit_ceil(std::max<std::size_t>(2 * std::max(count, byName_.size()), 16)), kEmptySlot);
    for (const Id id : byName_) {
        index(id);
    }
}

void LooseFileCache::index(Id id) {
    // The id must already be in byName_, which is both counted here and read by reindex. In a
    // table of 16 slots the ninth name brings the rebuild, as 18 > 16.
    if (2 * byName_.size() > byHash_.size()) {
        reindex(byName_.size()); // which enters every id of the name order, this one among them
        return;
    }
    std::size_t at = slotOf(records_[id].name);
    // Ends because at least half the slots are empty.
    while (byHash_[at] != kEmptySlot) {
        at = (at + 1) & (byHash_.size() - 1);
    }
    byHash_[at] = id;
}

// Probes by the record's name, so it must run while that name is still in place. An id that is not
// in the table changes nothing.
void LooseFileCache::unindex(Id id) {
    const std::size_t mask = byHash_.size() - 1;
    std::size_t at = slotOf(records_[id].name);
    while (byHash_[at] != id) {
        if (byHash_[at] == kEmptySlot) {
            return;
        }
        at = (at + 1) & mask;
    }
    // The ids after it in its run move back where their own slot allows, so that every name stays reachable
    // from its slot without a gap on the way.
    std::size_t gap = at;
    for (std::size_t next = (gap + 1) & mask; byHash_[next] != kEmptySlot; next = (next + 1) & mask) {
        const std::size_t home = slotOf(records_[byHash_[next]].name);
        // Whether the id's own slot lies after the gap, up to next, counted around the table's
        // end. With 16 slots, gap 14 and next 1, an id at home in 15 stays, while one at home in
        // 13 moves, since its probe would stop at the gap.
        const bool homeAfterGap = gap <= next ? (home > gap && home <= next) : (home > gap || home <= next);
        if (!homeAfterGap) {
            byHash_[gap] = byHash_[next];
            gap = next;
        }
    }
    byHash_[gap] = kEmptySlot;
}

std::optional<LooseFileCache::Id> LooseFileCache::find(std::string_view name) const {
    if (byHash_.empty()) {
        return std::nullopt;
    }
    for (std::size_t at = slotOf(name); byHash_[at] != kEmptySlot; at = (at + 1) & (byHash_.size() - 1)) {
        if (records_[byHash_[at]].name == name) {
            return byHash_[at];
        }
    }
    return std::nullopt;
}

LooseFileCache::Id LooseFileCache::allocate(LooseFileRecord record) {
    if (freeIds_.empty()) {
        records_.push_back(std::move(record));
        return static_cast<Id>(records_.size() - 1);
    }
    const Id id = freeIds_.back();
    freeIds_.pop_back();
    records_[id] = std::move(record);
    return id;
}

LooseFileCache::Id LooseFileCache::append(LooseFileRecord record) {
    const Id id = allocate(std::move(record));
    byName_.push_back(id);
    index(id);
    return id;
}

LooseFileCache::Id LooseFileCache::insert(LooseFileRecord record) {
    // Searched before allocate, which moves the name away; allocate leaves byName_ alone, so the
    // position still holds.
    const auto at =
        std::lower_bound(byName_.begin(), byName_.end(), record.name,
                         [this](Id id, const std::string& wanted) { return records_[id].name < wanted; });
    const Id id = allocate(std::move(record));
    byName_.insert(at, id);
    index(id);
    return id;
}

void LooseFileCache::remove(Id id) {
    unindex(id);
    const std::string& name = records_[id].name;
    const auto at =
        std::lower_bound(byName_.begin(), byName_.end(), name, [this](Id other, const std::string& wanted) {
            return records_[other].name < wanted;
        });
    if (at != byName_.end() && *at == id) {
        byName_.erase(at);
    }
}

// The id must be out of the name order and the table by now, and be released once only: allocate
// hands it to the next new record.
void LooseFileCache::release(Id id) {
    records_[id] = LooseFileRecord{}; // gives the name's memory back
    freeIds_.push_back(id);
}

std::vector<LooseFileCache::Relisted> LooseFileCache::relist(const std::vector<FolderItem>& listing) {
    std::vector<Relisted> found;
    std::vector<Id> order;
    order.reserve(listing.size());
    auto cached = byName_.begin();
    saveTemporaries_.clear();
    for (const FolderItem& item : listing) {
        if (isHiddenName(item.name)) {
            noteHiddenName(item.name);
            continue;
        }
        // With a and c cached and b and c listed, a is reported gone, b added, and c keeps its id.
        // Gone ids are not freed here, so no added name can take one over while the caller still
        // has to handle it.
        while (cached != byName_.end() && records_[*cached].name < item.name) {
            found.push_back({*cached++, Relisted::What::Gone});
        }
        if (cached != byName_.end() && records_[*cached].name == item.name) {
            const Id id = *cached++;
            // Only inode and link change; the header read from the earlier file stays in the
            // record.
            if (records_[id].inode != item.inode) {
                records_[id].inode = item.inode;
                records_[id].link = item.link;
                found.push_back({id, Relisted::What::Replaced});
            }
            order.push_back(id);
            continue;
        }
        LooseFileRecord added;
        added.name = item.name;
        added.inode = item.inode;
        added.link = item.link;
        const Id id = allocate(std::move(added));
        found.push_back({id, Relisted::What::Added});
        order.push_back(id);
    }
    while (cached != byName_.end()) {
        found.push_back({*cached++, Relisted::What::Gone});
    }
    // Gone ids drop out of the order here and of the table in the rebuild, so they need release
    // but not remove.
    byName_ = std::move(order);
    reindex(byName_.size());
    return found;
}

void LooseFileCache::noteHiddenName(std::string_view name) {
    if (isSaveTemporaryName(name)) {
        saveTemporaries_.emplace(name);
    }
}

void LooseFileCache::noteSaveTemporary(std::string_view name, bool standing) {
    if (!isSaveTemporaryName(name)) {
        return;
    }
    if (standing) {
        saveTemporaries_.emplace(name);
    } else if (const auto found = saveTemporaries_.find(name); found != saveTemporaries_.end()) {
        saveTemporaries_.erase(found);
    }
}

} // namespace ae
