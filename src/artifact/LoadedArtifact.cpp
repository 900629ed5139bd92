/*
 * Builds artifacts that do not change once they are shared, from a catalogue entry (`load`), from
 * bytes in memory (`planned`) or from a loose file at a path (`loadedFrom`, which makes an entry
 * and hands it to `load`). The record is made from the definition first, so bytes that cannot be
 * read give an error and no object. Header and definition are then kept both apart and joined in
 * `file_.bytes`, the form that a later comparison with the disk needs.
 */
#include "LoadedArtifact.h"

#include "artifact/ArtifactData.h"
#include "artifact/SaveTarget.h"
#include "codec/Text.h"

#include <algorithm>

namespace ae {

Result<std::shared_ptr<const LoadedArtifact>> LoadedArtifact::load(const HeaderArray& headerArray,
                                                                   std::shared_ptr<const Tags> catalogue,
                                                                   const Globals& globals) {
    Result<ArtifactData> data = readArtifactData(headerArray, globals);
    if (!data) {
        return data.error();
    }
    Result<Arti> record = Arti::initWithData(data->definition, headerArray.entry);
    if (!record) {
        return Error::about(data->sourcePath, record.error());
    }
    auto loaded = std::make_shared<LoadedArtifact>(headerArray, std::move(*record));
    loaded->ArtiHeadData_ = std::move(data->header);
    loaded->ArtiMainData_ = std::move(data->definition);
    loaded->sourcePath_ = std::move(data->sourcePath);
    loaded->file_.tagId = headerArray.entry.tagId;
    loaded->file_.bytes = loaded->ArtiHeadData_;
    loaded->file_.bytes.insert(loaded->file_.bytes.end(), loaded->ArtiMainData_.begin(),
                               loaded->ArtiMainData_.end());
    // Only a local entry has a loose file behind it; for others the path and identity keep their
    // defaults.
    if (headerArray.entry.isLocal()) {
        loaded->file_.path = headerArray.entry.path();
        loaded->file_.identity = data->identity;
    }
    // Notes when another row with this TagId comes first in the catalogue: for row 5 with the
    // first at row 2 it keeps 2, while row 2 itself keeps nothing. This must come before
    // `catalogue` is moved from below, which leaves the pointer empty.
    if (const std::optional<std::size_t> first =
            catalogue->firstEntryWithTagId(TagKind::Arti, headerArray.entry.tagId);
        first && static_cast<std::int32_t>(*first) < headerArray.row) {
        loaded->earlierRowWithTagId_ = static_cast<std::int32_t>(*first);
    }
    loaded->catalogue_ = std::move(catalogue);
    return std::shared_ptr<const LoadedArtifact>(std::move(loaded));
}

Result<std::shared_ptr<const LoadedArtifact>> LoadedArtifact::planned(Bytes header, Bytes definition,
                                                                      std::shared_ptr<const Tags> catalogue) {
    TagEntry entry;
    // `header` must hold a full tag header, since these copies do not check its length.
    std::copy_n(header.begin() + kTagNameOffset, kTagNameSize, entry.name.begin());
    std::copy_n(header.begin() + kTagIdOffsetInHeader, entry.tagId.bytes.size(), entry.tagId.bytes.begin());
    entry.position = TagEntry::kLocalPosition;
    Result<Arti> record = Arti::initWithData(definition, entry);
    if (!record) {
        return record.error();
    }
    // Row -1 lies outside the catalogue, which does not list this artifact yet.
    auto loaded = std::make_shared<LoadedArtifact>(HeaderArray{entry, -1}, std::move(*record));
    loaded->file_.tagId = entry.tagId; // no loose file holds it yet
    // Copied, not moved, because the header and the definition are each still needed whole for
    // their own members below.
    loaded->file_.bytes = header;
    loaded->file_.bytes.insert(loaded->file_.bytes.end(), definition.begin(), definition.end());
    loaded->ArtiHeadData_ = std::move(header);
    loaded->ArtiMainData_ = std::move(definition);
    loaded->catalogue_ = std::move(catalogue);
    return std::shared_ptr<const LoadedArtifact>(std::move(loaded));
}

Result<std::shared_ptr<const LoadedArtifact>> LoadedArtifact::loadedFrom(const std::string& path) const {
    Result<LooseFileNow> now = readLooseFileNow(path);
    if (!now) {
        return now.error();
    }
    // A file that cannot be used is told apart here, so that the error names the path and says
    // which of the three reasons holds.
    if (now->state != LooseFileNow::State::Readable) {
        return Error::about(path,
                            now->state == LooseFileNow::State::Missing
                                ? Error::of(AE_TRANSLATE_NOOP("ae::Error", "no such file"))
                            : now->state == LooseFileNow::State::NotAFile
                                ? now->reason
                                : Error::of(AE_TRANSLATE_NOOP("ae::Error", "too short for a tag header")));
    }
    // Only the name and the TagId come from this reading; the data of the result comes from the
    // call of `readArtifactData` in `load`. The new artifact keeps this one's row and catalogue,
    // even if the file now holds another TagId.
    TagEntry entry;
    std::copy_n(now->file.bytes.begin() + kTagNameOffset, kTagNameSize, entry.name.begin());
    entry.tagId = now->file.tagId;
    entry.position = TagEntry::kLocalPosition;
    entry.lengthOrPath = path;
    return load({entry, headerArray_.row}, catalogue_, catalogue_->globals());
}

std::string LoadedArtifact::windowTitle() const {
    // The name is cut at its first NUL, so that nothing stored after it reaches the title.
    return std::string(untilFirstNul(record_.stringName())) + " (" + record_.tagName() + ")";
}

// An artifact that came from a loose file needs no such warning. For any other, a loose file that
// the catalogue could not read might hold the same TagId unnoticed. One is enough for the error,
// and the last in the list is the one named.
std::optional<Error> LoadedArtifact::unreadableLooseFileMayHoldIt() const {
    if (file_.isLooseFile()) {
        return std::nullopt;
    }
    const std::vector<CatalogueProblem> unreadable = catalogue_->unreadableLooseFiles(TagKind::Arti);
    if (unreadable.empty()) {
        return std::nullopt;
    }
    return unreadableLooseFile(unreadable.back().path, unreadable.back().reasonArgument());
}

} // namespace ae
