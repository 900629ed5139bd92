#include "SaveTarget.h"

#include "artifact/SafeFileName.h"
#include "catalogue/LooseFileCache.h"
#include "catalogue/LooseHeader.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/WriteFailure.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace ae {

namespace {

Error notWrittenTo(const std::string& folder, TemplateArgument why) {
    return Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not write to %1: %2"), {folder, std::move(why)});
}

Status ensureFolder(const std::string& path) {
    PathLook look = lookAt(path, Links::Follow);
    if (look.outcome == PathLook::Outcome::Failed) {
        return notWrittenTo(path, look.reason); // a link loop, for one
    }
    if (look.missing()) {
        bool alreadyThere = false;
        if (Status made = makeFolder(path, alreadyThere); !made) {
            return Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not make the folder %1: %2"),
                             {path, made.error()});
        }
        if (!alreadyThere) {
            return {};
        }
        // Something stands there that cannot be followed: a link to nothing, unless a folder came meanwhile.
        look = lookAt(path, Links::Follow);
        if (!look.found()) {
            return notWrittenTo(path, Error::of(AE_TRANSLATE_NOOP(
                                          "ae::Error", "it is a link to something that does not exist")));
        }
    }
    if (look.type != FileType::Folder) {
        return notWrittenTo(path, Error::of(AE_TRANSLATE_NOOP("ae::Error", "it is a file, not a folder")));
    }
    return {};
}

// Whether nothing stands at `path`. Fails when the path cannot be examined at all (too long, a link loop on
// the way), which no other name in the same folder would mend.
Result<bool> isFree(const std::string& path) {
    const PathLook look = lookAt(path, Links::DoNotFollow);
    if (look.outcome == PathLook::Outcome::Failed) {
        return writeFailure(path, look.reason);
    }
    return look.missing();
}

// Whether `path` is a link that leads to nothing that can be found (nothing there, a loop of links).
bool isLinkToNothing(const std::string& path) {
    return lookAt(path, Links::DoNotFollow).type == FileType::Link && !lookAt(path, Links::Follow).found();
}

DiskConflict conflict(DiskConflict::Kind kind, std::string path, LoadedFile found) {
    return DiskConflict::foundInstead(kind, std::move(path), std::move(found));
}

DiskConflict gone(std::string path, Error reason) {
    return DiskConflict::gone(std::move(path), std::move(reason));
}

// The loose file goes back where it was loaded from. A link there (symbolic or hard) is read through, but the
// save puts a new file in place of the link and leaves the file that it names as it is: that file is
// another program's (a mod manager's staged copy, say), which the game reads only through this name.
Result<std::variant<SaveTarget, DiskConflict>> checkLooseFile(const LoadedFile& loaded) {
    if (isLinkToNothing(loaded.path)) {
        return {gone(loaded.path, Error::of(AE_TRANSLATE_NOOP(
                                      "ae::Error", "a link that leads nowhere stands there now")))};
    }
    Result<LooseFileNow> now = readLooseFileNow(loaded.path);
    if (!now) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not write %1"), {now.error()});
    }
    LoadedFile seen = now->file;
    if (std::optional<DiskConflict> found = DiskConflict::between(loaded, loaded.path, std::move(*now))) {
        return {std::move(*found)};
    }
    return {SaveTarget{loaded.path, true, std::move(seen)}};
}

// The search for the loose file that holds a TagId reads the folder as the catalogue does: hidden names are
// skipped, sub-folders and files too short for a TagId hold none, and of several files with one TagId the
// last in name order is the one that it lists.
using SearchAnswer = Result<std::optional<LoadedFile>>;

