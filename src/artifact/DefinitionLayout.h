#pragma once

#include "install/TagKind.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace ae {

// Where things are in an artifact's 168-byte definition and in the 232-byte loose file that holds it. This
// one table drives decoding, the save, JSON and comparisons, so that no offset is written twice.

inline constexpr std::size_t kTagHeaderSize = 64;
inline constexpr std::size_t kDefinitionSize = 168;
inline constexpr std::size_t kLooseArtifactFileSize = kTagHeaderSize + kDefinitionSize; // 232
// The parts of the 64-byte tag header that the editor reads: the name and the TagId.
inline constexpr std::size_t kTagNameOffset = 4;
inline constexpr std::size_t kTagNameSize = 32;
inline constexpr std::size_t kTagIdOffsetInHeader = 40;

// A definition must reach this far for every field to decode.
inline constexpr std::size_t kDecodedDefinitionSize = 156;

inline constexpr std::size_t kFlagsOffset = 2;
inline constexpr std::size_t kModifierOffset = 52;
inline constexpr std::size_t kModifierCount = 9;
inline constexpr std::size_t kModifierBlockSize = 2 * kModifierCount; // 18

// The fifteen flags of the flag word, by bit; bit 15 has no name and no control.
inline constexpr std::array<std::string_view, 15> kFlagNames = {
    "overridesOwnerAttack",           // bit 0
    "vanishesAfterLastCharge",        // bit 1
    "overridesOwnerMonster",          // bit 2
    "remembersChargeCount",           // bit 3
    "onlyRestrictedMonsterOverrides", // bit 4
    "cannotBeHolstered",              // bit 5
    "cannotBeDiscarded",              // bit 6
    "vanishesAfterTimePeriod",        // bit 7
    "restrictedByMonsterCollection",  // bit 8
    "useOriginalDeathProjectile",     // bit 9
    "notDroppedOnDeath",              // bit 10
    "displayChargesAsPercentage",     // bit 11
    "slowsMonsterSpeed",              // bit 12
    "altersMonsterYaw",               // bit 13
    "monsterAttacksDontUseCharges",   // bit 14
};
inline constexpr std::size_t kFlagCount = kFlagNames.size();
inline constexpr unsigned kUnnamedFlagBit = 15;

// The five references to other tags, in the order the JSON form lists them.
enum class Reference { Collection, MonsterRestrictionTag, MonsterOverrideTag, Projectile, SpecialAbility };

struct ReferenceField {
    Reference reference;
    std::string_view name;
    std::size_t offset; // four bytes: a TagId
    TagKind kind;
};

inline constexpr std::array<ReferenceField, 5> kReferenceFields = {{
    {Reference::Collection, "collection", 16, TagKind::Coll},
    {Reference::MonsterRestrictionTag, "monsterRestrictionTag", 4, TagKind::Mons},
    {Reference::MonsterOverrideTag, "monsterOverrideTag", 152, TagKind::Mons},
    {Reference::Projectile, "projectile", 28, TagKind::Proj},
    {Reference::SpecialAbility, "specialAbility", 148, TagKind::Stli},
}};

constexpr const ReferenceField& referenceField(Reference reference) {
    return kReferenceFields[static_cast<std::size_t>(reference)];
}

// The five 16-bit numbers.
enum class Number { InitialCharges, InitialChargesTo, VanishSeconds, SpecializationRestriction, Inventory };

struct NumberField {
    Number number;
    std::string_view name;
    std::size_t offset; // two bytes, big-endian
};

inline constexpr std::array<NumberField, 5> kNumberFields = {{
    {Number::InitialCharges, "initialCharges", 10},
    {Number::InitialChargesTo, "initialCharges_To", 12},
    {Number::VanishSeconds, "vanishesAfterTimePeriod_Seconds", 50},
    {Number::SpecializationRestriction, "specializationRestriction", 8},
    {Number::Inventory, "inventory", 20},
}};

constexpr const NumberField& numberField(Number number) {
    return kNumberFields[static_cast<std::size_t>(number)];
}

// The nine effect modifiers, in block order.
inline constexpr std::array<std::string_view, kModifierCount> kModifierNames = {
    "slashingDamage", "kineticDamage", "explosiveDamage", "electricalDamage", "fireDamage",
    "paralysis",      "stone",         "gasDamage",       "confusion",
};

// Whether definition byte `offset` belongs to a field that the record decodes; the other 118 bytes are
// carried unchanged.
constexpr bool isDecodedByte(std::size_t offset) {
    if (offset >= kFlagsOffset && offset < kFlagsOffset + 2) {
        return true;
    }
    if (offset >= kModifierOffset && offset < kModifierOffset + kModifierBlockSize) {
        return true;
    }
    for (const ReferenceField& field : kReferenceFields) {
        if (offset >= field.offset && offset < field.offset + 4) {
            return true;
        }
    }
    for (const NumberField& field : kNumberFields) {
        if (offset >= field.offset && offset < field.offset + 2) {
            return true;
        }
    }
    return false;
}

} // namespace ae
