#include "TailCopy.h"

#include "platform/posix/DataRuns.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ae {

namespace {

constexpr std::size_t kBlockSize = 1 << 20;

struct Copied {
    off_t bytes = 0;
    int error = 0;
};

// By pread and pwrite through a buffer of one block.
Copied copyThroughBuffer(int source, int target, off_t start, off_t length) {
    std::vector<char> block(static_cast<std::size_t>(std::min<off_t>(length, kBlockSize)));
    Copied copied;
    while (copied.bytes < length) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<off_t>(length - copied.bytes, kBlockSize));
        const ssize_t got = ::pread(source, block.data(), wanted, start + copied.bytes);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            copied.error = got < 0 ? errno : 0; // 0: the source ended early
            return copied;
        }
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::pwrite(target, block.data() + put, static_cast<std::size_t>(got - put),
                                       start + copied.bytes + put);
            if (n < 0 && errno != EINTR) {
                copied.error = errno;
                return copied;
            }
            put += std::max<ssize_t>(n, 0);
        }
        copied.bytes += got;
    }
    return copied;
}

// The bytes [start, start + length) of `source` into `target` at the same offsets: inside the kernel where
// it can (copy_file_range), else through a buffer. Fewer bytes when the source ends first.
Copied copyRange(int source, int target, off_t start, off_t length) {
    Copied copied;
    while (copied.bytes < length) {
        off_t in = start + copied.bytes;
        off_t out = in;
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<off_t>(length - copied.bytes, kBlockSize));
        const ssize_t n = ::copy_file_range(source, &in, target, &out, wanted, 0);
        if (n > 0) {
            copied.bytes += n;
            continue;
        }
        if (n == 0) {
            return copied; // the source ended early
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EPERM) {
            copied.error = errno;
            return copied;
        }
        // The two files or their file systems do not allow it.
        const Copied rest = copyThroughBuffer(source, target, start + copied.bytes, length - copied.bytes);
        return {copied.bytes + rest.bytes, rest.error};
    }
    return copied;
}

} // namespace

int copyTailKeepingHoles(int source, int target, std::uint64_t offset) {
    const off_t start = static_cast<off_t>(offset);
    for (off_t position = start;;) {
        DataRun run;
        if (const int error = nextDataRun(source, position, run); error != 0) {
            return error;
        }
        if (run.empty()) {
            break;
        }
        const Copied copied = copyRange(source, target, run.start, run.end - run.start);
        if (copied.error != 0) {
            return copied.error;
        }
        if (copied.bytes < run.end - run.start) {
            break; // the file shrank meanwhile: what is left of it has been copied
        }
        position = run.end;
    }
    // The size now: a hole at the end is kept by the size alone, and a file that shrank meanwhile keeps
    // what is left of it, or nothing past `offset`.
    struct stat status {};
    if (::fstat(source, &status) != 0) {
        return errno;
    }
    if (::ftruncate(target, std::max(status.st_size, start)) != 0) {
        return errno;
    }
    return 0;
}

} // namespace ae
