#pragma once

#include <sys/types.h>

namespace ae {

// A run of data in a file, [start, end): what lies between two runs is a hole, which reads as zero bytes.
struct DataRun {
    off_t start = 0;
    off_t end = 0;
    bool empty() const { return end <= start; }
};

// The next run of data at or after `position` in the file open as `file`, or an empty run when only a hole
// or the end follows. A file system that cannot tell holes has everything up to the end as data. Gives 0, or
// the errno value of the step that failed.
int nextDataRun(int file, off_t position, DataRun& run);

} // namespace ae
