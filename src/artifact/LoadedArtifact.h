#pragma once

#include "artifact/Arti.h"
#include "artifact/LoadedFile.h"
#include "catalogue/TagEntry.h"
#include "catalogue/Tags.h"
#include "codec/Bytes.h"
#include "codec/Result.h"
#include "install/Globals.h"

#include <memory>
#include <optional>
#include <string>

namespace ae {

// One artifact as it was read from the disk: its catalogue entry and row, the header block and the
// definition as read, the file they came from, and the record decoded from them. It never changes; the
// edit states made from it (ArtifactForm) share it, so that what was loaded is always at hand and never
// mistaken for what was edited.
class LoadedArtifact {
public:
    // Reads the artifact's header and definition (from its loose file or the "small install" archive) and
    // decodes them. The references are looked up in `catalogue`. Fails, saying what and where, when the
    // data cannot be read whole.
    static Result<std::shared_ptr<const LoadedArtifact>>
    load(const HeaderArray& headerArray, std::shared_ptr<const Tags> catalogue, const Globals& globals);

    // An artifact that no file holds yet: a new one, of these header and definition bytes (its name and TagId
    // in the header), for the catalogue `catalogue`. Fails as a load does when the definition is too short.
    static Result<std::shared_ptr<const LoadedArtifact>> planned(Bytes header, Bytes definition,
                                                                 std::shared_ptr<const Tags> catalogue);

    // The artifact loaded again from the loose file `path` as it is now, for the same row and catalogue.
    Result<std::shared_ptr<const LoadedArtifact>> loadedFrom(const std::string& path) const;

    const HeaderArray& headerArray() const { return headerArray_; }
    // The header block and the definition as they were read.
    const Bytes& ArtiHeadData() const { return ArtiHeadData_; }
    const Bytes& ArtiMainData() const { return ArtiMainData_; }
    // The file they were read from.
    const std::string& sourcePath() const { return sourcePath_; }
    // What a save expects to find on the disk: the loose file as it was read, or, for an artifact read from
    // the archive, that no loose file holds it yet.
    const LoadedFile& file() const { return file_; }
    // The catalogue in which its references are looked up.
    const std::shared_ptr<const Tags>& catalogue() const { return catalogue_; }
    // The decoded record, as loaded.
    const Arti& record() const { return record_; }

    // "name (TagId)", the name ending at its first NUL; ISO 8859-1 text.
    std::string windowTitle() const;

    // When an earlier row of the catalogue has this artifact's TagId: that row. A loose file with the TagId
    // always takes the first such row's place, so saving this artifact would change the other one.
    const std::optional<std::int32_t>& earlierRowWithTagId() const { return earlierRowWithTagId_; }

    // For an artifact read from the archive: when a loose file that the catalogue could not read may hold
    // it in its place, why neither what the artifact holds now nor what a save would change can be told.
    std::optional<Error> unreadableLooseFileMayHoldIt() const;

    LoadedArtifact(HeaderArray headerArray, Arti record)
        : headerArray_(std::move(headerArray)), record_(std::move(record)) {}

private:
    HeaderArray headerArray_;
    Bytes ArtiHeadData_;
    Bytes ArtiMainData_;
    std::string sourcePath_;
    LoadedFile file_;
    std::shared_ptr<const Tags> catalogue_;
    std::optional<std::int32_t> earlierRowWithTagId_;
    Arti record_;
};

} // namespace ae
