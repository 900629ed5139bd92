#pragma once

#include "catalogue/CatalogueChange.h"
#include "catalogue/KindCatalogue.h"
#include "catalogue/ProblemList.h"
#include "catalogue/TagEntry.h"
#include "codec/Bytes.h"
#include "install/Globals.h"
#include "install/TagKind.h"
#include "platform/ReadOnlyFile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ae {

// Where an entry of the catalogue comes from: an archive's header table, a loose file in the place of an
// archive entry, or a loose file that adds an entry. Named "archive", "override" and "added" everywhere: in
// the list window, in artifact-tool's output and JSON, and in what a user types.
enum class EntrySource { Archive, Override, Added };
inline constexpr std::array<EntrySource, 3> kAllEntrySources = {EntrySource::Archive, EntrySource::Override,
                                                                EntrySource::Added};
std::string_view sourceName(EntrySource source);
// The source of a name, in any case (sameNameInAnyCase).
std::optional<EntrySource> sourceNamed(std::string_view name);
// The kind whose argument (in the kinds table: "string-list") is `argument`, in any case.
std::optional<TagKind> kindNamed(std::string_view argument);

// A loose file by its kind and its name in the kind's folder.
struct LooseFileName {
    TagKind kind;
    std::string name;

    friend bool operator==(const LooseFileName&, const LooseFileName&) = default;
};

// The catalogue of the tags that the editor can name: for each kind, every tag's name, TagId and where its
// data lies. ReadTagHeaders fills it from the archives' header tables, then lays the loose files of "local"
// over them: a loose file takes the place of the entry with the same TagId, or adds an entry at the end.
//
// It can also follow the disk file by file: what it read of each loose file is kept, so that an update reads
// again only the files that changed, and leaves the catalogue as a full read of the disk would make it.
class Tags {
public:
    // An empty catalogue for the install that `globals` describes; every count is 0 until ReadTagHeaders.
    explicit Tags(Globals globals);

    // Rebuilds every entry from the disk, as it is now.
    void ReadTagHeaders();

    // Updates after a change on the disk. Each leaves the catalogue as a full read of the disk would make it,
    // and logs only problems that are new, never again one that was logged already. Each reads everything
    // again when the last read did not lay that kind folder over the archive entries (the kind folders nest;
    // the folder was missing or no folder), when a folder that it nests in went, or when it can no longer be
    // listed.
    //
    // Reads one file of a kind folder again, by its name in that folder: it may be new, rewritten, replaced
    // by a rename, removed, or no longer a regular file. A file that keeps its TagId, a new file that takes
    // the place of an archive entry that no loose file has taken, and a file removed that gives such a place
    // back take time independent of the number of loose files; a new file with a new TagId, or the removal
    // of one that no other file shares, inserts or removes one entry (KindCatalogue::applyInPlace).
    CatalogueChange updateLooseFile(TagKind kind, const std::string& fileName);
    // Lists a kind folder again and reads only the names that are new or whose file was replaced (another
    // inode, as the listing gives it); drops the names that went. A file rewritten in place keeps its inode:
    // updateLooseFile is the one to read it.
    CatalogueChange updateKindFolder(TagKind kind);
    // ReadTagHeaders, reported as a change of everything.
    CatalogueChange rereadAll();
    // Catches up with what other programs' saves changed since the last full read, for a program that does
    // not watch the install (artifact-tool, once it holds the install's lock): every kind folder listed
    // again (updateKindFolder), when the archives are the files that the last full read read and it laid
    // every kind folder over; otherwise everything is read again. A save replaces its file by a rename and
    // so gives it another inode; a file rewritten in place keeps its inode and is not read again, which the
    // checks of a save make up for by looking at each file's identity.
    CatalogueChange updateLooseFolders();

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

    // The TagId that the catalogue read from the file `name` of the kind's folder, as long as the file there
    // still has the identity it had when it was read (`now`, as a look at it gives it now: the same file,
    // size and times, so it was neither replaced nor rewritten since); none when the catalogue cannot say.
    std::optional<TagId> knownLooseTagId(TagKind kind, std::string_view name, const FileIdentity& now) const;

    // Whether a kind folder holds a loose file that can change with no report from a watch of the folder: a
    // symbolic link, or a file with other names as well (KindCatalogue::linkedFiles).
    bool hasLinkedLooseFiles() const;
    // Those of them that no longer stand as they were read: what the name leads to is another file now, or
    // was written, had its link count or permissions changed, since (its identity differs). One look (a stat)
    // at each of them, and none at any other file; updateLooseFile reads each again.
    std::vector<LooseFileName> changedLinkedLooseFiles() const;

    // Our saves' temporary files in a kind folder (isSaveTemporaryName), by path in name order: those that
    // the catalogue's last listing of the folder found, and those that it was told of since. Some may have
    // gone meanwhile. A save looks at these, and no other file, for what killed saves left behind.
    std::vector<std::string> saveTemporaries(TagKind kind) const;
    // A name in a kind folder that a watch of the folder reported: made, moved in or written (`standing`), or
    // removed or moved away. Notes only a save's temporary file, which no entry shows.
    void noteSaveTemporary(TagKind kind, std::string_view name, bool standing);

    // The loose files of a kind folder that the last read could not open or read (no permission, say), with
    // why, in name order: nobody can tell which TagIds they hold.
    std::vector<CatalogueProblem> unreadableLooseFiles(TagKind kind) const;

