#pragma once

#include "install/TagKind.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace ae {

// What the bytes of one row of a layout table hold.
enum class FieldKind {
    Undecoded,     // nothing reads it; it is carried unchanged
    Name,          // the tag's name, 8-bit characters padded with NULs
    TagId,         // the tag's own TagId
    Position,      // big-endian 32-bit: where an archive tag's data starts
    Length,        // big-endian 32-bit: how many bytes of data it has
    FlagWord,      // big-endian 16-bit word whose bits are flags
    Reference,     // the TagId of another tag, or no tag
    Number,        // big-endian unsigned 16-bit number
    ModifierBlock, // the nine effect modifiers, two bytes each
    // Parts of a row, named fields of their own:
    Flag,     // one bit of a FlagWord
    Modifier, // one effect modifier of a ModifierBlock: a whole part and a fraction in 255ths
};

// One run of bytes of a fixed-size block (a tag header, an artifact definition), as a layout table lists it.
struct FieldRow {
    std::string_view name; // the name of its JSON key and of its control; empty for an undecoded range
    std::size_t offset;    // from the start of the block
    std::size_t width;
    FieldKind kind;
    bool editable = false;            // whether the editor window and `set` change it
    TagKind refersTo = TagKind::Arti; // for a reference: the kind of tag it names
    std::size_t slot = 0;             // a named row's field, as the table of its block numbers them

    constexpr std::size_t end() const { return offset + width; }
};

// Whether `rows`, in rising offset order, cover the bytes 0 to size - 1 of a block each exactly once.
constexpr bool coversEachByteOnce(std::span<const FieldRow> rows, std::size_t size) {
    std::size_t next = 0;
    for (const FieldRow& row : rows) {
        if (row.offset != next || row.width == 0) {
            return false;
        }
        next = row.end();
    }
    return next == size;
}

// The row of `rows` with this kind and slot; none when the table has none. The constants made from it
// dereference the result, so that a row missing from a table fails the build.
constexpr const FieldRow* rowOfKind(std::span<const FieldRow> rows, FieldKind kind, std::size_t slot = 0) {
    for (const FieldRow& row : rows) {
        if (row.kind == kind && row.slot == slot) {
            return &row;
        }
    }
    return nullptr;
}

// The row that has a name, when `name` is not empty.
constexpr const FieldRow* rowNamed(std::span<const FieldRow> rows, std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    for (const FieldRow& row : rows) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace ae
