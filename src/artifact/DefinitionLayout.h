#pragma once

#include "catalogue/FieldRow.h"
#include "catalogue/TagHeaderLayout.h"
#include "install/TagKind.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ae {

// Where everything is in an artifact's 168-byte definition, and in the 232-byte loose file that holds it
// after its tag header. Decoding, the save, show, JSON, set and the comparison with the archive copy all
// read these tables, so that no offset is written twice.

inline constexpr std::size_t kDefinitionSize = 168;
inline constexpr std::size_t kLooseArtifactFileSize = kTagHeaderSize + kDefinitionSize; // 232

// The five references to other tags and the five numbers, each in the order that the JSON form lists them:
// a row's slot.
enum class Reference { Collection, MonsterRestrictionTag, MonsterOverrideTag, Projectile, SpecialAbility };
enum class Number { InitialCharges, InitialChargesTo, VanishSeconds, SpecializationRestriction, Inventory };

namespace definition_rows {

constexpr FieldRow undecoded(std::size_t offset, std::size_t width) {
    return {"", offset, width, FieldKind::Undecoded};
}

constexpr FieldRow reference(std::string_view name, std::size_t offset, TagKind kind, Reference slot) {
    return {name, offset, 4, FieldKind::Reference, true, kind, static_cast<std::size_t>(slot)};
}

constexpr FieldRow number(std::string_view name, std::size_t offset, Number slot, bool editable) {
    return {name, offset, 2, FieldKind::Number, editable, TagKind::Arti, static_cast<std::size_t>(slot)};
}

} // namespace definition_rows

// Every byte of the definition, in offset order. Numbers, the flag word and the modifier values are
// big-endian; the undecoded ranges are carried from the loaded definition into the saved one.
inline constexpr std::array<FieldRow, 18> kDefinitionFields = {{
    definition_rows::undecoded(0, 2),
    {"flags", 2, 2, FieldKind::FlagWord, true},
    definition_rows::reference("monsterRestrictionTag", 4, TagKind::Mons, Reference::MonsterRestrictionTag),
    definition_rows::number("specializationRestriction", 8, Number::SpecializationRestriction, false),
    definition_rows::number("initialCharges", 10, Number::InitialCharges, true),
    // The stored count of charges in the initial range; the window shows the range's last charge.
    definition_rows::number("initialCharges_To", 12, Number::InitialChargesTo, true),
    definition_rows::undecoded(14, 2),
    definition_rows::reference("collection", 16, TagKind::Coll, Reference::Collection),
    definition_rows::number("inventory", 20, Number::Inventory, false),
    definition_rows::undecoded(22, 6),
    definition_rows::reference("projectile", 28, TagKind::Proj, Reference::Projectile),
    definition_rows::undecoded(32, 18),
    definition_rows::number("vanishesAfterTimePeriod_Seconds", 50, Number::VanishSeconds, true),
    {"effectModifiers", 52, 18, FieldKind::ModifierBlock, true},
    definition_rows::undecoded(70, 78),
    definition_rows::reference("specialAbility", 148, TagKind::Stli, Reference::SpecialAbility),
    definition_rows::reference("monsterOverrideTag", 152, TagKind::Mons, Reference::MonsterOverrideTag),
    definition_rows::undecoded(156, 12),
}};
static_assert(coversEachByteOnce(kDefinitionFields, kDefinitionSize));

inline constexpr const FieldRow& kFlagWordField = *rowOfKind(kDefinitionFields, FieldKind::FlagWord);
inline constexpr const FieldRow& kModifierBlockField =
    *rowOfKind(kDefinitionFields, FieldKind::ModifierBlock);

constexpr const FieldRow& referenceRow(Reference reference) {
    return *rowOfKind(kDefinitionFields, FieldKind::Reference, static_cast<std::size_t>(reference));
}

constexpr const FieldRow& numberRow(Number number) {
    return *rowOfKind(kDefinitionFields, FieldKind::Number, static_cast<std::size_t>(number));
}

// A definition must reach as far as the last byte that is decoded: 156 bytes.
inline constexpr std::size_t kDecodedDefinitionSize = [] {
    std::size_t end = 0;
    for (const FieldRow& row : kDefinitionFields) {
        if (row.kind != FieldKind::Undecoded && row.end() > end) {
            end = row.end();
        }
    }
    return end;
}();

// The bits of the flag word: bit b is the flag of weight 2^b in the big-endian word. Bit 15 has no name and
// no control; a save keeps what was read there.
struct FlagBit {
    std::string_view name;
    unsigned bit;
};

inline constexpr std::array<FlagBit, 15> kFlagBits = {{
    {"overridesOwnerAttack", 0},
    {"vanishesAfterLastCharge", 1},
    {"overridesOwnerMonster", 2},
    {"remembersChargeCount", 3},
    {"onlyRestrictedMonsterOverrides", 4},
    {"cannotBeHolstered", 5},
    {"cannotBeDiscarded", 6},
    {"vanishesAfterTimePeriod", 7},
    {"restrictedByMonsterCollection", 8},
    {"useOriginalDeathProjectile", 9},
    {"notDroppedOnDeath", 10},
    {"displayChargesAsPercentage", 11},
    {"slowsMonsterSpeed", 12},
    {"altersMonsterYaw", 13},
    {"monsterAttacksDontUseCharges", 14},
}};
inline constexpr std::size_t kFlagCount = kFlagBits.size();
inline constexpr unsigned kUnnamedFlagBit = 15;

// The flags' names by bit.
inline constexpr std::array<std::string_view, kFlagCount> kFlagNames = [] {
    std::array<std::string_view, kFlagCount> names{};
    for (const FlagBit& flag : kFlagBits) {
        names[flag.bit] = flag.name;
    }
    return names;
}();