    // The first entry of a kind whose TagId has exactly these bytes: the one a loose file with this TagId
    // takes the place of.
    std::optional<std::size_t> firstEntryWithTagId(TagKind kind, const TagId& id) const;

    // "No Tag" when the first four bytes are all 0xFF or all 0x00; otherwise every byte of the run as one
    // character, nothing trimmed (a 32-byte name gives 32 characters, NULs included). Needs no catalogue.
    static std::string NoTagCheck(ByteView bytes);

    // The entries of a kind, in catalogue order, without copying.
    const std::vector<TagEntry>& entries(TagKind kind) const { return kinds_[kindIndex(kind)].entries(); }
    const TagEntry& entry(TagKind kind, std::size_t index) const { return entries(kind)[index]; }
    // How many of a kind's entries are the archive's (shown from it or from a loose file in its place): they
    // come first and keep their indexes; the entries that loose files add follow.
    std::size_t archiveEntryCount(TagKind kind) const { return kinds_[kindIndex(kind)].archiveCount(); }

    // What the catalogue skipped or found damaged, in the order a full read meets it.
    const std::vector<CatalogueProblem>& problems() const { return problems_.all(); }
    // Loose files that later loose files of the same kind and TagId replaced, in the order read.
    const std::vector<ShadowedLooseFile>& shadowedLooseFiles() const { return shadowedLooseFiles_; }
    // The archive entry that a loose file replaced at `index`, if one did.
    const TagEntry* replacedArchiveEntry(TagKind kind, std::size_t index) const;
    // Where entry `index` comes from.
    EntrySource sourceOf(TagKind kind, std::size_t index) const;
    // The file as it stood when the catalogue last read the loose file that entry `index` shows; null for an
    // archive entry.
    const FileIdentity* shownFileIdentity(TagKind kind, std::size_t index) const;
    // The first bytes of the loose artifact file that entry `index` shows, as the catalogue read them with
    // its header (under shownFileIdentity); null for an archive entry, another kind, or a file too short.
    std::shared_ptr<const LooseFileStart> shownFileStart(TagKind kind, std::size_t index) const;

    const Globals& globals() const { return globals_; }

private:
    // A loose file as it is on the disk now.
    struct FileOnDisk {
        bool gone = false;
        std::uint64_t inode = 0;
        bool link = false;
        LooseHeader header;
    };
    // What one file's change did.
    struct FileChange {
        KindCatalogue::InPlace laidOver;
        bool problemChanged = false;
    };

    void clear();
    // A full read; problems whose text is in `loggedBefore` (when given) are not logged again.
    void readEverything(const std::unordered_set<std::string>* loggedBefore);
    // An update's fall back: a full read that logs only the problems that are new.
    CatalogueChange readEverythingAgain();
    // Reads the header tables that `archive` holds from its file, opened once for all of them.
    void readHeaderTables(Archive archive, const Result<ReadOnlyFile>& file);
    void readHeaderTable(TagKind kind, const Result<ReadOnlyFile>& archive);
    void overlayLocalFolder();
    void overlayKindFolder(TagKind kind);
    // Whether an update of the kind may keep what the last read laid over: the read listed the kind folder
    // and the folders it nests in are still there. An update that lists the folder learns from the listing
    // whether it can still be listed; one that reads a single file asks canUpdateOneFile.
    bool canUpdate(TagKind kind) const;
    bool canUpdateOneFile(TagKind kind) const;
    // The inode and the header of the file at `path` as they are now, or that nothing is there.
    FileOnDisk examine(TagKind kind, const std::string& path) const;
    // Whether the kind's loose files are read with their start kept: an artifact's, for the tables of
    // artifacts, which would otherwise open every file again.
    static bool keepsStart(TagKind kind) { return kind == TagKind::Arti; }
    // Lays over the change of file `id` from `before` (null: it was not there) and logs a problem that is
    // new.
    FileChange applyFileChange(TagKind kind, LooseFileCache::Id id, const LooseHeader* before, bool gone,
                               bool rebuildPending);
    // Notes in `change` what was laid over in place; returns whether the kind's overlay needs a rebuild
    // instead.
    static bool noteLaidOver(TagKind kind, KindCatalogue::InPlace laidOver, CatalogueChange& change);
    // Notes in `change` that the file `id`, read again, is shown by its entry (unless it is shadowed or
    // skipped).
    void noteRereadIfShown(TagKind kind, LooseFileCache::Id id, CatalogueChange& change) const;
    // The shadowed files of the kind keep naming the entries that show them after an entry was inserted or
    // removed.
    void moveShadowedWith(TagKind kind, KindCatalogue::InPlace laidOver);
    // Lays the kind's loose files over its archive entries again, from what was read of them.
    void rebuildOverlay(TagKind kind, CatalogueChange& change);
    // Notes a problem that the read met.
    void noteProblem(std::optional<TagKind> kind, CatalogueProblem problem);

    Globals globals_;
    std::array<KindCatalogue, kAllTagKinds.size()> kinds_;
    // Whether the last full read laid the kind folder over the archive entries.
    std::array<bool, kAllTagKinds.size()> overlaid_{};
    // By archive (kArchives): the file that the last full read opened, none when it opened none.
    std::array<std::optional<FileIdentity>, kArchives.size()> archivesRead_{};
    ProblemList problems_;
    std::vector<ShadowedLooseFile> shadowedLooseFiles_; // by kind, each kind's in the order laid over
    // During a full read that logs only the problems that are new: the texts of those logged before.
    const std::unordered_set<std::string>* loggedBefore_ = nullptr;
};

} // namespace ae
