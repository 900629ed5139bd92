#pragma once

#include "artifact/NameMatch.h"
#include "catalogue/Tags.h"
#include "codec/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ae {

// The artifact that an ARTIFACT argument picked.
struct ArtifactChoice {
    std::int32_t row = 0;
    // When the argument picked it by another case or by a part of its name, what it matched:
    // "\"quick\" matched \"#12 pqdt Quick Dart\""; empty otherwise.
    std::string note;
};

// The row that an ARTIFACT argument names: "#ROW" (rows count from 0), else by the name-matching rule (a
// TagId, a whole name, the whole name in any case, a part of a name in any case; `Exact` stops after the
// whole name). The argument is UTF-8; names and TagIds are compared as ISO 8859-1 texts. An argument that
// fits several rows is an error that lists them; one that fits none suggests the closest names.
Result<ArtifactChoice> selectArtifact(const Tags& tags, std::string_view argument,
                                      MatchStrictness strictness = MatchStrictness::Any);

} // namespace ae