// The nine effect modifiers of the modifier block, two bytes each, in block order.
inline constexpr std::size_t kModifierCount = 9;
inline constexpr std::size_t kModifierWidth = 2;
inline constexpr std::array<std::string_view, kModifierCount> kModifierNames = {
    "slashingDamage", "kineticDamage", "explosiveDamage", "electricalDamage", "fireDamage",
    "paralysis",      "stone",         "gasDamage",       "confusion",
};
inline constexpr std::size_t kModifierBlockSize = kModifierBlockField.width; // 18
static_assert(kModifierBlockSize == kModifierCount * kModifierWidth);

// The references and the numbers in the order of the JSON form, with what their rows say of them.
struct ReferenceField {
    Reference reference;
    std::string_view name;
    std::size_t offset; // in the definition; four bytes, a TagId
    TagKind kind;
};

struct NumberField {
    Number number;
    std::string_view name;
    std::size_t offset; // in the definition; two bytes
    bool editable;
};

inline constexpr std::array<ReferenceField, 5> kReferenceFields = [] {
    std::array<ReferenceField, 5> fields{};
    for (std::size_t slot = 0; slot < fields.size(); ++slot) {
        const FieldRow& row = referenceRow(static_cast<Reference>(slot));
        fields[slot] = {static_cast<Reference>(slot), row.name, row.offset, row.refersTo};
    }
    return fields;
}();

inline constexpr std::array<NumberField, 5> kNumberFields = [] {
    std::array<NumberField, 5> fields{};
    for (std::size_t slot = 0; slot < fields.size(); ++slot) {
        const FieldRow& row = numberRow(static_cast<Number>(slot));
        fields[slot] = {static_cast<Number>(slot), row.name, row.offset, row.editable};
    }
    return fields;
}();

constexpr const ReferenceField& referenceField(Reference reference) {
    return kReferenceFields[static_cast<std::size_t>(reference)];
}

constexpr const NumberField& numberField(Number number) {
    return kNumberFields[static_cast<std::size_t>(number)];
}

// The JSON object that holds the values of a kind of field: "flags", "references", "effectModifiers"; an
// empty text for the numbers, which stand at the top of an artifact's object.
constexpr std::string_view jsonGroup(FieldKind kind) {
    switch (kind) {
    case FieldKind::FlagWord:
        return "flags";
    case FieldKind::Reference:
        return "references";
    case FieldKind::ModifierBlock:
        return "effectModifiers";
    default:
        return {};
    }
}

// A field that a control of the editor shows and `set` names: one flag, a reference, a number or one effect
// modifier. The control, the JSON key and the field share one name.
struct NamedField {
    FieldKind kind;    // FlagWord for a flag, ModifierBlock for an effect modifier
    std::size_t index; // the flag's bit, the reference's or the number's slot, the modifier's place
    std::string_view name;
    bool editable;

    Reference reference() const { return static_cast<Reference>(index); }
    Number number() const { return static_cast<Number>(index); }
    // Its key in an artifact's JSON object, with the group in front: "flags.cannotBeHolstered".
    std::string dottedKey() const;
};

// The field of a short name ("cannotBeHolstered") or of its dotted key ("flags.cannotBeHolstered"); none for
// any other name, a name under another group's key included.
std::optional<NamedField> fieldNamed(std::string_view key);

// Every named field, in the order of the JSON form: the flags, the references, the numbers, the modifiers.
inline constexpr std::size_t kNamedFieldCount =
    kFlagCount + kReferenceFields.size() + kNumberFields.size() + kModifierCount;
const std::array<NamedField, kNamedFieldCount>& allNamedFields();

// The two blocks of a loose artifact file.
enum class FileBlock { TagHeader, Definition };

// A row of either table, placed in the 232 bytes of a loose artifact file.
struct LooseFileField {
    const FieldRow* row;
    FileBlock block;
    std::size_t fileOffset;

    constexpr std::size_t width() const { return row->width; }
    constexpr std::size_t fileEnd() const { return fileOffset + row->width; }
};

// The rows of the tag header, then those of the definition: every byte of the loose file once.
inline constexpr std::array<LooseFileField, kTagHeaderFields.size() + kDefinitionFields.size()>
    kLooseFileFields = [] {
        std::array<LooseFileField, kTagHeaderFields.size() + kDefinitionFields.size()> fields{};
        std::size_t i = 0;
        for (const FieldRow& row : kTagHeaderFields) {
            fields[i++] = {&row, FileBlock::TagHeader, row.offset};
        }
        for (const FieldRow& row : kDefinitionFields) {
            fields[i++] = {&row, FileBlock::Definition, kTagHeaderSize + row.offset};
        }
        return fields;
    }();

// The row that holds byte `fileOffset` of a loose artifact file; none past byte 231.
constexpr std::optional<LooseFileField> looseFileFieldAt(std::size_t fileOffset) {
    for (const LooseFileField& field : kLooseFileFields) {
        if (fileOffset >= field.fileOffset && fileOffset < field.fileEnd()) {
            return field;
        }
    }
    return std::nullopt;
}

// Where a field lies in a loose artifact file.
struct FileRange {
    std::size_t fileOffset;
    std::size_t width;
    // For a flag: its bit in the flag word that the range holds; 0 for any other field.
    std::uint16_t flagMask = 0;

    friend bool operator==(const FileRange&, const FileRange&) = default;
};

// The bytes of a field by the name that its control shares: a flag names its flag word (with its bit), a
// reference or a number its own bytes, an effect modifier its two bytes inside the modifier block, and the
// rows' own names ("flags", "effectModifiers", "name", "tagId", "position", "length") their rows. Dotted keys
// are taken too. None for any other name.
std::optional<FileRange> looseFileRangeOf(std::string_view name);

} // namespace ae
