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

// The kind folder under "local" that holds a kind's loose files.
constexpr std::string_view kindFolderName(TagKind kind) {
    switch (kind) {
    case TagKind::Arti:
        return "artifacts";
    case TagKind::Coll:
        return "collections";
    case TagKind::Mons:
        return "monsters";
    case TagKind::Proj:
        return "projectiles";
    case TagKind::Stli:
        return "string lists";
    }
    return {};
}

// A word for messages: "artifact", "collection", ...
constexpr std::string_view kindNoun(TagKind kind) {
    switch (kind) {
    case TagKind::Arti:
        return "artifact";
    case TagKind::Coll:
        return "collection";
    case TagKind::Mons:
        return "monster";
    case TagKind::Proj:
        return "projectile";
    case TagKind::Stli:
        return "string list";
    }
    return {};
}

} // namespace ae
