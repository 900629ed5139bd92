#pragma once

#include "codec/Translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace ae {

// The kinds of tag that the catalogue knows, in the order of the kinds table below. Each has one header table
// in one archive and one kind folder under "local".
enum class TagKind { Arti, Coll, Mons, Proj, Stli };

// The read-only archives in "tags", in the order of the archives table (kArchives in Globals.h).
enum class Archive { SmallInstall, LargeInstall, InternationalSmallInstall };

constexpr std::size_t kindIndex(TagKind kind) {
    return static_cast<std::size_t>(kind);
}

constexpr std::size_t archiveIndex(Archive archive) {
    return static_cast<std::size_t>(archive);
}

// A few kinds: the kind folders that a kind folder nests in.
class KindSet {
public:
    constexpr KindSet() = default;
    constexpr KindSet(std::initializer_list<TagKind> kinds) {
        for (TagKind kind : kinds) {
            bits_ |= bit(kind);
        }
    }

    constexpr bool contains(TagKind kind) const { return (bits_ & bit(kind)) != 0; }

private:
    static constexpr std::uint32_t bit(TagKind kind) { return std::uint32_t{1} << kindIndex(kind); }

    std::uint32_t bits_ = 0;
};

// One kind of tag: what the install holds of it and what it is called.
struct TagKindRow {
    TagKind kind;
    std::string_view noun;      // a word for messages: "artifact", "string list" (the literal, NUL-ended)
    std::string_view argument;  // what artifact-tool's --kind takes for it, in any case: "string-list"
    std::string_view folder;    // the kind folder under "local" that holds its loose files
    Archive archive;            // the archive that holds its header table
    std::uint32_t headerStart;  // where the header table starts in that archive, in bytes
    std::uint32_t headerLength; // the table's length in bytes: 64 for each tag
    // The kind folders that must sit beside its own in "local" for its loose files to be read.
    KindSet nestsIn;
};

// The kinds table, in catalogue order: every list of kinds (the catalogue and its overlay, the watch,
// `--kind`, the demo) follows it.
inline constexpr auto kTagKinds = std::to_array<TagKindRow>({
    {.kind = TagKind::Arti,
     .noun = AE_TRANSLATE_NOOP("ae::TagKind", "artifact"),
     .argument = "artifact",
     .folder = "artifacts",
     .archive = Archive::SmallInstall,
     .headerStart = 12496,
     .headerLength = 1984,
     .nestsIn = {}},
    {.kind = TagKind::Coll,
     .noun = AE_TRANSLATE_NOOP("ae::TagKind", "collection"),
     .argument = "collection",
     .folder = "collections",
     .archive = Archive::LargeInstall,
     .headerStart = 128,
     .headerLength = 27136,
     .nestsIn = {TagKind::Arti}},
    {.kind = TagKind::Mons,
     .noun = AE_TRANSLATE_NOOP("ae::TagKind", "monster"),
     .argument = "monster",
     .folder = "monsters",
     .archive = Archive::SmallInstall,
     .headerStart = 97232,
     .headerLength = 9472,
     .nestsIn = {TagKind::Arti, TagKind::Coll}},
    {.kind = TagKind::Proj,
     .noun = AE_TRANSLATE_NOOP("ae::TagKind", "projectile"),
     .argument = "projectile",
     .folder = "projectiles",
     .archive = Archive::SmallInstall,
     .headerStart = 143504,
     .headerLength = 38208,
     .nestsIn = {TagKind::Arti, TagKind::Coll}},
    {.kind = TagKind::Stli,
     .noun = AE_TRANSLATE_NOOP("ae::TagKind", "string list"),
     .argument = "string-list",
     .folder = "string lists",
     .archive = Archive::InternationalSmallInstall,
     .headerStart = 62400,
     .headerLength = 19840,
     .nestsIn = {TagKind::Arti, TagKind::Coll}},
});

namespace kind_table {

// Row i is the row of the kind whose index is i (kindRow looks rows up so), and a kind folder nests only in
// the folders of kinds before it: never in its own, never in a circle.
constexpr bool rowsInKindOrder() {
    for (std::size_t i = 0; i < kTagKinds.size(); ++i) {
        if (kindIndex(kTagKinds[i].kind) != i) {
            return false;
        }
        for (std::size_t outer = i; outer < kTagKinds.size(); ++outer) {
            if (kTagKinds[i].nestsIn.contains(kTagKinds[outer].kind)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(rowsInKindOrder());

} // namespace kind_table

inline constexpr std::array<TagKind, kTagKinds.size()> kAllTagKinds = [] {
    std::array<TagKind, kTagKinds.size()> kinds{};
    for (std::size_t i = 0; i < kTagKinds.size(); ++i) {
        kinds[i] = kTagKinds[i].kind;
    }
    return kinds;
}();

// The names alone, by kind index.
struct TagKindNames {
    std::string_view folder;
    std::string_view noun;
};

inline constexpr std::array<TagKindNames, kTagKinds.size()> kTagKindNames = [] {
    std::array<TagKindNames, kTagKinds.size()> names{};
    for (std::size_t i = 0; i < kTagKinds.size(); ++i) {
        names[i] = {kTagKinds[i].folder, kTagKinds[i].noun};
    }
    return names;
}();

constexpr const TagKindRow& kindRow(TagKind kind) {
    return kTagKinds[kindIndex(kind)];
}

constexpr std::string_view kindFolderName(TagKind kind) {
    return kindRow(kind).folder;
}

constexpr std::string_view kindNoun(TagKind kind) {
    return kindRow(kind).noun;
}

// The kind's noun as an argument of a text of the core, which a window translates.
inline TextTemplate kindNounText(TagKind kind) {
    return {kindNoun(kind).data(), {}, "ae::TagKind"};
}

constexpr std::string_view kindArgument(TagKind kind) {
    return kindRow(kind).argument;
}

} // namespace ae
