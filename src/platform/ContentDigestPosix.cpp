/*
 * Digests a file through one descriptor: it opens the path, examines what was opened, then passes
 * the file's runs of data to a ContentDigester. The descriptor that is examined is also the one
 * read, so a path that changes meaning in between cannot mix two files. Holes are skipped, which
 * leaves the sum as it would be had their zeros been added.
 */
#include "ContentDigest.h"
#include "platform/ReadOnlyFile.h"
#include "platform/posix/DataRuns.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/StatStatus.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ae {

namespace {

constexpr off_t kBlockSize = 1 << 20;

std::string systemReason(int error) {
    return std::strerror(error);
}

} // namespace

Result<ContentDigest> digestFileContent(const std::string& path) {
    // O_NONBLOCK: a named pipe swapped in for the file never makes the open or a read wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) {
        return readFailure::notOpened(systemReason(errno));
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return readFailure::notExamined(systemReason(errno));
    }
    if (Error why = nonRegularFile(fileTypeOf(status.st_mode)); !why.message.empty()) {
        return why;
    }
    // The length is taken once and bounds the whole walk: bytes appended later are not read, and
    // the digest carries this length.
    const off_t length = status.st_size;
    ContentDigester digester;
    std::vector<std::uint8_t> block;
    // No step in the loop header: the inner loop moves position to the end of each run, and the
    // next search for data starts there.
    for (off_t position = 0; position < length;) {
        DataRun run;
        if (const int error = nextDataRun(file.get(), position, run); error != 0) {
            return readFailure::notRead(systemReason(error));
        }
        if (run.empty()) {
            break; // a hole up to the end
        }
        const off_t end = std::min(run.end, length);
        // The buffer fits the run up to one block: a run of 10 bytes takes 10, one of 3 MiB takes
        // 1 MiB and is read in several rounds. What is wanted below never exceeds it.
        block.resize(static_cast<std::size_t>(std::min(end - run.start, kBlockSize)));
        for (position = run.start; position < end;) {
            const auto wanted = static_cast<std::size_t>(std::min(end - position, kBlockSize));
            const ssize_t got = ::pread(file.get(), block.data(), wanted, position);
            if (got < 0 && errno == EINTR) {
                // Nothing was read and position has not moved, so the same read is tried again.
                continue;
            }
            if (got < 0) {
                return readFailure::notRead(systemReason(errno));
            }
            if (got == 0) {
                return digester.digest(static_cast<std::uint64_t>(length)); // it shrank while it was read
            }
            digester.add(static_cast<std::uint64_t>(position), {block.data(), static_cast<std::size_t>(got)});
            // A read may return less than was wanted: after 4096 bytes of a 1 MiB request, the
            // next one starts 4096 further on.
            position += got;
        }
    }
    return digester.digest(static_cast<std::uint64_t>(length));
}

} // namespace ae
