#pragma once

#include "catalogue/TagId.h"
#include "install/TagKind.h"

#include <string>

namespace ae::demo {

// Invented names for the demo's tags, unique within a kind: a fixed list for the artifacts, word pairs for
// the rest.
std::string demoTagName(TagKind kind, std::size_t index);

// Four lower-case letters, unique within a kind: the kind's letter, then the index in base 26.
TagId demoTagId(TagKind kind, std::size_t index);

} // namespace ae::demo