// What the file at `path` tells the search: it is the file that holds `tagId` now (a LoadedFile), it holds
// another TagId or none (no answer), or it stops the search (an Error).
std::optional<SearchAnswer> readForTagId(const std::string& path, const TagId& tagId) {
    const LooseHeader header = readLooseHeader(path);
    if (!header.wasRead()) {
        if (header.unreadable) {
            return SearchAnswer(unreadableLooseFile(path, header.skipReason));
        }
        return std::nullopt; // too short for a TagId, not a file, or gone: it holds none
    }
    if (!(header.tagId == tagId)) {
        return std::nullopt;
    }
    Result<LooseFileNow> now = readLooseFileNow(path);
    if (!now) {
        return SearchAnswer(Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not save: %1"), {now.error()}));
    }
    if (now->state == LooseFileNow::State::Readable && now->file.tagId == tagId) {
        return SearchAnswer(std::optional<LoadedFile>(std::move(now->file)));
    }
    return std::nullopt;
}

// The search in a catalogue that is what a full read of the folder finds now: the file that shows the
// TagId's entry, unless a file after it in name order could not be read. None when that file no longer
// holds the TagId after all: the folder is then searched.
std::optional<SearchAnswer> lookUp(const TagId& tagId, const std::string& folder, const Tags& catalogue) {
    const std::optional<std::size_t> index = catalogue.firstEntryWithTagId(TagKind::Arti, tagId);
    const TagEntry* shown = index ? &catalogue.entry(TagKind::Arti, *index) : nullptr;
    const std::string holder = shown != nullptr && shown->isLocal() ? shown->path() : std::string();
    const std::string_view holderName =
        std::string_view(holder).substr(std::min(holder.size(), folder.size()));
    const std::vector<CatalogueProblem> unreadable = catalogue.unreadableLooseFiles(TagKind::Arti);
    for (auto file = unreadable.rbegin(); file != unreadable.rend(); ++file) {
        if (holder.empty() || std::string_view(file->path).substr(folder.size()) > holderName) {
            return SearchAnswer(unreadableLooseFile(file->path, file->reasonArgument()));
        }
    }
    if (holder.empty()) {
        return SearchAnswer(std::optional<LoadedFile>());
    }
    return readForTagId(holder, tagId);
}

// The search that looks at every file: the folder listed once, in the file system's order, each file looked
// at once (one lstat). A file whose identity is the one that `known` read it under, with another TagId, is
// passed over; the others may hold the TagId, and are read from the last name back until one does, since
// every file after that one is then known not to.
SearchAnswer searchFolder(const TagId& tagId, const std::string& folder, const Tags* known) {
    const FolderListing listing = listFolder(folder.substr(0, folder.size() - 1), ListingOrder::AsStored);
    if (!listing.problem.empty()) {
        return Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not look through %1: %2"),
                         {folder, listing.problemArgument()});
    }
    struct MayHoldIt {
        const std::string* name;
        std::optional<Error> problem; // it cannot be examined
    };
    std::vector<MayHoldIt> mayHoldIt;
    for (const FolderItem& item : listing.items) {
        if (isHiddenName(item.name)) {
            continue;
        }
        const std::string path = folder + item.name;
        const PathLook look = lookAt(path, Links::DoNotFollow);
        if (look.missing() || look.type == FileType::Folder) {
            continue; // gone since the listing, or a sub-folder, which holds no tag
        }
        if (look.outcome == PathLook::Outcome::Failed) {
            mayHoldIt.push_back(
                {&item.name,
                 Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not save: %1 cannot be examined (%2), so it "
                                                          "cannot be told whether it holds this artifact"),
                           {path, look.reason})});
            continue;
        }
        if (known != nullptr && look.type == FileType::Regular) {
            const std::optional<TagId> knownId =
                known->knownLooseTagId(TagKind::Arti, item.name, look.identity);
            if (knownId && !(*knownId == tagId)) {
                continue; // the file that the catalogue read, unchanged, with another TagId
            }
        }
        mayHoldIt.push_back({&item.name, std::nullopt});
    }
    std::sort(mayHoldIt.begin(), mayHoldIt.end(),
              [](const MayHoldIt& a, const MayHoldIt& b) { return *a.name > *b.name; });
    for (MayHoldIt& file : mayHoldIt) {
        if (file.problem) {
            return std::move(*file.problem);
        }
        if (std::optional<SearchAnswer> found = readForTagId(folder + *file.name, tagId)) {
            return std::move(*found);
        }
    }
    return std::optional<LoadedFile>();
}

} // namespace

Status ensureLocalFolder(const Globals& globals) {
    return ensureFolder(globals.LOCAL());
}

Status ensureArtifactFolder(const Globals& globals) {
    if (Status local = ensureLocalFolder(globals); !local) {
        return local;
    }
    std::string artifacts = globals.kindFolderPath(TagKind::Arti);
    artifacts.pop_back(); // the trailing "/"
    return ensureFolder(artifacts);
}

