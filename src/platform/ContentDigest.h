#pragma once

#include "codec/Result.h"

#include <cstdint>
#include <span>
#include <string>

namespace ae {

// A file's length and a digest of all of its bytes: what a removal for good compares, so that it never
// removes bytes that nobody here has read. The digest is the bytes b[i] taken as the polynomial sum of b[i] *
// x^i modulo the prime 2^61 - 1, at a point x chosen at random once per process: zero bytes add nothing, so
// it is the same however the file lays out its holes, and two files of n bytes that differ share it with a
// chance of at most n / 2^61. Digests are comparable within one process only.
struct ContentDigest {
    std::uint64_t length = 0;
    std::uint64_t sum = 0;

    friend bool operator==(const ContentDigest&, const ContentDigest&) = default;
};

// Adds up the digest from runs of a file's bytes, given in any order; bytes that no run covers are zero.
class ContentDigester {
public:
    ContentDigester();

    void add(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    ContentDigest digest(std::uint64_t length) const { return {length, sum_}; }

private:
    std::uint64_t point_;
    std::uint64_t sum_ = 0;
};

// Reads the whole file at `path` (a link followed; only a regular file) a block at a time, never all of it at
// once: where the system tells a file's holes, only its runs of data, so that a sparse tail costs what its
// data costs. On failure the Error says why, without the path.
Result<ContentDigest> digestFileContent(const std::string& path);

} // namespace ae
