#include "ArtifactForm.h"

#include "artifact/ArtifactData.h"
#include "artifact/FieldText.h"
#include "artifact/LeftoverTemporaries.h"
#include "artifact/SaveTarget.h"
#include "catalogue/Tags.h"
#include "codec/Text.h"
#include "install/Log.h"
#include "platform/FileSystem.h"
#include "platform/SafeFileWriter.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace ae {

namespace {

constexpr std::uint32_t kLargest16 = 65535;
constexpr std::chrono::seconds kLeftoverAge{60};

std::string decimal(std::int64_t value) {
    return std::to_string(value);
}

// Under the install's lock no other save of ours runs in the folder, so a temporary file of ours that has sat
// there for a minute is one that a killed save left behind. Finding them means listing the folder, which
// grows with it, so each process does it once per folder, on its first save there: a save back to an
// existing loose file then costs the same in a folder of any size.
void sweepLeftoversOnce(const std::string& folder) {
    static std::mutex sweeping;
    static std::set<std::string> swept;
    const std::lock_guard<std::mutex> hold(sweeping);
    if (swept.insert(folder).second) {
        removeLeftoverTemporaries(folder, kLeftoverAge);
    }
}

// What the loose file `seen.path` holds now, against `seen`, the file as a check just found it: none while
// it is the same file with the same times, size and first bytes. What changed is described against
// `loaded`, the file as the artifact was loaded, as the check described it.
std::optional<DiskConflict> changedSince(const LoadedFile& seen, const LoadedFile& loaded) {
    Result<LooseFileNow> now = readLooseFileNow(seen.path);
    if (!now) {
        return DiskConflict::gone(loaded.path, now.error().message);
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

Result<ArtifactForm> ArtifactForm::load(const HeaderArray& headerArray,
                                        std::shared_ptr<const Tags> editorCatalogue, const Globals& globals) {
    Result<ArtifactData> data = readArtifactData(headerArray, globals);
    if (!data) {
        return data.error();
    }
    Result<Arti> record = Arti::initWithData(data->definition, headerArray.entry);
    if (!record) {
        return Error{data->sourcePath + ": " + record.error().message};
    }
    ArtifactForm form(headerArray, std::move(*record));
    form.ArtiHeadData_ = std::move(data->header);
    form.ArtiMainData_ = std::move(data->definition);
    form.sourcePath_ = std::move(data->sourcePath);
    form.loaded_.tagId = headerArray.entry.tagId;
    form.loaded_.bytes = form.ArtiHeadData_;
    form.loaded_.bytes.insert(form.loaded_.bytes.end(), form.ArtiMainData_.begin(), form.ArtiMainData_.end());
    if (headerArray.entry.isLocal()) {
        form.loaded_.path = headerArray.entry.path();
        form.loaded_.identity = data->identity;
    }
    form.catalogue_ = editorCatalogue;
    if (const std::optional<std::size_t> first =
            editorCatalogue->firstEntryWithTagId(TagKind::Arti, headerArray.entry.tagId);
        first && static_cast<std::int32_t>(*first) < headerArray.row) {
        form.earlierRowWithTagId_ = static_cast<std::int32_t>(*first);
    }

    for (const ReferenceField& field : kReferenceFields) {
        ReferenceBox box(field.kind, editorCatalogue);
        const std::string& reference = form.artifact_.reference(field.reference);
        const std::int32_t index = editorCatalogue->stringForTag(field.kind, reference);
        if (index == 0 && reference != "No Tag") {
            // A TagId the catalogue lacks gets an item of its own, so that it is kept.
            box.selectTagId(TagId::fromText(reference));
        } else {
            box.select(index);
        }
        form.referenceBox(field.reference) = std::move(box);
    }
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        form.checks_[bit] = form.artifact_.flag(bit) ? CheckState::On : CheckState::Off;
    }
    // The field shows the last charge of the range c ... c + n - 1; a count of 0 shows like a count of 1.
    const std::int64_t first = form.artifact_.initialCharges();
    const std::int64_t count = form.artifact_.initialCharges_To();
    form.setText(Number::InitialCharges, decimal(first));
    form.setText(Number::InitialChargesTo, decimal(count == 0 ? first : first + count - 1));
    form.setText(Number::VanishSeconds, decimal(form.artifact_.vanishesAfterTimePeriod_Seconds()));
    return form;
}

std::optional<Error> ArtifactForm::unreadableLooseFileMayHoldIt() const {
    if (loaded_.isLooseFile()) {
        return std::nullopt;
    }
    const std::vector<CatalogueProblem> unreadable = catalogue_->unreadableLooseFiles(TagKind::Arti);
    if (unreadable.empty()) {
        return std::nullopt;
    }
    return unreadableLooseFile(unreadable.back().path, unreadable.back().reason);
}

std::string ArtifactForm::windowTitle() const {
    return std::string(untilFirstNul(artifact_.stringName())) + " (" + artifact_.tagName() + ")";
}

bool ArtifactForm::isShownNumber(Number field) {
    return numberField(field).editable;
}

std::vector<FieldError> ArtifactForm::validate() const {
    std::vector<FieldError> errors;
    for (const ReferenceField& field : kReferenceFields) {
        if (!referenceBox(field.reference).hasValidSelection()) {
            errors.push_back(
                {std::string(field.name), "names none of the box's items; choose one from its list"});
        }
    }
    const std::optional<std::uint32_t> first = parseWholeNumber(text(Number::InitialCharges), kLargest16);
    if (!first) {
        errors.push_back({"initialCharges", "must be a whole number from 0 to 65535, not \"" +
                                                shownLatin1(text(Number::InitialCharges)) + "\""});
    } else if (*first != 0) {
        // The last charge; its range follows from the first charge. With no charges it is not used.
        const std::uint32_t highest = *first + kLargest16 - 1;
        const std::optional<std::uint32_t> last = parseWholeNumber(text(Number::InitialChargesTo), highest);
        if (!last || *last < *first) {
            errors.push_back({"initialCharges_To", "must be a whole number from " + std::to_string(*first) +
                                                       " to " + std::to_string(highest) + ", not \"" +
                                                       shownLatin1(text(Number::InitialChargesTo)) + "\""});
        }
    }
    if (!parseWholeNumber(text(Number::VanishSeconds), kLargest16)) {
        errors.push_back(
            {"vanishesAfterTimePeriod_Seconds", "must be a whole number from 0 to 65535, not \"" +
                                                    shownLatin1(text(Number::VanishSeconds)) + "\""});
    }
    if (artifact_.modifierData().size() != kModifierBlockSize) {
        errors.push_back({"modifierData", "holds " + std::to_string(artifact_.modifierData().size()) +
                                              " bytes instead of " + std::to_string(kModifierBlockSize)});
    }
    return errors;
}

Result<Bytes> ArtifactForm::assembleFile() const {
    if (const std::vector<FieldError> errors = validate(); !errors.empty()) {
        return combinedError(errors);
    }
    // The header and every byte that no control shows, as read; then each field that the window shows.
    Bytes file = ArtiHeadData_;
    file.insert(file.end(), ArtiMainData_.begin(), ArtiMainData_.end());
    const std::span<std::uint8_t> definition = std::span(file).subspan(kTagHeaderSize, kDefinitionSize);
    for (const FieldRow& row : kDefinitionFields) {
        writeField(row, definition.subspan(row.offset, row.width));
    }
    return file;
}

void ArtifactForm::writeField(const FieldRow& row, std::span<std::uint8_t> bytes) const {
    switch (row.kind) {
    case FieldKind::FlagWord: {
        // Bit 15 has no control and keeps what was read; each other bit is set by a check box that is on.
        auto word = static_cast<std::uint16_t>(readBig16(bytes, 0) & (1U << kUnnamedFlagBit));
        for (const FlagBit& flag : kFlagBits) {
            if (checks_[flag.bit] == CheckState::On) {
                word = static_cast<std::uint16_t>(word | (1U << flag.bit));
            }
        }
        writeBig16(bytes, 0, word);
        break;
    }
    case FieldKind::Reference: {
        const TagId id = referenceBox(static_cast<Reference>(row.slot)).selectedTagId();
        std::copy(id.bytes.begin(), id.bytes.end(), bytes.begin());
        break;
    }
    case FieldKind::Number:
        if (row.editable) {
            writeBig16(bytes, 0, savedNumber(static_cast<Number>(row.slot)));
        }
        break;
    case FieldKind::ModifierBlock: {
        const Bytes& modifiers = artifact_.modifierData();
        std::copy(modifiers.begin(), modifiers.end(), bytes.begin());
        break;
    }
    default:
        break; // carried over as read
    }
}

std::uint16_t ArtifactForm::savedNumber(Number field) const {
    const std::uint32_t first = *parseWholeNumber(text(Number::InitialCharges), kLargest16);
    switch (field) {
    case Number::InitialCharges:
        return static_cast<std::uint16_t>(first);
    case Number::InitialChargesTo: {
        // The file stores how many charges the initial range holds; the field shows its last charge. With no
        // charges there is no range.
        if (first == 0) {
            return 0;
        }
        const std::uint32_t last = *parseWholeNumber(text(Number::InitialChargesTo), first + kLargest16 - 1);
        return static_cast<std::uint16_t>((last - first + 1) & 0xFFFFU);
    }
    default:
        return static_cast<std::uint16_t>(*parseWholeNumber(text(field), kLargest16));
    }
}

Result<SaveOutcome> ArtifactForm::saveChecked(const Globals& globals, const InstallLock& /*lock*/) const {
    Result<Bytes> contents = assembleFile();
    if (!contents) {
        return contents.error();
    }
    if (earlierRowWithTagId_) {
        const auto shown = [this](std::int32_t row) {
            const TagEntry& entry = catalogue_->entry(TagKind::Arti, static_cast<std::size_t>(row));
            return "row " + std::to_string(row) + " (" +
                   latin1ToUtf8(untilFirstNul(Tags::NoTagCheck(entry.name))) + ")";
        };
        return Error{
            "Could not save " + shown(headerArray_.row) + ": " + shown(*earlierRowWithTagId_) +
            " has the same TagId " + latin1ToUtf8(Tags::NoTagCheck(loaded_.tagId.bytes)) +
            ", and a loose file always takes the place of the first row with its TagId, so saving this "
            "one would change " +
            shown(*earlierRowWithTagId_) + " instead"};
    }
    const auto failed = [](const Error& error) -> Result<SaveOutcome> {
        Log::write("Could not Write to file");
        return error;
    };
    if (Status folder = ensureArtifactFolder(globals); !folder) {
        return failed(folder.error());
    }
    Result<std::variant<SaveTarget, DiskConflict>> located =
        locateSaveTarget(loaded_, asNewFile_, artifact_.stringName(), globals, catalogue_.get());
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
            changedMeanwhile = changedSince(target.seen, loaded_);
            return !changedMeanwhile;
        };
    } else {
        options.mustBeNew = true; // nothing stood at the free name; whatever came there since stays
    }
    if (Status written = writeFileAtomically(target.path, *contents, options); !written) {
        if (changedMeanwhile) {
            return SaveOutcome{
                std::move(*changedMeanwhile)}; // nothing written, as for a conflict found before
        }
        return failed(written.error());
    }
    Log::write("Successfuly wrote to file");
    sweepLeftoversOnce(parentFolder(target.path));
    return SaveOutcome{SavedFile{target.path}};
}

