#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace ae {

// Four bytes naming a tag within its kind. All 0xFF or all 0x00 name no tag.
struct TagId {
    std::array<std::uint8_t, 4> bytes{};

    static constexpr std::array<std::uint8_t, 4> kNoTagBytes = {0xFF, 0xFF, 0xFF, 0xFF};

    // The TagId whose text is `text`; `text` must be four characters.
    static TagId fromText(std::string_view text) {
        TagId id;
        std::memcpy(id.bytes.data(), text.data(), 4);
        return id;
    }

    static TagId noTag() { return TagId{kNoTagBytes}; }

    bool isNoTag() const {
        const std::uint32_t word = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                   (std::uint32_t{bytes[2]} << 8) | bytes[3];
        return word == 0xFFFFFFFFu || word == 0;
    }

    // The four bytes as four characters, one a byte, whatever they are.
    std::string chars() const {
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // The four bytes as one word in the machine's byte order: for comparing and hashing, not for showing.
    std::uint32_t word() const {
        std::uint32_t value;
        std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

    // One word compare: the catalogue's TagId index compares ids on every lookup.
    friend bool operator==(const TagId& a, const TagId& b) { return a.word() == b.word(); }
};

struct TagIdHash {
    std::size_t operator()(const TagId& id) const noexcept { return std::hash<std::uint32_t>{}(id.word()); }
};

} // namespace ae
