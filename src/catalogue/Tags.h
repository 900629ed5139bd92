#pragma once

#include "catalogue/ReadOnlyFile.h"
#include "catalogue/TagEntry.h"
#include "catalogue/TagIdIndex.h"
#include "codec/Bytes.h"
#include "install/Globals.h"
#include "install/TagKind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ae {

// Something the catalogue met and could not use: a file skipped, an archive cut short, a folder that is a
// file.
struct CatalogueProblem {
    std::string path;
    std::string reason;

    std::string describe() const { return path + ": " + reason; }
};

// A loose file that was read but that a later loose file of the same kind and TagId replaced, so that no
// entry shows it.
struct ShadowedLooseFile {
    TagKind kind;
    std::size_t index; // the entry that shows the later file
    std::string path;
};

// The catalogue of the tags that the editor can name: for each kind, every tag's name, TagId and where its
// data lies. ReadTagHeaders fills it from the archives' header tables, then lays the loose files of "local"
// over them: a loose file takes the place of the entry with the same TagId, or adds an entry at the end.
class Tags {
public:
    // An empty catalogue for the install that `globals` describes; every count is 0 until ReadTagHeaders.
    explicit Tags(Globals globals);

    // Rebuilds every entry from the disk, as it is now.
    void ReadTagHeaders();

    // Entry counts.
    std::int32_t artiHeaderLength() const { return headerLength(TagKind::Arti); }
    std::int32_t collHeaderLength() const { return headerLength(TagKind::Coll); }
    std::int32_t monsHeaderLength() const { return headerLength(TagKind::Mons); }
    std::int32_t projHeaderLength() const { return headerLength(TagKind::Proj); }
    std::int32_t stliHeaderLength() const { return headerLength(TagKind::Stli); }
    std::int32_t headerLength(TagKind kind) const;

    // A copy of entry `index`, which must be below the kind's count.
    TagEntry artiDataAtIndex(std::int32_t index) const { return dataAtIndex(TagKind::Arti, index); }
    TagEntry collDataAtIndex(std::int32_t index) const { return dataAtIndex(TagKind::Coll, index); }
    TagEntry monsDataAtIndex(std::int32_t index) const { return dataAtIndex(TagKind::Mons, index); }
    TagEntry projDataAtIndex(std::int32_t index) const { return dataAtIndex(TagKind::Proj, index); }
    TagEntry stliDataAtIndex(std::int32_t index) const { return dataAtIndex(TagKind::Stli, index); }
    TagEntry dataAtIndex(TagKind kind, std::int32_t index) const;

    // 1 + the index of the first entry whose TagId text (NoTagCheck) equals `text`, or 0 when none does: the
    // item to select in a list that has "No Tag" in front of the kind's entries.
    std::int32_t artiStringForTag(std::string_view text) const { return stringForTag(TagKind::Arti, text); }
    std::int32_t collStringForTag(std::string_view text) const { return stringForTag(TagKind::Coll, text); }
    std::int32_t monsStringForTag(std::string_view text) const { return stringForTag(TagKind::Mons, text); }
    std::int32_t projStringForTag(std::string_view text) const { return stringForTag(TagKind::Proj, text); }
    std::int32_t stliStringForTag(std::string_view text) const { return stringForTag(TagKind::Stli, text); }
    std::int32_t stringForTag(TagKind kind, std::string_view text) const;

    // The first entry of a kind whose TagId has exactly these bytes: the one a loose file with this TagId
    // takes the place of.
    std::optional<std::size_t> firstEntryWithTagId(TagKind kind, const TagId& id) const;

    // "No Tag" when the first four bytes are all 0xFF or all 0x00; otherwise every byte of the run as one
    // character, nothing trimmed (a 32-byte name gives 32 characters, NULs included). Needs no catalogue.
    static std::string NoTagCheck(ByteView bytes);

    // The entries of a kind, in catalogue order, without copying.
    const std::vector<TagEntry>& entries(TagKind kind) const { return kinds_[kindIndex(kind)].entries; }
    const TagEntry& entry(TagKind kind, std::size_t index) const { return entries(kind)[index]; }

    // What the last ReadTagHeaders skipped or found damaged, in the order met.
    const std::vector<CatalogueProblem>& problems() const { return problems_; }
    // Loose files that later loose files of the same kind and TagId replaced, in the order read.
    const std::vector<ShadowedLooseFile>& shadowedLooseFiles() const { return shadowedLooseFiles_; }
    // The archive entry that a loose file replaced at `index`, if one did.
    const TagEntry* replacedArchiveEntry(TagKind kind, std::size_t index) const;

    const Globals& globals() const { return globals_; }

private:
    struct KindEntries {
        std::vector<TagEntry> entries;
        TagIdIndex firstIndexOf;           // TagId -> its first entry
        std::int32_t firstNoTagIndex = -1; // first entry whose TagId is no tag
        std::unordered_map<std::uint32_t, TagEntry>
            replacedArchiveEntries; // index -> the archive entry it held
    };

    void clear();
    void readHeaderTable(TagKind kind, const Result<ReadOnlyFile>& archive);
    void overlayKindFolder(TagKind kind);
    void append(KindEntries& kindEntries, TagEntry entry);
    void noteProblem(std::string path, std::string reason);
    void noteSkippedFile(std::string path, const std::string& reason);

    Globals globals_;
    std::array<KindEntries, kAllTagKinds.size()> kinds_;
    std::vector<CatalogueProblem> problems_;
    std::vector<ShadowedLooseFile> shadowedLooseFiles_;
};

} // namespace ae
