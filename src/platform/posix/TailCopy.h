#pragma once

#include <cstdint>

namespace ae {

// Copies the bytes of the file open as `source` from `offset` to its end into the file open as `target`, at
// the same offsets, and makes `target` end where `source` now ends, or at `offset` when the source ends
// before it (it shrank: what is left is kept). Only the runs of data are copied, a block at a time, never the
// whole tail at once; a hole stays a hole, so that a sparse tail stays sparse however large it looks. Gives
// 0, or the errno value of the step that failed.
int copyTailKeepingHoles(int source, int target, std::uint64_t offset);

} // namespace ae
