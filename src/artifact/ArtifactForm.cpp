/*
 * Turns a loaded artifact into editable controls and the controls back into the bytes of a file.
 * The constructor fills boxes, checks, texts and the modifier block from the record;
 * assembleFile() validates them and writes them over a copy of the loaded bytes. The loaded
 * artifact is shared and const, so it remains the base that edits are compared with. The value and
 * setValue specialisations give other code one way to swap a field of any kind.
 */
#include "ArtifactForm.h"

#include "artifact/FieldText.h"
#include "codec/Translatable.h"

namespace ae {

namespace {

std::string decimal(std::int64_t value) {
    return std::to_string(value);
}

} // namespace

ArtifactForm::ArtifactForm(std::shared_ptr<const LoadedArtifact> loaded) : loaded_(std::move(loaded)) {
    const Arti& record = loaded_->record();
    const std::shared_ptr<const Tags>& catalogue = loaded_->catalogue();
    for (FieldId id : kReferenceFields) {
        ReferenceBox box(field(id).refersTo, catalogue);
        const std::string& reference = record.reference(id);
        const std::int32_t index = catalogue->stringForTag(field(id).refersTo, reference);
        // Index 0 has two meanings: the record says "No Tag", or the catalogue does not know the
        // TagId. Selecting item 0 in the second case would make the next save replace the
        // reference with "No Tag".
        if (index == 0 && reference != "No Tag") {
            // A TagId the catalogue lacks gets an item of its own, so that it is kept.
            box.selectTagId(TagId::fromText(reference));
        } else {
            box.select(index);
        }
        boxes_[field(id).index] = std::move(box);
    }
    for (FieldId flag : kFlagFields) {
        setCheck(flag, record.flag(flag) ? CheckState::On : CheckState::Off);
    }
    for (FieldId id : kNumberFields) {
        // The rule gets a way to read any number of the record, not one value, because a shown
        // number can depend on another, as the last charge of the initial range does.
        setText(id, decimal(shownNumber(id, [&record](FieldId number) { return record.number(number); })));
    }
    modifierBlock_ = record.modifierData();
}

Result<ArtifactForm> ArtifactForm::load(const HeaderArray& headerArray, std::shared_ptr<const Tags> catalogue,
                                        const Globals& globals) {
    Result<std::shared_ptr<const LoadedArtifact>> loaded =
        LoadedArtifact::load(headerArray, std::move(catalogue), globals);
    if (!loaded) {
        return loaded.error();
    }
    return ArtifactForm(std::move(*loaded));
}

Result<ArtifactForm> formLoadedFrom(const LoadedArtifact& like, const std::string& path) {
    Result<std::shared_ptr<const LoadedArtifact>> loaded = like.loadedFrom(path);
    if (!loaded) {
        return loaded.error();
    }
    return ArtifactForm(std::move(*loaded));
}

// Each specialisation serves one kind of field, and `Value` must fit the kind of `id`: for a
// reference or number the index helpers assert it, for the modifier block the function itself
// does.
template <>
CheckState ArtifactForm::value<CheckState>(FieldId id) const {
    return check(id);
}

template <>
ReferenceChoice ArtifactForm::value<ReferenceChoice>(FieldId id) const {
    return referenceBox(id).choice();
}

template <>
std::string ArtifactForm::value<std::string>(FieldId id) const {
    return text(id);
}

template <>
Bytes ArtifactForm::value<Bytes>([[maybe_unused]] FieldId id) const {
    assert(id == FieldId::effectModifiers);
    return modifierBlock_;
}

template <>
void ArtifactForm::setValue<CheckState>(FieldId id, const CheckState& value) {
    setCheck(id, value);
}

template <>
void ArtifactForm::setValue<ReferenceChoice>(FieldId id, const ReferenceChoice& value) {
    referenceBox(id).choose(value);
}

template <>
void ArtifactForm::setValue<std::string>(FieldId id, const std::string& value) {
    setText(id, value);
}

template <>
void ArtifactForm::setValue<Bytes>([[maybe_unused]] FieldId id, const Bytes& value) {
    assert(id == FieldId::effectModifiers);
    setModifierBlock(value);
}

// Collects every refusal instead of stopping at the first, so that all of them can be shown
// together.
std::vector<FieldError> ArtifactForm::validate() const {
    std::vector<FieldError> errors;
    for (FieldId id : kReferenceFields) {
        if (!referenceBox(id).hasValidSelection()) {
            errors.push_back(
                FieldError::of(std::string(field(id).name),
                               AE_TRANSLATE_NOOP("ae::FieldError",
                                                 "names none of the box's items; choose one from its list"),
                               {}));
        }
    }
    for (FieldId id : kEditableNumberFields) {
        if (std::optional<FieldError> refusal = numberRefusal(id, textOf())) {
            errors.push_back(std::move(*refusal));
        }
    }
    if (modifierBlock_.size() != kModifierBlockSize) {
        errors.push_back(
            FieldError::of(std::string(field(FieldId::effectModifiers).name),
                           AE_TRANSLATE_NOOP("ae::FieldError", "holds %1 bytes instead of %2"),
                           {std::to_string(modifierBlock_.size()), std::to_string(kModifierBlockSize)}));
    }
    return errors;
}

Result<Bytes> ArtifactForm::assembleFile() const {
    // The steps below rely on this check: savedNumber() needs texts that validate, and the
    // modifier block is copied at its own length, so another size would leave old bytes or
    // overwrite its neighbours.
    if (const std::vector<FieldError> errors = validate(); !errors.empty()) {
        return combinedError(errors);
    }
    // The header and every byte that no field holds, as read; then each field's bytes.
    Bytes file = loaded_->ArtiHeadData();
    file.insert(file.end(), loaded_->ArtiMainData().begin(), loaded_->ArtiMainData().end());
    // A view into `file`, so `file` must not grow from here on: a reallocation would leave the
    // span dangling.
    const std::span<std::uint8_t> definition = std::span(file).subspan(kTagHeaderSize, kDefinitionSize);
    // The bits that no flag names keep what was read; each named bit is set by a box that is on.
    const std::span<std::uint8_t> flagWord = definition.subspan(kFlagWordField.offset, kFlagWordField.width);
    // Named bits start cleared, so a box turned off loses its bit. If the kept bits were 0x8000, a
    // word read as 0x8005 would start as 0x8000, and one box that is on with mask 0x0004 would
    // make it 0x8004.
    auto word = static_cast<std::uint16_t>(readBig16(flagWord, 0) & kKeptFlagBits);
    for (FieldId flag : kFlagFields) {
        if (check(flag) == CheckState::On) {
            word = static_cast<std::uint16_t>(word | field(flag).mask);
        }
    }
    writeBig16(flagWord, 0, word);
    for (FieldId id : kReferenceFields) {
        const TagId chosen = referenceBox(id).selectedTagId();
        std::copy(chosen.bytes.begin(), chosen.bytes.end(), definition.subspan(field(id).offset).begin());
    }
    // Numbers that are not editable are left out, so their bytes stay as loaded even though the
    // form holds a text for them.
    for (FieldId id : kEditableNumberFields) {
        writeBig16(definition.subspan(field(id).offset, 2), 0, savedNumber(id));
    }
    std::copy(modifierBlock_.begin(), modifierBlock_.end(),
              definition.subspan(field(FieldId::effectModifiers).offset).begin());
    return file;
}

std::uint16_t ArtifactForm::savedNumber(FieldId number) const {
    return storedNumber(number, textOf());
}

} // namespace ae
