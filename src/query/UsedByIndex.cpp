/*
 * Keeps, for each pair of tag kind and TagId, the rows and reference fields that hold it, and in
 * held_ a copy of what each row held when last indexed. That copy lets update take a row's old
 * uses out after the table has already changed, so uses_ and held_ must change together. The lists
 * are sorted by row, then by field; insertion, removal and artifactCount all depend on this order.
 */
#include "UsedByIndex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace ae {

namespace {

bool byRowThenField(const TagUse& a, const TagUse& b) {
    return a.row != b.row ? a.row < b.row : a.field < b.field;
}

} // namespace

// Slots go by the field's index. A row that is not read holds no tag in each slot and so adds no
// uses.
UsedByIndex::Held UsedByIndex::heldBy(const DefinitionTable& table, std::size_t row) {
    Held held;
    held.fill(TagId::noTag());
    if (table.isRead(row)) {
        for (FieldId reference : kReferenceFields) {
            held[field(reference).index] = table.reference(row, reference);
        }
    }
    return held;
}

UsedByIndex UsedByIndex::of(const DefinitionTable& table) {
    UsedByIndex index;
    index.held_.reserve(table.size());
    for (std::size_t row = 0; row < table.size(); ++row) {
        index.held_.push_back(heldBy(table, row));
        index.add(static_cast<std::uint32_t>(row), index.held_.back());
    }
    return index;
}

void UsedByIndex::add(std::uint32_t row, const Held& held) {
    for (FieldId reference : kReferenceFields) {
        const TagId& id = held[field(reference).index];
        if (id.isNoTag()) {
            continue;
        }
        std::vector<TagUse>& uses = uses_[keyOf(field(reference).refersTo, id)];
        const TagUse use{row, reference};
        // Rows are indexed in rising order, so a use belongs at the end but after an update.
        if (uses.empty() || byRowThenField(uses.back(), use)) {
            uses.push_back(use);
        } else {
            // With uses at rows 1 and 5, an updated row 3 is placed between them.
            uses.insert(std::lower_bound(uses.begin(), uses.end(), use, byRowThenField), use);
        }
    }
}

// `held` must be what the row was added with, since its TagIds are the keys looked up here; the
// table's present values could lead to other lists.
void UsedByIndex::remove(std::uint32_t row, const Held& held) {
    for (FieldId reference : kReferenceFields) {
        const TagId& id = held[field(reference).index];
        if (id.isNoTag()) {
            continue;
        }
        const auto found = uses_.find(keyOf(field(reference).refersTo, id));
        if (found == uses_.end()) {
            continue;
        }
        std::vector<TagUse>& uses = found->second;
        const auto at = std::lower_bound(uses.begin(), uses.end(), TagUse{row, reference}, byRowThenField);
        if (at != uses.end() && *at == TagUse{row, reference}) {
            uses.erase(at);
        }
        // Empty lists are dropped, as referredIds reports a TagId for each key in the map.
        if (uses.empty()) {
            uses_.erase(found);
        }
    }
}

void UsedByIndex::update(const DefinitionTable& table, const TableChange& change) {
    if (change.rebuilt) {
        *this = of(table);
        return;
    }
    // Rows move first because the numbers in change.rows are used on the table as it now stands,
    // and held_ must match that numbering.
    if (!change.steps.empty()) {
        moveRows(change.steps);
    }
    // New rows at the end start with no tags, so remove() finds nothing to take out for them.
    if (held_.size() < table.size()) {
        Held none;
        none.fill(TagId::noTag());
        held_.resize(table.size(), none);
    }
    for (const std::size_t row : change.rows) {
        const auto at = static_cast<std::uint32_t>(row);
        // The old uses must go before held_ is overwritten, as it is the record of where they are
        // filed.
        remove(at, held_[row]);
        held_[row] = heldBy(table, row);
        add(at, held_[row]);
    }
}

void UsedByIndex::moveRows(const std::vector<RowStep>& steps) {
    const std::vector<std::size_t> before = rowsBeforeSteps(held_.size(), steps);
    constexpr std::uint32_t kGone = UINT32_MAX;
    // The inverse of `before`, from old row to new. If row 1 of three is deleted, before is {0, 2}
    // and after is {0, kGone, 1}.
    std::vector<std::uint32_t> after(held_.size(), kGone);
    Held none;
    none.fill(TagId::noTag());
    // Inserted rows keep empty slots here; update fills in those that change.rows lists.
    std::vector<Held> held(before.size(), none);
    for (std::size_t row = 0; row < before.size(); ++row) {
        if (before[row] != kInsertedRow) {
            after[before[row]] = static_cast<std::uint32_t>(row);
            held[row] = held_[before[row]];
        }
    }
    held_ = std::move(held);
    // Rows keep their order, so each tag's uses stay in order as they are renumbered.
    for (auto it = uses_.begin(); it != uses_.end();) {
        std::vector<TagUse>& uses = it->second;
        // Uses of deleted rows must go before the renumbering, which would otherwise store kGone
        // as a row.
        std::erase_if(uses, [&after](const TagUse& use) { return after[use.row] == kGone; });
        for (TagUse& use : uses) {
            use.row = after[use.row];
        }
        it = uses.empty() ? uses_.erase(it) : std::next(it);
    }
}

// The span looks into the index's own vector, so a later update can leave it dangling.
std::span<const TagUse> UsedByIndex::uses(TagKind kind, const TagId& id) const {
    if (id.isNoTag()) {
        return {};
    }
    const auto found = uses_.find(keyOf(kind, id));
    return found == uses_.end() ? std::span<const TagUse>() : std::span<const TagUse>(found->second);
}

std::size_t UsedByIndex::artifactCount(TagKind kind, const TagId& id) const {
    std::size_t count = 0;
    std::uint32_t last = 0;
    for (const TagUse& use : uses(kind, id)) {
        // Uses of one row stand together, so counting changes of row counts artifacts: rows 2, 2,
        // 5 give 2. The test for a zero count is needed because `last` starts at 0, which is also
        // a valid row.
        count += count == 0 || use.row != last ? 1 : 0;
        last = use.row;
    }
    return count;
}

std::vector<TagId> UsedByIndex::referredIds(TagKind kind) const {
    std::vector<TagId> ids;
    for (const auto& [key, uses] : uses_) {
        // The upper 32 bits of a key are the kind's index and the lower 32 the TagId's bytes,
        // copied back in the machine's own byte order. This must stay in step with keyOf. The ids
        // come in the map's order, which is not sorted.
        if ((key >> 32) == kindIndex(kind)) {
            TagId id;
            const auto word = static_cast<std::uint32_t>(key & 0xFFFFFFFFu);
            std::memcpy(id.bytes.data(), &word, sizeof word);
            ids.push_back(id);
        }
    }
    return ids;
}

std::size_t UsedByIndex::memoryBytes() const {
    // The map's nodes and buckets as the standard library lays them out: a node holds the key, the vector
    // and a link.
    std::size_t bytes = sizeof *this + uses_.bucket_count() * sizeof(void*) + held_.capacity() * sizeof(Held);
    // Capacity is counted rather than size, since memory that a list has reserved is in use too.
    for (const auto& [key, uses] : uses_) {
        bytes += sizeof(void*) + sizeof key + sizeof uses + uses.capacity() * sizeof(TagUse);
    }
    return bytes;
}

} // namespace ae
