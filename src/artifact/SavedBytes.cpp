/*
 * Sets the bytes an ArtifactForm would save beside the bytes it was loaded from, and builds the
 * byte view shown while the user edits. savedFields assembles the file once, cuts both byte runs
 * by the same layout table and asks whyChanged for a reason only where the two cuts differ.
 * previewSave instead accepts a form that cannot be assembled: it works on a copy and puts refused
 * fields back until the copy assembles. Nothing is kept between calls, and neither form passed in
 * is altered.
 */
#include "SavedBytes.h"

#include "artifact/FieldText.h"
#include "codec/Translatable.h"

#include <algorithm>

namespace ae {

namespace {

bool allBytes(const Bytes& bytes, std::uint8_t value) {
    return std::all_of(bytes.begin(), bytes.end(), [value](std::uint8_t byte) { return byte == value; });
}

// Reached only when the two sides differ. The special text needs both conditions: a loaded 00 00
// 00 00 that now saves a real tag gets the general text.
std::string referenceChange(const Bytes& loaded, const Bytes& saved) {
    if (allBytes(loaded, 0x00) && allBytes(saved, 0xFF)) {
        return AE_TRANSLATE_NOOP("ae::SavedField",
                                 "00 00 00 00 names no tag, and a save writes no tag as FF FF FF FF");
    }
    return AE_TRANSLATE_NOOP("ae::SavedField", "the reference box holds another tag");
}

// The count depends on two fields, the first and the last charge, so its bytes can differ although
// nobody edited the last charge. Both sides are read as big-endian 16-bit counts, and the first
// charge comes from the form's text as it stands now, not as it was loaded.
std::string rangeCountChange(const ArtifactForm& form, FieldId end, const Bytes& loaded, const Bytes& saved) {
    const std::uint16_t before = readBig16(loaded, 0);
    const std::uint16_t after = readBig16(saved, 0);
    const bool noCharges = rangeStartValue(form.text(field(end).number.rangeStart)) == 0U;
    // Loaded 00 00, saved 00 01 with initialCharges 5 lands here. With initialCharges 0 the same
    // bytes fall through to the last text.
    if (before == 0 && after == 1 && !noCharges) {
        return AE_TRANSLATE_NOOP(
            "ae::SavedField",
            "a count of 0 shows as a range of one charge, which a save stores as the count 1");
    }
    // Loaded 00 03 and saved 00 00 with initialCharges 0, for example.
    if (after == 0 && noCharges) {
        return AE_TRANSLATE_NOOP("ae::SavedField",
                                 "with initialCharges 0 there is no range, and a save stores the count 0");
    }
    return AE_TRANSLATE_NOOP("ae::SavedField", "the window shows another last charge");
}

std::string whyChanged(const ArtifactForm& form, const FieldRow& row, const Bytes& loaded,
                       const Bytes& saved) {
    switch (row.kind) {
    case FieldKind::Reference:
        return referenceChange(loaded, saved);
    case FieldKind::Number:
        // This codec is told apart from other numbers because its stored value is a count rather
        // than the number the window shows.
        if (field(fieldOfRow(row)).number.codec == NumberRule::Codec::LastOfRange) {
            return rangeCountChange(form, fieldOfRow(row), loaded, saved);
        }
        return AE_TRANSLATE_NOOP("ae::SavedField", "the window shows another value");
    case FieldKind::FlagWord:
        return AE_TRANSLATE_NOOP("ae::SavedField", "the check boxes hold other flags");
    case FieldKind::ModifierBlock:
        return AE_TRANSLATE_NOOP("ae::SavedField", "the effect modifiers panel gave other values");
    default:
        return AE_TRANSLATE_NOOP(
            "ae::SavedField",
            "a save writes other bytes here"); // nothing changes these; said rather than hidden
    }
}

} // namespace

Result<std::vector<SavedField>> savedFields(const ArtifactForm& form) {
    // Assembled before anything is cut, so a form that a save refuses returns its error and no
    // partial list.
    Result<Bytes> file = form.assembleFile();
    if (!file) {
        return file.error();
    }
    // Header and main data are joined in file order, so that one fileOffset addresses the same
    // field in both runs. Both must reach the fileEnd of every row, since the cuts below check no
    // bounds.
    Bytes loaded = form.loaded().ArtiHeadData();
    loaded.insert(loaded.end(), form.loaded().ArtiMainData().begin(), form.loaded().ArtiMainData().end());
    std::vector<SavedField> fields;
    fields.reserve(kLooseFileFields.size());
    // Inside this loop `field` is the table row and hides the function field().
    for (const LooseFileField& field : kLooseFileFields) {
        const auto begin = static_cast<std::ptrdiff_t>(field.fileOffset);
        const auto end = static_cast<std::ptrdiff_t>(field.fileEnd());
        SavedField saved{field,
                         Bytes(loaded.begin() + begin, loaded.begin() + end),
                         Bytes(file->begin() + begin, file->begin() + end),
                         {}};
        // whyChanged returns a text on every path, so changes() is true exactly when the bytes
        // differ.
        if (saved.loaded != saved.saved) {
            saved.change = whyChanged(form, *field.row, saved.loaded, saved.saved);
        }
        fields.push_back(std::move(saved));
    }
    return fields;
}

SavePreview previewSave(const ArtifactForm& edited, const ArtifactForm& loaded) {
    SavePreview preview;
    // Sized before the early return, so the marks cover every byte of the file even when nothing
    // is refused.
    preview.refused.assign(kLooseArtifactFileSize, false);
    if (Result<Bytes> bytes = edited.assembleFile()) {
        preview.bytes = std::move(*bytes);
        return preview;
    }
    // Each refused field as it was loaded, until the rest is a form that a save takes; a field's value can
    // make another refused (the last charge against the first), hence a few passes.
    ArtifactForm writable = edited;
    std::vector<FieldError> errors = writable.validate();
    // Putting one field back can get another refused: if the first charge returns to 10 while the
    // edited last charge is 5, the next pass has to deal with the last charge. The bound ends the
    // loop when an error stays whatever is put back.
    for (int pass = 0; pass < 3 && !errors.empty(); ++pass) {
        for (const FieldError& error : errors) {
            // An error that names no known field has nothing to put back or mark; if it persists,
            // the fallback after the loop decides the bytes.
            const std::optional<FieldId> refused = fieldNamed(error.field);
            if (!refused) {
                continue;
            }
            // Marks are only ever set, so a field put back in the first pass stays marked though
            // later passes find it valid. Offset 40 and width 4 would mark bytes 40 to 43.
            const FileRange range = looseFileRangeOf(*refused);
            std::fill_n(preview.refused.begin() + static_cast<std::ptrdiff_t>(range.fileOffset),
                        static_cast<std::ptrdiff_t>(range.width), true);
            switch (field(*refused).kind) {
            case FieldKind::Reference:
                writable.referenceBox(*refused) = loaded.referenceBox(*refused);
                break;
            case FieldKind::Number:
                writable.setText(*refused, loaded.text(*refused));
                break;
            case FieldKind::ModifierBlock:
                writable.setModifierBlock(loaded.modifierBlock());
                break;
            default:
                break;
            }
        }
        errors = writable.validate();
    }
    const Result<Bytes> bytes = writable.assembleFile();
    // If the copy still cannot be assembled, the whole file as loaded is shown, accepted edits
    // included, while the marks stay.
    preview.bytes = bytes ? *bytes : loaded.loaded().file().bytes;
    return preview;
}

} // namespace ae
