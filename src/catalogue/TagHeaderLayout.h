#pragma once

#include "catalogue/FieldRow.h"

#include <array>
#include <cstddef>

namespace ae {

// The 64-byte tag header that starts every header-table block and every loose tag file. The catalogue reads
// the name, the TagId, the position and the length; the rest is carried unchanged wherever a header is
// copied.
inline constexpr std::size_t kTagHeaderSize = 64;

inline constexpr std::array<FieldRow, 7> kTagHeaderFields = {{
    {"", 0, 4, FieldKind::Undecoded},
    {"name", 4, 32, FieldKind::Name},
    {"", 36, 4, FieldKind::Undecoded},
    {"tagId", 40, 4, FieldKind::TagId},
    {"position", 44, 4, FieldKind::Position},
    {"length", 48, 4, FieldKind::Length},
    {"", 52, 12, FieldKind::Undecoded},
}};
static_assert(coversEachByteOnce(kTagHeaderFields, kTagHeaderSize));

inline constexpr const FieldRow& kTagNameField = *rowOfKind(kTagHeaderFields, FieldKind::Name);
inline constexpr const FieldRow& kTagIdField = *rowOfKind(kTagHeaderFields, FieldKind::TagId);
inline constexpr const FieldRow& kTagPositionField = *rowOfKind(kTagHeaderFields, FieldKind::Position);
inline constexpr const FieldRow& kTagLengthField = *rowOfKind(kTagHeaderFields, FieldKind::Length);

inline constexpr std::size_t kTagNameOffset = kTagNameField.offset;
inline constexpr std::size_t kTagNameSize = kTagNameField.width;
inline constexpr std::size_t kTagIdOffsetInHeader = kTagIdField.offset;

// A loose file is read only as far as its TagId: the first 44 bytes of its header.
inline constexpr std::size_t kLooseHeaderBytes = kTagIdField.end();

} // namespace ae