Result<std::string> ArtifactForm::saveChanges(const Globals& globals) const {
    Result<InstallLock> lock = InstallLock::acquire(globals, InstallLock::kToolPatience);
    if (!lock) {
        Log::write("Could not Write to file");
        return lock.error();
    }
    Result<SaveOutcome> outcome = saveChecked(globals, *lock);
    if (!outcome) {
        return outcome.error();
    }
    if (const DiskConflict* conflict = std::get_if<DiskConflict>(&*outcome)) {
        Log::write("Could not Write to file");
        return Error{"Could not save: " + conflict->describe(globals) + "; nothing was written"};
    }
    return std::get<SavedFile>(*outcome).path;
}

void ArtifactForm::expectOnDisk(const LoadedFile& found) {
    loaded_ = found;
    asNewFile_ = false;
}

Result<ArtifactForm> ArtifactForm::loadedFrom(const std::string& path) const {
    Result<LooseFileNow> now = readLooseFileNow(path);
    if (!now) {
        return now.error();
    }
    if (now->state != LooseFileNow::State::Readable) {
        return Error{path + ": " +
                     (now->state == LooseFileNow::State::Missing ? std::string("no such file")
                      : now->state == LooseFileNow::State::NotAFile
                          ? now->reason
                          : std::string("too short for a tag header"))};
    }
    TagEntry entry;
    std::copy_n(now->file.bytes.begin() + kTagNameOffset, kTagNameSize, entry.name.begin());
    entry.tagId = now->file.tagId;
    entry.position = TagEntry::kLocalPosition;
    entry.lengthOrPath = path;
    return load({entry, headerArray_.row}, catalogue_, catalogue_->globals());
}

