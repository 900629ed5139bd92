#pragma once

#include "catalogue/TagEntry.h"

#include <QMetaType>

#include <cstdint>

namespace ae {

// What "KAVWindowOpened" hands the editor: a copy of the opened artifact's entry in the list's catalogue, and
// its row, which is also the entry's index among the catalogue's artifact entries (and, for an archive
// entry, its index in the archive's artifact header table).
struct HeaderArray {
    TagEntry entry;
    std::int32_t row = 0;
};

} // namespace ae

Q_DECLARE_METATYPE(ae::HeaderArray)
