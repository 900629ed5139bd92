#include "ArtifactSave.h"

#include "artifact/LeftoverTemporaries.h"
#include "artifact/SaveTarget.h"
#include "catalogue/Tags.h"
#include "codec/Text.h"
#include "install/Log.h"
#include "platform/FileSystem.h"
#include "platform/SafeFileWriter.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

namespace ae {

namespace {

constexpr std::chrono::seconds kLeftoverAge{60};

// Under the install's lock no other save of ours runs in the folder, so a temporary file of ours that has sat
// there for a minute is one that a killed save left behind. The save looks only at those that `catalogue`
// knows of: its listing of the folder, and what the editor's watch reported since (a killed save's file
// appears while the editor is open). Listing the folder at a save would cost a time that grows with the
// folder; this costs one look at each such file, and nothing when there are none. A file that this process
// removed, or found gone, is not looked at again: a catalogue that no watch keeps (artifact-tool's, whose
// import saves many times) still names it.
void removeLeftovers(const Tags* catalogue) {
    if (catalogue == nullptr) {
        return;
    }
    static std::mutex settling;
    static std::set<std::string, std::less<>> settled;
    std::vector<std::string> toLookAt = catalogue->saveTemporaries(TagKind::Arti);
    const std::lock_guard<std::mutex> hold(settling);
    std::erase_if(toLookAt, [](const std::string& path) { return settled.contains(path); });
    if (toLookAt.empty()) {
        return;
    }
    (void)removeLeftoverTemporaries(toLookAt, kLeftoverAge);
    for (std::string& path : toLookAt) {
        if (lookAt(path, Links::DoNotFollow).missing()) {
            settled.insert(std::move(path));
        }
    }
}

// What the loose file `seen.path` holds now, against `seen`, the file as a check just found it: none while
// it is the same file with the same times, size and first bytes. What changed is described against
// `loaded`, the file as the artifact was loaded, as the check described it.
std::optional<DiskConflict> changedSince(const LoadedFile& seen, const LoadedFile& loaded) {
    Result<LooseFileNow> now = readLooseFileNow(seen.path);
    if (!now) {
        return DiskConflict::gone(loaded.path, now.error());
    }
    if (now->state == LooseFileNow::State::Readable && now->file.identity == seen.identity &&
        now->file.bytes == seen.bytes) {
        return std::nullopt;
    }
    LoadedFile found = now->file;
    found.path = loaded.path;
    if (std::optional<DiskConflict> conflict = DiskConflict::between(loaded, loaded.path, std::move(*now))) {
        return conflict;
    }
    // The same bytes, but rewritten (or a tail changed): still not the file that the check saw.
    return DiskConflict::foundInstead(DiskConflict::Kind::Changed, loaded.path, std::move(found));
}

} // namespace

Result<SaveOutcome> saveChecked(const ArtifactForm& form, const SaveExpectation& expected,
                                const Globals& globals, const InstallLock& lock, const Tags* upToDate) {
    Result<Bytes> contents = form.assembleFile();
    if (!contents) {
        return contents.error();
    }
    return saveContentsChecked(form.loaded(), *contents, expected, globals, lock, upToDate);
}

Result<SaveOutcome> saveContentsChecked(const LoadedArtifact& loaded, ByteView contents,
                                        const SaveExpectation& expected, const Globals& globals,
                                        const InstallLock& /*lock*/, const Tags* upToDate) {
    if (const std::optional<std::int32_t> earlier = loaded.earlierRowWithTagId()) {
        const auto shown = [&loaded](std::int32_t row) {
            const TagEntry& entry = loaded.catalogue()->entry(TagKind::Arti, static_cast<std::size_t>(row));
            return TextTemplate{
                AE_TRANSLATE_NOOP("ae::Error", "row %1 (%2)"),
                {std::to_string(row), latin1ToUtf8(untilFirstNul(Tags::NoTagCheck(entry.name)))}};
        };
        return Error::of(
            AE_TRANSLATE_NOOP(
                "ae::Error",
                "Could not save %1: %2 has the same TagId %3, and a loose file always takes the place of the "
                "first row with its TagId, so saving this one would change %2 instead"),
            {shown(loaded.headerArray().row), shown(*earlier),
             latin1ToUtf8(Tags::NoTagCheck(loaded.file().tagId.bytes))});
    }
    const auto failed = [](const Error& error) -> Result<SaveOutcome> {
        Log::writeSaveLine("Could not Write to file");
        return error;
    };
    if (Status folder = ensureArtifactFolder(globals); !folder) {
        return failed(folder.error());
    }
    const KnownLooseFiles known = upToDate != nullptr ? KnownLooseFiles{upToDate, true}
                                                      : KnownLooseFiles{loaded.catalogue().get(), false};
    Result<std::variant<SaveTarget, DiskConflict>> located =
        locateSaveTarget(expected.onDisk, expected.asNewFile, loaded.record().stringName(), globals, known);
    if (!located) {
        return failed(located.error());
    }
    if (DiskConflict* conflict = std::get_if<DiskConflict>(&*located)) {
        return SaveOutcome{std::move(*conflict)}; // nothing written: whoever asked decides what follows
    }
    const SaveTarget& target = std::get<SaveTarget>(*located);
    if (Status notAnArchive = refuseArchive(target.path, globals); !notAnArchive) {
        return failed(notAnArchive.error());
    }
    // A longer file keeps its bytes past the saved ones.
    WriteOptions options;
    std::optional<DiskConflict> changedMeanwhile;
    if (target.replacesFile) {
        options.keepTailFrom = kLooseArtifactFileSize;
        // The lock keeps our own programs out, but not one that skips it (a sync tool, a script): the file
        // is looked at once more when the new one is ready, and replaced only if it is still the one seen.
        options.stillAsChecked = [&] {
            changedMeanwhile = changedSince(target.seen, expected.onDisk);
            return !changedMeanwhile;
        };
    } else {
        options.mustBeNew = true; // nothing stood at the free name; whatever came there since stays
    }
    if (Status written = writeFileAtomically(target.path, contents, options); !written) {
        if (changedMeanwhile) {
            return SaveOutcome{
                std::move(*changedMeanwhile)}; // nothing written, as for a conflict found before
        }
        return failed(written.error());
    }
    Log::writeSaveLine("Successfuly wrote to file");
    removeLeftovers(known.catalogue);
    return SaveOutcome{SavedFile{target.path}};
}

} // namespace ae
