#pragma once

#include "codec/Result.h"

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace ae {

// The program's standard output as a stream buffer that hands its bytes to the system itself, a block at a
// time, and keeps the system's words for a write that failed (a full disk, a descriptor that was closed):
// from then on every write fails, so that a stream over it goes bad at once and a command can stop there. A
// pipe whose reader has gone ends the program with SIGPIPE, as it ends any program that does not ignore it.
class StandardOutput final : public std::streambuf {
public:
    StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;
    ~StandardOutput() override;

    // The first write that failed, as "standard output: No space left on device"; none while every byte
    // went out.
    const std::optional<Error>& failure() const { return failure_; }

    // Writes what is still buffered and closes standard output, where a file system may report at last that
    // the bytes could not be kept; fails with the first failure of all. Nothing is written after it.
    Status close();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    // Hands the buffered bytes to the system; false once a write has failed.
    bool drain();

    std::vector<char> buffer_;
    std::optional<Error> failure_;
    bool wroteAny_ = false;
    bool closed_ = false;
};

namespace standardOutput {

// Writes all `size` bytes to the program's standard output, however many calls that takes; the system's
// words when a call failed.
std::optional<std::string> write(const char* data, std::size_t size);

// Closes the program's standard output; the system's words when the close failed. `wroteAny` says whether
// anything was written: standard output that was closed before the program started fails its close, which
// only matters when the program had something to say.
std::optional<std::string> close(bool wroteAny);

} // namespace standardOutput

} // namespace ae
