#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ae {

// The five kinds of tag that the catalogue knows. Each has one header table in one archive and one kind
// folder under "local".
enum class TagKind { Arti, Coll, Mons, Proj, Stli };

inline constexpr std::array<TagKind, 5> kAllTagKinds = {TagKind::Arti, TagKind::Coll, TagKind::Mons,
                                                        TagKind::Proj, TagKind::Stli};

constexpr std::size_t kindIndex(TagKind kind) {
    return static_cast<std::size_t>(kind);
}

struct TagKindNames {
    std::string_view folder; // the kind folder under "local" that holds the kind's loose files
    std::string_view noun;   // a word for messages: "artifact", "collection", ...
};

inline constexpr std::array<TagKindNames, 5> kTagKindNames = {{
    {"artifacts", "artifact"},
    {"collections", "collection"},
    {"monsters", "monster"},
    {"projectiles", "projectile"},
    {"string lists", "string list"},
}};

constexpr std::string_view kindFolderName(TagKind kind) {
    return kTagKindNames[kindIndex(kind)].folder;
}

constexpr std::string_view kindNoun(TagKind kind) {
    return kTagKindNames[kindIndex(kind)].noun;
}

} // namespace ae
