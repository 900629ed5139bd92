/*
 * Finds one run of data per call by asking lseek for the next data and then for the hole that ends
 * it, which moves the file's offset.
 */
#include "DataRuns.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace ae {

int nextDataRun(int file, off_t position, DataRun& run) {
    run = {};
    const off_t data = ::lseek(file, position, SEEK_DATA);
    if (data < 0) {
        if (errno == ENXIO) {
            return 0;
        }
        if (errno != EINVAL && errno != EOPNOTSUPP) {
            return errno;
        }
        struct stat status {};
        if (::fstat(file, &status) != 0) {
            return errno;
        }
        // A position past the end gives an empty run: 500 in a file of 300 bytes makes [500, 300).
        run = {position, status.st_size};
        return 0;
    }
    // The end of a file counts as a hole, so the last run ends there at the latest.
    const off_t hole = ::lseek(file, data, SEEK_HOLE);
    if (hole < 0) {
        return errno;
    }
    run = {data, hole};
    return 0;
}

} // namespace ae
