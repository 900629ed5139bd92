/*
 * Turns field ids into JSON keys, and typed names back into ids or byte ranges, by searching the
 * header's constant tables in order.
 */
#include "DefinitionLayout.h"

#include "codec/Text.h"

namespace ae {

std::string dottedKey(FieldId id) {
    const Field& named = field(id);
    const std::string_view group = jsonGroup(named.kind);
    // The block's group equals its own name, so a prefix would give
    // "effectModifiers.effectModifiers".
    return group.empty() || named.kind == FieldKind::ModifierBlock
               ? std::string(named.name)
               : std::string(group) + "." + std::string(named.name);
}

std::optional<FieldId> fieldNamed(std::string_view key) {
    const std::size_t dot = key.find('.');
    const std::string_view group = dot == std::string_view::npos ? std::string_view() : key.substr(0, dot);
    const std::string_view name = dot == std::string_view::npos ? key : key.substr(dot + 1);
    for (const Field& named : kFields) {
        // A key such as ".inventory" is refused for its empty group, which would otherwise equal
        // the numbers' empty group.
        if (sameNameInAnyCase(named.name, name) &&
            (dot == std::string_view::npos || (named.kind != FieldKind::ModifierBlock && !group.empty() &&
                                               sameNameInAnyCase(jsonGroup(named.kind), group)))) {
            return named.id;
        }
    }
    return std::nullopt;
}

std::optional<FileRange> looseFileRangeOf(std::string_view name) {
    if (const std::optional<FieldId> named = fieldNamed(name)) {
        return looseFileRangeOf(*named);
    }
    for (const LooseFileField& row : kLooseFileFields) {
        // Undecoded rows have empty names, so an empty `name` must match none; "flags", in exact
        // case, gives offset 64 + 2 = 66 and no mask.
        if (!row.row->name.empty() && row.row->name == name) {
            return FileRange{row.fileOffset, row.width()};
        }
    }
    return std::nullopt;
}

} // namespace ae
