#pragma once

#include "catalogue/TagHeaderLayout.h"
#include "catalogue/TagId.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

// A loose artifact file is read as far as the 232 bytes that the tables of artifacts hold of it, in the same
// read that takes its header: reading 232 bytes costs the same system calls as reading 44.
inline constexpr std::size_t kLooseArtifactStartBytes = 232;

// The first bytes of a loose artifact file and the file as it stood when they were read, kept by the
// catalogue and shared, never copied, with the tables of artifacts read from it. The catalogue decodes none
// of them past the header.
struct LooseFileStart {
    FileIdentity identity;
    std::array<std::uint8_t, kLooseArtifactStartBytes> bytes{};
};

// What the catalogue takes from a loose tag file: the name and the TagId of its header, or why the file
// could not be used.
struct LooseHeader {
    std::array<std::uint8_t, 32> name{};
    TagId tagId;
    Error skipReason;                       // no message when the header was read
    std::optional<std::size_t> shortLength; // of a file skipped as too short for a header: its length
    // Of a skipped file: it is a file, but it could not be opened or read (no permission, held without
    // sharing, an I/O error), so nobody can say which TagId it holds. Otherwise it holds none: too short
    // for one, not a file at all, or gone.
    bool unreadable = false;
    // The file as it stood when it was opened (links followed); all 0 when it could not be opened.
    FileIdentity identity;
    // How many names the file had then (ReadOnlyFile::linkCount); 0 when it could not be opened.
    std::uint64_t linkCount = 0;
    // Of a file read with its start kept (readLooseHeader's `keepStart`) that is long enough: its first
    // kLooseArtifactStartBytes bytes; otherwise null.
    std::shared_ptr<const LooseFileStart> start;

    bool wasRead() const { return skipReason.message.empty(); }
};

// Opens the file at `path` (a regular file only) and reads its first 44 bytes; with `keepStart`, its first
// kLooseArtifactStartBytes in that one read, and keeps them when the file has that many.
LooseHeader readLooseHeader(const std::string& path, bool keepStart = false);

// Reads the headers of `count` files of `folder` (ending in "/"), file `i` named name(i), each as
// readLooseHeader reads it, and hands each to take(i, header). A folder of many files is read by a few
// threads at once, each reading a run of the files: a read is mostly waiting on the system, and the waits of
// several threads overlap. So `name` and `take` are called from those threads, each `i` by one of them once.
void readLooseHeaders(const std::string& folder, std::size_t count,
                      const std::function<std::string_view(std::size_t)>& name,
                      const std::function<void(std::size_t, LooseHeader&&)>& take, bool keepStart);

// The headers of the files `names` in `folder`, in their order, read so; a name for which `skip` holds is
// not read and gets an empty header.
std::vector<LooseHeader> readLooseHeaders(const std::string& folder, const std::vector<FolderItem>& names,
                                          bool (*skip)(std::string_view name), bool keepStart);

} // namespace ae
