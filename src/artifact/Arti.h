#pragma once

#include "artifact/DefinitionLayout.h"
#include "catalogue/TagEntry.h"
#include "codec/Bytes.h"
#include "codec/Result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ae {

// The decoded form of one artifact definition: its flags, references (TagId texts, or "No Tag") and
// numbers, as the field table lists them, and the undecoded block of the effect modifiers, with the
// artifact's name and TagId text.
class Arti {
public:
    // Decodes a definition, row by row of its layout, with the name and TagId of the artifact's catalogue
    // entry. It must reach the last decoded byte (156 bytes; bytes past 155 are never read); a shorter one
    // gives an Error and no record.
    static Result<Arti> initWithData(ByteView definition, const TagEntry& tagHeader);

    // A getter and a setter for every field, named after it (`cannotBeHolstered`, `setCannotBeHolstered`),
    // made from the field table.
#define AE_FLAG_ACCESSORS(name, Name, label)                                                                 \
    bool name() const {                                                                                      \
        return flag(FieldId::name);                                                                          \
    }                                                                                                        \
    void set##Name(bool on) {                                                                                \
        setFlag(FieldId::name, on);                                                                          \
    }
#define AE_REFERENCE_ACCESSORS(name, Name, label, offset, kind)                                              \
    const std::string& name() const {                                                                        \
        return reference(FieldId::name);                                                                     \
    }                                                                                                        \
    void set##Name(std::string text) {                                                                       \
        setReference(FieldId::name, std::move(text));                                                        \
    }
#define AE_NUMBER_ACCESSORS(name, Name, label, offset, editable, type, rule)                                 \
    type name() const {                                                                                      \
        return static_cast<type>(number(FieldId::name));                                                     \
    }                                                                                                        \
    void set##Name(type value) {                                                                             \
        setNumber(FieldId::name, static_cast<std::int32_t>(value));                                          \
    }
    AE_FLAG_FIELDS(AE_FLAG_ACCESSORS)
    AE_REFERENCE_FIELDS(AE_REFERENCE_ACCESSORS)
    AE_NUMBER_FIELDS(AE_NUMBER_ACCESSORS)
#undef AE_FLAG_ACCESSORS
#undef AE_REFERENCE_ACCESSORS
#undef AE_NUMBER_ACCESSORS

    // A flag by its field.
    bool flag(FieldId id) const {
        return flags_[field(id).index];
    }
    void setFlag(FieldId id, bool on) {
        flags_[field(id).index] = on;
    }

    // The modifier block's 18 bytes, undecoded. The block is replaced whole, never checked.
    const Bytes& modifierData() const {
        return modifierData_;
    }
    void setModifierData(Bytes block) {
        modifierData_ = std::move(block);
    }

    // A reference's TagId text, or "No Tag", by its field.
    const std::string& reference(FieldId id) const {
        return references_[field(id).index];
    }
    void setReference(FieldId id, std::string text) {
        references_[field(id).index] = std::move(text);
    }

    // A number as stored, by its field. The stored count of charges of the initial range
    // (initialCharges_To) is a count, not the last charge.
    std::int32_t number(FieldId id) const {
        return numbers_[field(id).index];
    }
    void setNumber(FieldId id, std::int32_t value) {
        numbers_[field(id).index] = value;
    }

    // The artifact's name and TagId as NoTagCheck gives them; set only by initWithData.
    const std::string& stringName() const {
        return stringName_;
    }
    const std::string& tagName() const {
        return tagName_;
    }

    // Whether `text` occurs in the digit set of the weight: "13579bdf", "2367abef", "4567cdef", "89abcdef".
    static bool checkASCII_1(std::string_view text);
    static bool checkASCII_2(std::string_view text);
    static bool checkASCII_4(std::string_view text);
    static bool checkASCII_8(std::string_view text);

private:
    Arti() = default;

    std::array<bool, kFlagCount> flags_{}; // by bit
    Bytes modifierData_;
    std::array<std::string, kReferenceFields.size()> references_; // by a reference's index
    std::array<std::int32_t, kNumberFields.size()> numbers_{};    // by a number's index
    std::string stringName_;
    std::string tagName_;
};

} // namespace ae
