#pragma once

#include "codec/Bytes.h"
#include "codec/Result.h"

#include <string>

namespace ae {

// Replaces the file at `path` with `contents` so that the path holds, at every moment and after a crash,
// either the old file whole or the new one whole: the bytes go to a temporary file in the same folder (its
// name begins with ".", so that the catalogue never lists one that a crash left behind), are flushed to disk
// and renamed over the path. A file that existed keeps its permissions; a new one gets the usual ones (0666
// less the umask). On failure the temporary file is removed, the old file is untouched, and the Error names
// the path and the system's reason.
Status writeFileAtomically(const std::string& path, ByteView contents);

} // namespace ae
