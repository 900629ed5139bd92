#include "SaveTarget.h"

#include "artifact/SafeFileName.h"
#include "catalogue/LooseFileCache.h"
#include "catalogue/LooseHeader.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace ae {

namespace {

Status ensureFolder(const std::string& path) {
    PathLook look = lookAt(path, Links::Follow);
    if (look.outcome == PathLook::Outcome::Failed) {
        return Error{"Could not write to " + path + ": " + look.reason}; // a link loop, for one
    }
    if (look.missing()) {
        bool alreadyThere = false;
        if (Status made = makeFolder(path, alreadyThere); !made) {
            return Error{"Could not make the folder " + path + ": " + made.error().message};
        }
        if (!alreadyThere) {
            return {};
        }
        // Something stands there that cannot be followed: a link to nothing, unless a folder came meanwhile.
        look = lookAt(path, Links::Follow);
        if (!look.found()) {
            return Error{"Could not write to " + path + ": it is a link to something that does not exist"};
        }
    }
    if (look.type != FileType::Folder) {
        return Error{"Could not write to " + path + ": it is a file, not a folder"};
    }
    return {};
}

// Whether nothing stands at `path`. Fails when the path cannot be examined at all (too long, a link loop on
// the way), which no other name in the same folder would mend.
Result<bool> isFree(const std::string& path) {
    const PathLook look = lookAt(path, Links::DoNotFollow);
    if (look.outcome == PathLook::Outcome::Failed) {
        return Error{"Could not write " + path + ": " + look.reason};
    }
    return look.missing();
}

// The file that a link at `path` names, or `path` itself when it is no link; none when the link leads
// nowhere.
std::optional<std::string> followLink(const std::string& path) {
    std::error_code error;
    if (!fs::is_symlink(utf8Path(path), error)) {
        return path;
    }
    const fs::path resolved = fs::canonical(utf8Path(path), error);
    if (error) {
        return std::nullopt;
    }
    return utf8Text(resolved);
}

DiskConflict conflict(DiskConflict::Kind kind, std::string path, LoadedFile found) {
    return DiskConflict::foundInstead(kind, std::move(path), std::move(found));
}

DiskConflict gone(std::string path, std::string reason) {
    return DiskConflict::gone(std::move(path), std::move(reason));
}

Result<std::variant<SaveTarget, DiskConflict>> checkLooseFile(const LoadedFile& loaded) {
    const std::optional<std::string> target = followLink(loaded.path);
    if (!target) {
        return {gone(loaded.path, "a link that leads nowhere stands there now")};
    }
    Result<LooseFileNow> now = readLooseFileNow(*target);
    if (!now) {
        return Error{"Could not write " + now.error().message};
    }
    // A file found is named as the catalogue names it, not by the link's target.
    if (std::optional<DiskConflict> found = DiskConflict::between(loaded, loaded.path, std::move(*now))) {
        return {std::move(*found)};
    }
    return {SaveTarget{*target, true}};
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
    return Error{"Could not find a free file name for " + name + " in " + folder};
}

Result<std::variant<SaveTarget, DiskConflict>> locateSaveTarget(const LoadedFile& loaded, bool asNewFile,
                                                                const std::string& nameText,
                                                                const Globals& globals, const Tags* known) {
    if (!asNewFile) {
        if (loaded.isLooseFile()) {
            return checkLooseFile(loaded);
        }
        Result<std::optional<LoadedFile>> overriding = findLooseArtifactFile(loaded.tagId, globals, known);
        if (!overriding) {
            return overriding.error();
        }
        if (*overriding) {
            std::string path = (*overriding)->path;
            return {conflict(DiskConflict::Kind::Changed, std::move(path), std::move(**overriding))};
        }
    }
    Result<std::string> free = freeArtifactFileName(nameText, loaded.tagId, globals);
    if (!free) {
        return free.error();
    }
    return {SaveTarget{std::move(*free), false}};
}

Result<std::optional<LoadedFile>> findLooseArtifactFile(const TagId& tagId, const Globals& globals,
                                                        const Tags* known) {
    std::string folder = globals.kindFolderPath(TagKind::Arti);
    const FolderListing listing = listFolder(folder.substr(0, folder.size() - 1));
    if (!listing.problem.empty()) {
        return Error{"Could not look through " + folder + ": " + listing.problem};
    }
    // As the catalogue reads the folder: hidden names are skipped, and of several files with one TagId the
    // last in the listing is the one that it lists.
    for (auto item = listing.items.rbegin(); item != listing.items.rend(); ++item) {
        if (isHiddenName(item->name)) {
            continue;
        }
        const std::string path = folder + item->name;
        const std::optional<TagId> knownId =
            known != nullptr ? known->knownLooseTagId(TagKind::Arti, item->name, item->inode) : std::nullopt;
        if (knownId && !(*knownId == tagId)) {
            continue; // the same file that the catalogue read, with another TagId
        }
        if (!knownId) {
            const LooseHeader header = readLooseHeader(path);
            if (!header.wasRead() || !(header.tagId == tagId)) {
                continue; // another TagId, or a file that the catalogue skips too
            }
        }
        Result<LooseFileNow> now = readLooseFileNow(path);
        if (!now) {
            if (knownId) {
                continue; // it cannot be read now: the catalogue skips it too
            }
            return Error{"Could not write " + now.error().message};
        }
        if (now->state == LooseFileNow::State::Readable && now->file.tagId == tagId) {
            return std::optional<LoadedFile>(std::move(now->file));
        }
    }
    return std::optional<LoadedFile>();
}

std::string archiveAt(const std::string& path, const Globals& globals) {
    const PathLook target = lookAt(path, Links::DoNotFollow);
    if (!target.found()) {
        return {};
    }
    for (const std::string* archivePath : {&globals.SMALL_INSTALL_PATH(), &globals.LARGE_INSTALL_PATH(),
                                           &globals.INTERNATIONAL_SMALL_INSTALL_PATH()}) {
        const PathLook archive = lookAt(*archivePath, Links::Follow);
        if (archive.found() && target.identity.sameFileAs(archive.identity)) {
            return *archivePath;
        }
    }
    return {};
}

Status refuseArchive(const std::string& path, const Globals& globals) {
    if (const std::string archive = archiveAt(path, globals); !archive.empty()) {
        return Error{"Could not write " + path + ": it is the archive " + archive +
                     ", which is never written"};
    }
    return {};
}

} // namespace ae
