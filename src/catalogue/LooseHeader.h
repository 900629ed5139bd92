#pragma once

#include "catalogue/TagHeaderLayout.h"
#include "catalogue/TagId.h"

#include <array>
#include <cstdint>
#include <string>

namespace ae {

// What the catalogue takes from a loose tag file: the name and the TagId of its header, or why the file
// could not be used.
struct LooseHeader {
    std::array<std::uint8_t, 32> name{};
    TagId tagId;
    std::string skipReason; // empty when the header was read

    bool wasRead() const { return skipReason.empty(); }

    friend bool operator==(const LooseHeader&, const LooseHeader&) = default;
};

// Opens the file at `path` (a regular file only) and reads its first 44 bytes.
LooseHeader readLooseHeader(const std::string& path);

} // namespace ae
