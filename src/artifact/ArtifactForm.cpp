#include "ArtifactForm.h"

#include "artifact/ArtifactData.h"
#include "artifact/FieldText.h"
#include "artifact/SafeFileWriter.h"
#include "artifact/SaveTarget.h"
#include "catalogue/ReadOnlyFile.h"
#include "codec/Text.h"
#include "install/Log.h"

#include <cassert>
#include <filesystem>

namespace ae {

namespace {

constexpr std::uint32_t kLargest16 = 65535;

std::string decimal(std::int64_t value) {
    return std::to_string(value);
}

// The bytes of an existing file past the 232 that a save writes, which the save keeps; none for a new file.
Result<Bytes> bytesPastTheSavedOnes(const std::string& path) {
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        return Bytes{};
    }
    Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        return Error{"Could not write " + path + ": " + file.error().message};
    }
    if (file->size() <= kLooseArtifactFileSize) {
        return Bytes{};
    }
    Result<Bytes> tail = file->readAt(kLooseArtifactFileSize, file->size() - kLooseArtifactFileSize);
    if (!tail) {
        return Error{"Could not write " + path + ": its bytes past " +
                     std::to_string(kLooseArtifactFileSize) + " " + tail.error().message};
    }
    return tail;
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

    for (const ReferenceField& field : kReferenceFields) {
        ReferenceBox box(field.kind, editorCatalogue);
        const std::string& reference = form.artifact_.reference(field.reference);
        const std::int32_t index = editorCatalogue->stringForTag(field.kind, reference);
        if (index == 0 && reference != "No Tag") {
            // A TagId the catalogue lacks gets an item of its own, so that it is kept.
            box.setUnknownTagId(TagId::fromText(reference));
            box.select(box.unknownItemIndex());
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

std::string ArtifactForm::windowTitle() const {
    return std::string(untilFirstNul(artifact_.stringName())) + " (" + artifact_.tagName() + ")";
}

bool ArtifactForm::isShownNumber(Number field) {
    return field == Number::InitialCharges || field == Number::InitialChargesTo ||
           field == Number::VanishSeconds;
}

std::size_t ArtifactForm::textIndex(Number field) {
    assert(isShownNumber(field));
    switch (field) {
    case Number::InitialCharges:
        return 0;
    case Number::InitialChargesTo:
        return 1;
    default:
        return 2;
    }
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
                                                escapeControls(latin1ToUtf8(text(Number::InitialCharges))) +
                                                "\""});
    } else if (*first != 0) {
        // The last charge; its range follows from the first charge. With no charges it is not used.
        const std::uint32_t highest = *first + kLargest16 - 1;
        const std::optional<std::uint32_t> last = parseWholeNumber(text(Number::InitialChargesTo), highest);
        if (!last || *last < *first) {
            errors.push_back({"initialCharges_To",
                              "must be a whole number from " + std::to_string(*first) + " to " +
                                  std::to_string(highest) + ", not \"" +
                                  escapeControls(latin1ToUtf8(text(Number::InitialChargesTo))) + "\""});
        }
    }
    if (!parseWholeNumber(text(Number::VanishSeconds), kLargest16)) {
        errors.push_back({"vanishesAfterTimePeriod_Seconds",
                          "must be a whole number from 0 to 65535, not \"" +
                              escapeControls(latin1ToUtf8(text(Number::VanishSeconds))) + "\""});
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
    Bytes definition = ArtiMainData_; // every byte that no control shows, as read

    // Bit 15 has no control and keeps what was read; each other bit is set by a check box that is on.
    std::uint16_t word = readBig16(definition, kFlagsOffset) & 0x8000U;
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        if (checks_[bit] == CheckState::On) {
            word = static_cast<std::uint16_t>(word | (1U << bit));
        }
    }
    writeBig16(definition, kFlagsOffset, word);

    for (const ReferenceField& field : kReferenceFields) {
        const TagId id = referenceBox(field.reference).selectedTagId();
        std::copy(id.bytes.begin(), id.bytes.end(),
                  definition.begin() + static_cast<std::ptrdiff_t>(field.offset));
    }

    // The file stores how many charges the initial range holds; the field shows its last charge.
    const std::uint32_t first = *parseWholeNumber(text(Number::InitialCharges), kLargest16);
    std::uint32_t count = 0;
    if (first != 0) {
        const std::uint32_t last = *parseWholeNumber(text(Number::InitialChargesTo), first + kLargest16 - 1);
        count = (last - first + 1) & 0xFFFFU;
    }
    writeBig16(definition, numberField(Number::InitialCharges).offset, static_cast<std::uint16_t>(first));
    writeBig16(definition, numberField(Number::InitialChargesTo).offset, static_cast<std::uint16_t>(count));
    writeBig16(definition, numberField(Number::VanishSeconds).offset,
               static_cast<std::uint16_t>(*parseWholeNumber(text(Number::VanishSeconds), kLargest16)));

    const Bytes& modifiers = artifact_.modifierData();
    std::copy(modifiers.begin(), modifiers.end(), definition.begin() + kModifierOffset);

    Bytes file = ArtiHeadData_;
    file.insert(file.end(), definition.begin(), definition.end());
    return file;
}

Result<std::string> ArtifactForm::saveChanges(const Globals& globals) const {
    Result<Bytes> contents = assembleFile();
    if (!contents) {
        return contents.error();
    }
    const auto failed = [](const Error& error) -> Result<std::string> {
        Log::write("Could not Write to file");
        return error;
    };
    if (Status folder = ensureArtifactFolder(globals); !folder) {
        return failed(folder.error());
    }
    Result<std::string> target = chooseSaveTarget(headerArray_, artifact_.stringName(), globals);
    if (!target) {
        return failed(target.error());
    }
    if (Status notAnArchive = refuseArchive(*target, globals); !notAnArchive) {
        return failed(notAnArchive.error());
    }
    // A longer file keeps its bytes past the saved ones.
    Result<Bytes> tail = bytesPastTheSavedOnes(*target);
    if (!tail) {
        return failed(tail.error());
    }
    contents->insert(contents->end(), tail->begin(), tail->end());
    if (Status written = writeFileAtomically(*target, *contents); !written) {
        return failed(written.error());
    }
    Log::write("Successfuly wrote to file");
    return target;
}

} // namespace ae
