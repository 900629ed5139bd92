#pragma once

#include "catalogue/TagHeaderLayout.h"
#include "catalogue/TagId.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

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

    bool wasRead() const { return skipReason.message.empty(); }
};

// Opens the file at `path` (a regular file only) and reads its first 44 bytes.
LooseHeader readLooseHeader(const std::string& path);

// The headers of the files `names` in `folder` (ending in "/"), in their order, each as readLooseHeader reads
// it; a name for which `skip` holds is not read and gets an empty header. A folder of many files is read by
// a few threads at once, each reading a run of the names: a read is mostly waiting on the system, and the
// waits of several threads overlap.
std::vector<LooseHeader> readLooseHeaders(const std::string& folder, const std::vector<FolderItem>& names,
                                          bool (*skip)(std::string_view name));

} // namespace ae
