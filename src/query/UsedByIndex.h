#pragma once

#include "artifact/DefinitionLayout.h"
#include "catalogue/TagId.h"
#include "install/TagKind.h"
#include "query/DefinitionTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace ae {

// One reference of an artifact to a tag: the artifact's row and the field that holds the tag.
struct TagUse {
    std::uint32_t row = 0;
    FieldId field = FieldId::collection;

    friend bool operator==(const TagUse&, const TagUse&) = default;
};

// "Used By": for each tag, by its kind and TagId, every artifact that refers to it and through which field,
// made from a definitions table and kept in step with it. Entries of one kind that share a TagId are one
// tag here, as a reference names them alike; a TagId that no entry holds is indexed too, so that the
// artifacts that refer to a tag that is gone are found as well. "No Tag" is no tag and is not indexed.
class UsedByIndex {
public:
    UsedByIndex() = default;

    static UsedByIndex of(const DefinitionTable& table);

    // After the table changed as `change` says: its row steps first, then its rows read again.
    void update(const DefinitionTable& table, const TableChange& change);

    // The uses of a tag, by row and then in the order of the field table; empty when nothing refers to it.
    std::span<const TagUse> uses(TagKind kind, const TagId& id) const;
    // How many artifacts refer to a tag (an artifact that refers to it through two fields counts once).
    std::size_t artifactCount(TagKind kind, const TagId& id) const;

    // Every TagId of a kind that some artifact refers to, in no particular order.
    std::vector<TagId> referredIds(TagKind kind) const;

    std::size_t memoryBytes() const;

    friend bool operator==(const UsedByIndex&, const UsedByIndex&) = default;

private:
    static std::uint64_t keyOf(TagKind kind, const TagId& id) {
        return (std::uint64_t{kindIndex(kind)} << 32) | id.word();
    }
    // What the references of a row held when it was indexed; all no tag for a row that was not read.
    using Held = std::array<TagId, kReferenceFields.size()>;
    static Held heldBy(const DefinitionTable& table, std::size_t row);

    void add(std::uint32_t row, const Held& held);
    void remove(std::uint32_t row, const Held& held);
    // Inserts and removes rows as `steps` say: the uses of a row removed go, the others follow their rows,
    // and a row inserted holds no tag until it is indexed.
    void moveRows(const std::vector<RowStep>& steps);

    std::unordered_map<std::uint64_t, std::vector<TagUse>> uses_;
    std::vector<Held> held_; // by row
};

} // namespace ae