ArtifactForm ArtifactForm::withEditsOnto(const ArtifactForm& base, const ArtifactForm& mine,
                                         ArtifactForm theirs) {
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        if (mine.check(bit) != base.check(bit)) {
            theirs.setCheck(bit, mine.check(bit));
        }
    }
    for (const ReferenceField& field : kReferenceFields) {
        const ReferenceBox& edited = mine.referenceBox(field.reference);
        const ReferenceBox& before = base.referenceBox(field.reference);
        const bool same = edited.hasValidSelection() == before.hasValidSelection() &&
                          (!edited.hasValidSelection() || edited.selectedTagId() == before.selectedTagId());
        if (same) {
            continue;
        }
        ReferenceBox& target = theirs.referenceBox(field.reference);
        if (edited.hasValidSelection()) {
            target.selectTagId(edited.selectedTagId());
        } else {
            target.select(ReferenceBox::kNoSelection);
        }
    }
    for (Number field : {Number::InitialCharges, Number::InitialChargesTo, Number::VanishSeconds}) {
        if (mine.text(field) != base.text(field)) {
            theirs.setText(field, mine.text(field));
        }
    }
    const Bytes& editedBlock = mine.artifact().modifierData();
    const Bytes& blockBefore = base.artifact().modifierData();
    Bytes block = theirs.artifact().modifierData();
    if (editedBlock.size() == kModifierBlockSize && blockBefore.size() == kModifierBlockSize &&
        block.size() == kModifierBlockSize) {
        for (std::size_t i = 0; i < kModifierBlockSize; i += 2) {
            if (editedBlock[i] != blockBefore[i] || editedBlock[i + 1] != blockBefore[i + 1]) {
                block[i] = editedBlock[i];
                block[i + 1] = editedBlock[i + 1];
            }
        }
        theirs.artifact().setModifierData(std::move(block));
    } else if (editedBlock != blockBefore) {
        theirs.artifact().setModifierData(editedBlock); // refused on save, naming the block
    }
    return theirs;
}

} // namespace ae
