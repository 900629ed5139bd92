#pragma once

#include "catalogue/Tags.h"
#include "codec/Result.h"

#include <cstdint>
#include <string_view>

namespace ae {

// The row that an ARTIFACT argument names: "#ROW" (rows count from 0), else a TagId, else an exact name as
// shown. The argument is UTF-8; names and TagIds are compared as ISO 8859-1 texts. An argument that fits
// several rows is an error that lists them.
Result<std::int32_t> selectArtifact(const Tags& tags, std::string_view argument);

} // namespace ae
