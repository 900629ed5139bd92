#pragma once

#include "artifact/Arti.h"
#include "artifact/DefinitionLayout.h"
#include "artifact/DiskConflict.h"
#include "artifact/FieldError.h"
#include "artifact/InstallLock.h"
#include "artifact/LoadedFile.h"
#include "artifact/ReferenceBox.h"
#include "catalogue/TagEntry.h"
#include "catalogue/Tags.h"
#include "codec/Bytes.h"
#include "codec/Result.h"
#include "install/Globals.h"

#include <array>
#include <cassert>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ae {

enum class CheckState { Off, On, Mixed };

// The editor window of one artifact without its widgets: the bytes as read, the decoded record, and the state
// of every control. The editor window and artifact-tool both load, edit and save through this class, so the
// same edit writes the same bytes.
class ArtifactForm {
public:
    // Reads the artifact's header and definition (from its loose file or the "small install" archive),
    // decodes them and sets every control as the window shows them. The reference boxes list the entries of
    // `editorCatalogue`. Fails, saying what and where, when the data cannot be read whole.
    static Result<ArtifactForm> load(const HeaderArray& headerArray,
                                     std::shared_ptr<const Tags> editorCatalogue, const Globals& globals);

    const HeaderArray& headerArray() const { return headerArray_; }
    // The header block and the definition as they were read.
    const Bytes& ArtiHeadData() const { return ArtiHeadData_; }
    const Bytes& ArtiMainData() const { return ArtiMainData_; }
    // The file they were read from.
    const std::string& sourcePath() const { return sourcePath_; }
    // What a save expects to find on the disk: the loose file as it was read, or, for an artifact read from
    // the archive, that no loose file holds it yet.
    const LoadedFile& loadedFile() const { return loaded_; }
    // The catalogue whose entries the reference boxes list.
    const std::shared_ptr<const Tags>& catalogue() const { return catalogue_; }

    // The decoded record; the modifier panel replaces its modifier block.
    const Arti& artifact() const { return artifact_; }
    Arti& artifact() { return artifact_; }

    // "name (TagId)", the name ending at its first NUL; ISO 8859-1 text.
    std::string windowTitle() const;

    ReferenceBox& referenceBox(Reference reference) { return boxes_[static_cast<std::size_t>(reference)]; }
    const ReferenceBox& referenceBox(Reference reference) const {
        return boxes_[static_cast<std::size_t>(reference)];
    }
    // The box that holds "No Tag" alone; a save never reads it.
    const ReferenceBox& inventorySequence() const { return inventorySequence_; }

    // The check box of flag `bit` (0 to 14). Only On sets the bit on save; Mixed counts as off.
    CheckState check(std::size_t bit) const { return checks_[bit]; }
    void setCheck(std::size_t bit, CheckState state) { checks_[bit] = state; }

    // The three number fields: initialCharges, initialCharges_To (the last charge of the initial range) and
    // vanishesAfterTimePeriod_Seconds.
    const std::string& text(Number field) const {
        assert(isShownNumber(field));
        return texts_[static_cast<std::size_t>(field)];
    }
    void setText(Number field, std::string text) {
        assert(isShownNumber(field));
        texts_[static_cast<std::size_t>(field)] = std::move(text);
    }
    static bool isShownNumber(Number field);

    // Everything a save would refuse, each naming its control.
    std::vector<FieldError> validate() const;

    // The 232 bytes a save writes: the header as read, then the definition built from the controls, the
    // record's modifier block and the bytes no control shows, carried over as read. Fails as validate() does.
    Result<Bytes> assembleFile() const;

    // Writes the artifact as a loose file under "local/artifacts", after checking under `lock` that the disk
    // still holds what was loaded (see locateSaveTarget); logs "Successfuly wrote to file" or "Could not
    // Write to file". When another program changed the file, nothing is written and the outcome says what it
    // found. On failure nothing of the user's has changed.
    Result<SaveOutcome> saveChecked(const Globals& globals, const InstallLock& lock) const;
    // The same, taking the install's lock for the save alone (waiting as artifact-tool waits); a file that
    // another program changed is an error. Gives the path written.
    Result<std::string> saveChanges(const Globals& globals) const;

    // After the user saw what another program wrote and chose to write over it: the next save replaces the
    // file `found` (as a DiskConflict gave it), as long as it still holds those bytes.
    void expectOnDisk(const LoadedFile& found);
    // After the user chose to keep the artifact in a new file: the next save picks a free name.
    void saveToNewFile() { asNewFile_ = true; }

    // The artifact loaded again from the loose file `path` as it is now, for the same row and catalogue.
    Result<ArtifactForm> loadedFrom(const std::string& path) const;

    // The edits of `mine`, a copy of `base` that the user changed, made on `theirs`: each check box,
    // reference, number field and modifier in which `mine` differs from `base` takes its value from `mine`;
    // every other value stays as `theirs` has it. `theirs` stays what the next save expects on the disk.
    static ArtifactForm withEditsOnto(const ArtifactForm& base, const ArtifactForm& mine,
                                      ArtifactForm theirs);

    // For an artifact read from the archive: when a loose file that the catalogue could not read may hold
    // it in its place, why neither what the artifact holds now nor what a save would change can be told.
    std::optional<Error> unreadableLooseFileMayHoldIt() const;

    // When an earlier row of the catalogue has this artifact's TagId: that row. A loose file with the TagId
    // always takes the first such row's place, so saving this artifact would change the other one.
    const std::optional<std::int32_t>& earlierRowWithTagId() const { return earlierRowWithTagId_; }

private:
    ArtifactForm(HeaderArray headerArray, Arti artifact)
        : headerArray_(std::move(headerArray)), artifact_(std::move(artifact)) {}

    // Writes the value that a save gives the definition's field `row` into its bytes.
    void writeField(const FieldRow& row, std::span<std::uint8_t> bytes) const;
    // The 16 bits that a save writes for a number that the window shows; needs a valid form.
    std::uint16_t savedNumber(Number field) const;

    HeaderArray headerArray_;
    Bytes ArtiHeadData_;
    Bytes ArtiMainData_;
    std::string sourcePath_;
    LoadedFile loaded_;
    bool asNewFile_ = false;
    std::shared_ptr<const Tags> catalogue_;
    std::optional<std::int32_t> earlierRowWithTagId_;
    Arti artifact_;
    std::array<ReferenceBox, kReferenceFields.size()> boxes_;
    ReferenceBox inventorySequence_;
    std::array<CheckState, kFlagCount> checks_{};
    std::array<std::string, kNumberFields.size()> texts_; // by Number; only the shown ones are used
};

} // namespace ae
