#include "TagIdIndex.h"

#include <bit>

namespace ae {

std::size_t TagIdIndex::slotOf(std::uint32_t key) const {
    // Every bit of the id moves every bit of the slot: TagIds of one kind often differ only in their last
    // letters, and a weaker mix piles them into a few runs of slots.
    std::uint32_t mixed = key;
    mixed ^= mixed >> 16;
    mixed *= 0x85EBCA6Bu;
    mixed ^= mixed >> 13;
    mixed *= 0xC2B2AE35u;
    mixed ^= mixed >> 16;
    return mixed & (slots_.size() - 1);
}

void TagIdIndex::reserve(std::size_t count) {
    const std::size_t wanted = std::bit_ceil(count * 2 + 2);
    if (wanted > slots_.size()) {
        growTo(wanted);
    }
}

void TagIdIndex::clear() {
    slots_.clear();
    used_ = 0;
}

void TagIdIndex::growTo(std::size_t slots) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slots, Slot{});
    used_ = 0;
    for (const Slot& slot : old) {
        if (slot.indexPlusOne != 0) {
            std::size_t at = slotOf(slot.key);
            while (slots_[at].indexPlusOne != 0) {
                at = (at + 1) & (slots_.size() - 1);
            }
            slots_[at] = slot;
            ++used_;
        }
    }
}

void TagIdIndex::insertFirst(const TagId& id, std::uint32_t index) {
    if ((used_ + 1) * 2 > slots_.size()) {
        growTo(slots_.empty() ? 16 : slots_.size() * 2);
    }
    const std::uint32_t key = id.word();
    std::size_t at = slotOf(key);
    while (slots_[at].indexPlusOne != 0) {
        if (slots_[at].key == key) {
            return;
        }
        at = (at + 1) & (slots_.size() - 1);
    }
    slots_[at] = Slot{key, index + 1};
    ++used_;
}

std::optional<std::uint32_t> TagIdIndex::find(const TagId& id) const {
    if (slots_.empty()) {
        return std::nullopt;
    }
    const std::uint32_t key = id.word();
    for (std::size_t at = slotOf(key); slots_[at].indexPlusOne != 0; at = (at + 1) & (slots_.size() - 1)) {
        if (slots_[at].key == key) {
            return slots_[at].indexPlusOne - 1;
        }
    }
    return std::nullopt;
}

void TagIdIndex::erase(const TagId& id) {
    if (slots_.empty()) {
        return;
    }
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t key = id.word();
    std::size_t at = slotOf(key);
    while (slots_[at].indexPlusOne != 0 && slots_[at].key != key) {
        at = (at + 1) & mask;
    }
    if (slots_[at].indexPlusOne == 0) {
        return;
    }
    // The slots after it in its run move back where their own slot allows, so that every id stays
    // reachable from its slot without a gap on the way.
    std::size_t gap = at;
    for (std::size_t next = (gap + 1) & mask; slots_[next].indexPlusOne != 0; next = (next + 1) & mask) {
        const std::size_t home = slotOf(slots_[next].key);
        const bool homeAfterGap = gap <= next ? (home > gap && home <= next) : (home > gap || home <= next);
        if (!homeAfterGap) {
            slots_[gap] = slots_[next];
            gap = next;
        }
    }
    slots_[gap] = Slot{};
    --used_;
}

void TagIdIndex::shiftFrom(std::uint32_t from, bool up) {
    for (Slot& slot : slots_) {
        if (slot.indexPlusOne != 0 && slot.indexPlusOne - 1 >= from) {
            slot.indexPlusOne = up ? slot.indexPlusOne + 1 : slot.indexPlusOne - 1;
        }
    }
}

} // namespace ae
