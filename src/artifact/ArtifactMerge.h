#pragma once

#include "artifact/ArtifactForm.h"

namespace ae {

// Apply My Changes: the edits of `mine`, a copy of `base` that the user changed, made on `theirs`, another
// program's artifact. Each editable field in which `mine` differs from `base` takes its value from `mine`
// (where both changed a field, the user's value wins); every other field stays as `theirs` has it. The
// modifiers are merged one by one, two bytes each. The result is an edit of `theirs`' loaded artifact, which
// is what the next save expects to find on the disk.
ArtifactForm withEditsOnto(const ArtifactForm& base, const ArtifactForm& mine, ArtifactForm theirs);

} // namespace ae
