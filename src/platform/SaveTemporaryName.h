#pragma once

#include <string>
#include <string_view>

namespace ae {

// The names of the temporary files that a save writes beside its target: ".artifact-save-" and 8 characters
// of a-z and 0-9. The leading "." keeps the catalogue from ever listing one that a crash left behind.

// A fresh random name of the pattern.
std::string randomSaveTemporaryName();

// Whether `name` (a file name without its folder) is of the pattern, exactly.
bool isSaveTemporaryName(std::string_view name);

} // namespace ae
