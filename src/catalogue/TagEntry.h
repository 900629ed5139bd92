#pragma once

#include "catalogue/TagId.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace ae {

// One catalogue entry: the name bytes, the TagId bytes, the position and, for an archive entry, the length of
// its data or, for an entry read from a loose file, that file's path.
struct TagEntry {
    static constexpr std::uint32_t kLocalPosition = 0xFFFFFFFFu; // -1 in the signed view

    std::array<std::uint8_t, 32> name{};
    TagId tagId;
    std::uint32_t position = 0;
    std::variant<std::uint32_t, std::string> lengthOrPath = std::uint32_t{0};

    // Whether the entry came from a loose file. This is known from the path alone: an archive block whose
    // position field happens to be FF FF FF FF is still an archive entry.
    bool isLocal() const { return std::holds_alternative<std::string>(lengthOrPath); }

    std::int32_t signedPosition() const { return static_cast<std::int32_t>(position); }

    // The loose file's path; only for a local entry.
    const std::string& path() const { return std::get<std::string>(lengthOrPath); }
    // The length field of the archive block; only for an archive entry.
    std::uint32_t length() const { return std::get<std::uint32_t>(lengthOrPath); }

    friend bool operator==(const TagEntry&, const TagEntry&) = default;
};

// What the list hands the editor when it opens an artifact: a copy of the catalogue entry and its row, which
// is also the entry's index among the catalogue's artifacts (and, for an archive entry, its block in the
// table).
struct HeaderArray {
    TagEntry entry;
    std::int32_t row = 0;
};

} // namespace ae
