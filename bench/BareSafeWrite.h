#pragma once

#include "codec/Bytes.h"

#include <functional>
#include <string>

namespace ae::bench {

// What any safe save must do at the least, the baseline of the save benchmarks: a new file beside the target,
// its bytes (and whatever `writeMore` writes after them), a flush, the rename over the target and a flush of
// the folder. False when any step fails.
bool bareSafeWrite(const std::string& target, const Bytes& contents,
                   const std::function<bool(int file)>& writeMore = {});

} // namespace ae::bench
