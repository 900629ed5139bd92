#pragma once

#include "cli/JsonDocument.h"
#include "codec/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ae {

// The largest import file that is read. An export takes about 1.4 KB an artifact, so no install's comes near
// it; a larger file is refused before any of it is read.
inline constexpr std::uint64_t kLargestImportFile = 256ULL * 1024 * 1024;

// How deeply an import file may nest arrays and objects; the form that export writes needs three levels.
inline constexpr std::size_t kDeepestImportNesting = 32;

// The JSON document of an import file, read in time linear in its size. Refused with a message that names the
// file and says what is wrong and where: a file larger than kLargestImportFile, text that is not JSON,
// nesting deeper than kDeepestImportNesting, and a key given twice in one object.
Result<JsonDocument> readImportFile(const std::string& path);

} // namespace ae
