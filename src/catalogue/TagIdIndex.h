#pragma once

#include "catalogue/TagId.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ae {

// From a TagId to the index of the first entry that has it. An open-addressing table in one block of memory:
// the catalogue builds one for each kind on every read, and a node per entry (as a standard hash map would
// allocate) cost more than the rest of reading the demo's tables.
class TagIdIndex {
public:
    // Room for `count` ids without growing.
    void reserve(std::size_t count);
    void clear();

    // Records `index` for `id` unless the id is recorded already; the first index stays.
    void insertFirst(const TagId& id, std::uint32_t index);
    std::optional<std::uint32_t> find(const TagId& id) const;
    // Forgets `id`; an id not recorded is passed over.
    void erase(const TagId& id);
    // Moves every index from `from` on by one, up or down, for an entry inserted at `from` or removed
    // before it: one pass over the table, which holds no pointers.
    void shiftFrom(std::uint32_t from, bool up);

private:
    struct Slot {
        std::uint32_t key = 0;
        std::uint32_t indexPlusOne = 0; // 0: empty
    };

    std::size_t slotOf(std::uint32_t key) const;
    void growTo(std::size_t slots);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

} // namespace ae
