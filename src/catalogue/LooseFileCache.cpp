#include "LooseFileCache.h"

#include <algorithm>

namespace ae {

void LooseFileCache::clear() {
    records_.clear();
    freeIds_.clear();
    byName_.clear();
}

void LooseFileCache::reserve(std::size_t count) {
    records_.reserve(count);
    byName_.reserve(count);
}

std::optional<LooseFileCache::Id> LooseFileCache::find(std::string_view name) const {
    const auto at =
        std::lower_bound(byName_.begin(), byName_.end(), name,
                         [this](Id id, std::string_view wanted) { return records_[id].name < wanted; });
    if (at == byName_.end() || records_[*at].name != name) {
        return std::nullopt;
    }
    return *at;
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
    return id;
}

LooseFileCache::Id LooseFileCache::insert(LooseFileRecord record) {
    const auto at =
        std::lower_bound(byName_.begin(), byName_.end(), record.name,
                         [this](Id id, const std::string& wanted) { return records_[id].name < wanted; });
    const Id id = allocate(std::move(record));
    byName_.insert(at, id);
    return id;
}

void LooseFileCache::remove(Id id) {
    const std::string& name = records_[id].name;
    const auto at =
        std::lower_bound(byName_.begin(), byName_.end(), name, [this](Id other, const std::string& wanted) {
            return records_[other].name < wanted;
        });
    if (at != byName_.end() && *at == id) {
        byName_.erase(at);
    }
}

void LooseFileCache::release(Id id) {
    records_[id] = LooseFileRecord{}; // gives the name's memory back
    freeIds_.push_back(id);
}

std::vector<LooseFileCache::Relisted> LooseFileCache::relist(const std::vector<FolderItem>& listing) {
    std::vector<Relisted> found;
    std::vector<Id> order;
    order.reserve(listing.size());
    auto cached = byName_.begin();
    for (const FolderItem& item : listing) {
        if (isHiddenName(item.name)) {
            continue;
        }
        while (cached != byName_.end() && records_[*cached].name < item.name) {
            found.push_back({*cached++, Relisted::What::Gone});
        }
        if (cached != byName_.end() && records_[*cached].name == item.name) {
            const Id id = *cached++;
            if (records_[id].inode != item.inode) {
                records_[id].inode = item.inode;
                found.push_back({id, Relisted::What::Replaced});
            }
            order.push_back(id);
            continue;
        }
        LooseFileRecord added;
        added.name = item.name;
        added.inode = item.inode;
        const Id id = allocate(std::move(added));
        found.push_back({id, Relisted::What::Added});
        order.push_back(id);
    }
    while (cached != byName_.end()) {
        found.push_back({*cached++, Relisted::What::Gone});
    }
    byName_ = std::move(order);
    return found;
}

} // namespace ae
