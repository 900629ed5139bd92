#pragma once

#include "catalogue/Tags.h"

#include <gtest/gtest.h>

#include <vector>

namespace ae::test {

// Whether a catalogue holds what a fresh read holds: every kind's entries, the stringForTag answers for each
// entry's TagId, for "No Tag" and for `alsoProbe` (ids that neither may hold), the replaced archive entries,
// the shadowed loose files and the problems, all in order. On a difference, says the first one.
testing::AssertionResult sameContents(const Tags& updated, const Tags& fresh,
                                      const std::vector<TagId>& alsoProbe = {});

} // namespace ae::test
