/*
 * Keeps copies of unsaved edits as JSON files in one folder: writes them through the atomic
 * writer, removes them, and lists those of one install. Writing creates the folder when it is
 * missing. Listing reads each candidate file in full, and one that cannot be used is reported in
 * `skipped` without stopping the rest.
 */
#include "RecoveryFolder.h"

#include "artifact/LeftoverTemporaries.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/ReadOnlyFile.h"
#include "platform/SafeFileWriter.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace ae {

namespace {

// A copy holds a few fields and a few hundred bytes; anything far larger is no copy of ours.
constexpr std::uint64_t kLargestCopy = 1U << 20;

// The folder at `path` and every missing folder above it.
Status makeFolders(const std::string& path) {
    std::filesystem::path made;
    // Grows the path one part at a time, so parents are made before their children: "/a/b" is
    // tried as "/a", then "/a/b". The root cannot be made and is passed over, as is the empty part
    // that a trailing slash leaves.
    for (const std::filesystem::path& part : utf8Path(path)) {
        made /= part;
        const std::string folder = utf8Text(made);
        if (part.empty() || made == made.root_path() || made == made.root_name()) {
            continue;
        }
        bool alreadyThere = false;
        if (Status status = makeFolder(folder, alreadyThere); !status) {
            return Error::about(folder, status.error());
        }
        if (alreadyThere) {
            // Something at this path may be a file, which would only fail later and less clearly.
            // Links are followed, so a link to a folder will do.
            const PathLook look = lookAt(folder, Links::Follow);
            if (!look.found() || look.type != FileType::Folder) {
                return Error::about(folder, Error{"not a folder", {}});
            }
        }
    }
    return {};
}

bool looksLikeCopy(const std::string& name) {
    return !name.starts_with('.') && name.ends_with(".json");
}

} // namespace

Status RecoveryFolder::write(const std::string& fileName, const RecoveryCopy& copy) const {
    if (Status made = makeFolders(path_); !made) {
        return made;
    }
    const std::string text = copy.toJson();
    const std::string path = pathOf(fileName);
    if (Status written = writeFileAtomically(
            path, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        !written) {
        return written; // the safe writer's Error names the file
    }
    return {};
}

Status RecoveryFolder::remove(const std::string& fileName) const {
    const std::string path = pathOf(fileName);
    // A copy that is already gone counts as removed, so removing twice is no error. Links are not
    // followed, so a link whose target is gone is still found and removed.
    if (lookAt(path, Links::DoNotFollow).missing()) {
        return {};
    }
    if (Status removed = removeFile(path); !removed) {
        return Error::about(path, removed.error());
    }
    return {};
}

RecoveryFolder::Listing RecoveryFolder::copiesOf(const std::string& installRoot) const {
    Listing listing;
    const FolderListing folder = listFolder(path_);
    // A folder that cannot be listed gives no copies and one line in `skipped`.
    if (!folder.problem.empty()) {
        listing.skipped.push_back(path_ + ": " + folder.problem);
        return listing;
    }
    (void)removeLeftoverTemporaries(path_, std::chrono::minutes(1));
    for (const FolderItem& item : folder.items) {
        if (!looksLikeCopy(item.name)) {
            continue;
        }
        const std::string path = pathOf(item.name);
        Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
        if (!file) {
            listing.skipped.push_back(path + ": " + file.error().message);
            continue;
        }
        // Checked before the read, so a huge file is never pulled into memory. The limit is
        // 1048576 bytes, and a file of exactly that size still passes.
        if (file->size() > kLargestCopy) {
            listing.skipped.push_back(path + ": too large for a copy of unsaved edits");
            continue;
        }
        const Result<Bytes> bytes = file->readAt(0, static_cast<std::size_t>(file->size()));
        if (!bytes) {
            listing.skipped.push_back(path + ": " + bytes.error().message);
            continue;
        }
        Result<RecoveryCopy> copy = RecoveryCopy::fromJson(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        if (!copy) {
            listing.skipped.push_back(path + ": " + copy.error().message);
            continue;
        }
        // The text is compared as it stands, so `installRoot` must be an installKey() result.
        // Copies of other installs are left out without a line in `skipped`, as nothing is wrong
        // with them.
        if (copy->installRoot == installRoot) {
            listing.copies.push_back({item.name, std::move(*copy)});
        }
    }
    // Oldest first, so the newest copy is last. Times are whole seconds; copies of the same second
    // keep the folder's listing order.
    std::stable_sort(listing.copies.begin(), listing.copies.end(),
                     [](const Stored& a, const Stored& b) { return a.copy.savedAt < b.copy.savedAt; });
    return listing;
}

} // namespace ae
