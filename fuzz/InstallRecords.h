#pragma once

#include "codec/Bytes.h"

#include <filesystem>

namespace ae::fuzz {

// The fuzz input that stands for an install: a run of records, each a type byte, a two-byte big-endian
// length and that many payload bytes (a record cut short takes what is left).
//   'A' kind, bytes...        bytes written at the kind's header-table offset in its archive
//   'T' archive, size (4)     the archive cut to (or extended to) that size
//   'L' kind, n, name (n), bytes...   a loose file in the kind's folder
//   'F' bits                  layout: 1 no "tags", 2 "tags" is a file, 4 no "local", 8 "local" is a file,
//                             16 "artifacts" is a file; a second byte: kind folders left out, one bit a kind
// Archives are written only when a record names them; the layout starts with "tags", "local" and its five
// kind folders.
void writeInstall(ByteView input, const std::filesystem::path& root);

enum class RecordType : std::uint8_t { Table = 'A', ArchiveSize = 'T', Loose = 'L', Layout = 'F' };

void appendRecord(Bytes& input, RecordType type, const Bytes& payload);

} // namespace ae::fuzz