Result<std::string> freeArtifactFileName(const std::string& nameText, const TagId& tagId,
                                         const Globals& globals) {
    const std::string folder = globals.kindFolderPath(TagKind::Arti);
    const std::string name = safeFileName(nameText, tagId);
    const std::string withTagId = name + " (" + safeTagIdText(tagId) + ")";
    for (int number = 0; number < 10000; ++number) {
        const std::string candidate = folder + (number == 0   ? name
                                                : number == 1 ? withTagId
                                                              : withTagId + " " + std::to_string(number));
        const Result<bool> free = isFree(candidate);
        if (!free) {
            return free.error();
        }
        if (*free) {
            return candidate;
        }
    }
    return Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not find a free file name for %1 in %2"),
                     {name, folder});
}

Result<std::variant<SaveTarget, DiskConflict>> locateSaveTarget(const LoadedFile& loaded, bool asNewFile,
                                                                const std::string& nameText,
                                                                const Globals& globals,
                                                                const KnownLooseFiles& known) {
    // Whether a loose file with the artifact's TagId stands in the folder now, under any name: it has taken
    // the artifact's place (a file renamed, copied in, or saved by another program), and a save must not
    // make a second file with that TagId, of which the catalogue would use only one.
    const auto holderOfTagId = [&]() -> Result<std::optional<DiskConflict>> {
        Result<std::optional<LoadedFile>> holder = findLooseArtifactFile(loaded.tagId, globals, known);
        if (!holder) {
            return holder.error();
        }
        if (!*holder) {
            return std::optional<DiskConflict>();
        }
        std::string path = (*holder)->path;
        return std::optional<DiskConflict>(
            conflict(DiskConflict::Kind::Changed, std::move(path), std::move(**holder)));
    };
    if (!asNewFile && loaded.isLooseFile()) {
        Result<std::variant<SaveTarget, DiskConflict>> checked = checkLooseFile(loaded);
        if (!checked || std::holds_alternative<SaveTarget>(*checked) ||
            std::get<DiskConflict>(*checked).kind == DiskConflict::Kind::Changed) {
            return checked;
        }
        // The file went, or holds another artifact now: it may have been renamed.
        Result<std::optional<DiskConflict>> renamed = holderOfTagId();
        if (!renamed) {
            return renamed.error();
        }
        if (*renamed) {
            return {std::move(**renamed)};
        }
        return checked;
    }
    Result<std::optional<DiskConflict>> holder = holderOfTagId();
    if (!holder) {
        return holder.error();
    }
    if (*holder) {
        return {std::move(**holder)};
    }
    Result<std::string> free = freeArtifactFileName(nameText, loaded.tagId, globals);
    if (!free) {
        return free.error();
    }
    return {SaveTarget{std::move(*free), false, {}}};
}

Result<std::optional<LoadedFile>> findLooseArtifactFile(const TagId& tagId, const Globals& globals,
                                                        const KnownLooseFiles& known) {
    const std::string folder = globals.kindFolderPath(TagKind::Arti);
    if (known.catalogue != nullptr && known.upToDate) {
        if (std::optional<SearchAnswer> found = lookUp(tagId, folder, *known.catalogue)) {
            return std::move(*found);
        }
    }
    return searchFolder(tagId, folder, known.catalogue);
}

Error unreadableLooseFile(const std::string& path, TemplateArgument reason) {
    return Error::of(
        AE_TRANSLATE_NOOP("ae::Error",
                          "Could not save: %1 %2, so it cannot be told whether it holds this artifact; make "
                          "it readable, or move it out of the folder, and save again"),
        {path, std::move(reason)});
}

std::string archiveAt(const std::string& path, const Globals& globals) {
    const PathLook target = lookAt(path, Links::DoNotFollow);
    if (!target.found()) {
        return {};
    }
    for (const ArchiveRow& row : kArchives) {
        const std::string& archivePath = globals.archivePath(row.archive);
        const PathLook archive = lookAt(archivePath, Links::Follow);
        if (archive.found() && target.identity.sameFileAs(archive.identity)) {
            return archivePath;
        }
    }
    return {};
}

Status refuseArchive(const std::string& path, const Globals& globals) {
    if (const std::string archive = archiveAt(path, globals); !archive.empty()) {
        return writeFailure(
            path, Error::of(AE_TRANSLATE_NOOP("ae::Error", "it is the archive %1, which is never written"),
                            {archive}));
    }
    return {};
}

} // namespace ae
