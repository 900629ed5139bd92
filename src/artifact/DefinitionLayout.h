#pragma once

#include "catalogue/FieldRow.h"
#include "catalogue/TagHeaderLayout.h"
#include "codec/Translatable.h"
#include "install/TagKind.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ae {

// Where everything is in an artifact's 168-byte definition, and in the 232-byte loose file that holds it
// after its tag header. Decoding, the save, show, JSON, set, the editor's controls, its history and the bytes
// view all read these tables, so that no field is named, placed or listed twice.

inline constexpr std::size_t kDefinitionSize = 168;
inline constexpr std::size_t kLooseArtifactFileSize = kTagHeaderSize + kDefinitionSize; // 232

// Every named field of an artifact, once, in the order of the JSON form: its one name (the JSON key, the
// FIELD of `set`, the object name of its control, what the document says changed, what the bytes view
// calls its bytes), the same name capitalised (for the record's setters) and the words of its label.
// Each field's label is marked for the translators: a window shows it in the user's language.
// Flags are listed by bit; the FieldId enumeration, the field table and the accessors of Arti are all made
// from these lists.
#define AE_FLAG_FIELDS(X)                                                                                    \
    X(overridesOwnerAttack, OverridesOwnerAttack,                                                            \
      AE_TRANSLATE_NOOP("ae::Field", "Overrides owner's attack"))                                            \
    X(vanishesAfterLastCharge, VanishesAfterLastCharge,                                                      \
      AE_TRANSLATE_NOOP("ae::Field", "Vanishes after last charge"))                                          \
    X(overridesOwnerMonster, OverridesOwnerMonster,                                                          \
      AE_TRANSLATE_NOOP("ae::Field", "Overrides owner's monster"))                                           \
    X(remembersChargeCount, RemembersChargeCount, AE_TRANSLATE_NOOP("ae::Field", "Remembers charge count"))  \
    X(onlyRestrictedMonsterOverrides, OnlyRestrictedMonsterOverrides,                                        \
      AE_TRANSLATE_NOOP("ae::Field", "Only restricted monster overrides"))                                   \
    X(cannotBeHolstered, CannotBeHolstered, AE_TRANSLATE_NOOP("ae::Field", "Cannot be holstered"))           \
    X(cannotBeDiscarded, CannotBeDiscarded, AE_TRANSLATE_NOOP("ae::Field", "Cannot be discarded"))           \
    X(vanishesAfterTimePeriod, VanishesAfterTimePeriod,                                                      \
      AE_TRANSLATE_NOOP("ae::Field", "Vanishes after a time"))                                               \
    X(restrictedByMonsterCollection, RestrictedByMonsterCollection,                                          \
      AE_TRANSLATE_NOOP("ae::Field", "Restricted by monster collection"))                                    \
    X(useOriginalDeathProjectile, UseOriginalDeathProjectile,                                                \
      AE_TRANSLATE_NOOP("ae::Field", "Uses original death projectile"))                                      \
    X(notDroppedOnDeath, NotDroppedOnDeath, AE_TRANSLATE_NOOP("ae::Field", "Not dropped on death"))          \
    X(displayChargesAsPercentage, DisplayChargesAsPercentage,                                                \
      AE_TRANSLATE_NOOP("ae::Field", "Display charges as percentage"))                                       \
    X(slowsMonsterSpeed, SlowsMonsterSpeed, AE_TRANSLATE_NOOP("ae::Field", "Slows monster speed"))           \
    X(altersMonsterYaw, AltersMonsterYaw, AE_TRANSLATE_NOOP("ae::Field", "Alters monster yaw"))              \
    X(monsterAttacksDontUseCharges, MonsterAttacksDontUseCharges,                                            \
      AE_TRANSLATE_NOOP("ae::Field", "Monster attacks don't use charges"))

// The references: offset in the definition (four bytes, a TagId) and the kind of tag they name.
#define AE_REFERENCE_FIELDS(X)                                                                               \
    X(collection, Collection, AE_TRANSLATE_NOOP("ae::Field", "Collection"), 16, TagKind::Coll)               \
    X(monsterRestrictionTag, MonsterRestrictionTag, AE_TRANSLATE_NOOP("ae::Field", "Monster restriction"),   \
      4, TagKind::Mons)                                                                                      \
    X(monsterOverrideTag, MonsterOverrideTag, AE_TRANSLATE_NOOP("ae::Field", "Monster override"), 152,       \
      TagKind::Mons)                                                                                         \
    X(projectile, Projectile, AE_TRANSLATE_NOOP("ae::Field", "Projectile"), 28, TagKind::Proj)               \
    X(specialAbility, SpecialAbility, AE_TRANSLATE_NOOP("ae::Field", "Special ability"), 148, TagKind::Stli)

// The numbers: offset in the definition (two bytes, big-endian), whether the window edits them, the type of
// the record's accessors, and the rule by which a text stands for the stored word (NumberRule, below): a
// count in words of its unit, or the last value of a range that starts at another number.
#define AE_NUMBER_FIELDS(X)                                                                                  \
    X(initialCharges, InitialCharges, AE_TRANSLATE_NOOP("ae::Field", "Initial charges"), 10, true,           \
      std::uint32_t, NumberRule::count(kChargeWords))                                                        \
    X(initialCharges_To, InitialCharges_To, AE_TRANSLATE_NOOP("ae::Field", "Initial charges, last"), 12,     \
      true, std::int32_t, NumberRule::lastOfRange(FieldId::initialCharges))                                  \
    X(vanishesAfterTimePeriod_Seconds, VanishesAfterTimePeriod_Seconds,                                      \
      AE_TRANSLATE_NOOP("ae::Field", "Vanish time in seconds"), 50, true, std::int32_t,                      \
      NumberRule::count(kSecondWords))                                                                       \
    X(specializationRestriction, SpecializationRestriction,                                                  \
      AE_TRANSLATE_NOOP("ae::Field", "Specialization restriction"), 8, false, std::int32_t,                  \
      NumberRule::count(kWholeNumberWords))                                                                  \
    X(inventory, Inventory, AE_TRANSLATE_NOOP("ae::Field", "Inventory"), 20, false, std::int32_t,            \
      NumberRule::count(kWholeNumberWords))

// The nine effect modifiers of the modifier block, two bytes each, in block order.
#define AE_MODIFIER_FIELDS(X)                                                                                \
    X(slashingDamage, SlashingDamage, AE_TRANSLATE_NOOP("ae::Field", "Slashing"))                            \
    X(kineticDamage, KineticDamage, AE_TRANSLATE_NOOP("ae::Field", "Kinetic"))                               \
    X(explosiveDamage, ExplosiveDamage, AE_TRANSLATE_NOOP("ae::Field", "Explosive"))                         \
    X(electricalDamage, ElectricalDamage, AE_TRANSLATE_NOOP("ae::Field", "Electrical"))                      \
    X(fireDamage, FireDamage, AE_TRANSLATE_NOOP("ae::Field", "Fire"))                                        \
    X(paralysis, Paralysis, AE_TRANSLATE_NOOP("ae::Field", "Paralysis"))                                     \
    X(stone, Stone, AE_TRANSLATE_NOOP("ae::Field", "Stone"))                                                 \
    X(gasDamage, GasDamage, AE_TRANSLATE_NOOP("ae::Field", "Gas"))                                           \
    X(confusion, Confusion, AE_TRANSLATE_NOOP("ae::Field", "Confusion"))

// A named field. The enumerators are the fields' names as they are everywhere else.
enum class FieldId : std::uint8_t {
#define AE_FIELD_ENUMERATOR(name, ...) name,
    AE_FLAG_FIELDS(AE_FIELD_ENUMERATOR) AE_REFERENCE_FIELDS(AE_FIELD_ENUMERATOR)
        AE_NUMBER_FIELDS(AE_FIELD_ENUMERATOR) effectModifiers,
    AE_MODIFIER_FIELDS(AE_FIELD_ENUMERATOR)
#undef AE_FIELD_ENUMERATOR
};

inline constexpr std::size_t kFlagWordOffset = 2;
inline constexpr std::size_t kFlagWordBits = 16;

// What a count's refusal says, in the words of its unit: a text that is no whole number, and one above 65535.
struct CountWords {
    const char* notWhole = nullptr;
    const char* tooHigh = nullptr;
};
inline constexpr CountWords kChargeWords{
    AE_TRANSLATE_NOOP("ae::FieldError", "must be a whole number of charges from 0 to 65535, not \"%1\""),
    AE_TRANSLATE_NOOP("ae::FieldError", "must be at most 65535 charges, not \"%1\"")};
inline constexpr CountWords kSecondWords{
    AE_TRANSLATE_NOOP("ae::FieldError", "must be a whole number of seconds from 0 to 65535, not \"%1\""),
    AE_TRANSLATE_NOOP("ae::FieldError", "must be at most 65535 seconds, not \"%1\"")};
inline constexpr CountWords kWholeNumberWords{
    AE_TRANSLATE_NOOP("ae::FieldError", "must be a whole number from 0 to 65535, not \"%1\""),
    AE_TRANSLATE_NOOP("ae::FieldError", "must be at most 65535, not \"%1\"")};

// How a number's text stands for its stored 16-bit word (NumberRules.h applies it).
struct NumberRule {
    enum class Codec : std::uint8_t {
        Count,       // the word itself, in decimal: 0 to 65535
        LastOfRange, // the last value of the range that starts at `rangeStart`; the word is the range's
                     // count, and 0 when the range's start is 0 (no range)
    };
    Codec codec = Codec::Count;
    CountWords words{};   // a Count's
    FieldId rangeStart{}; // a LastOfRange's partner: the counted number that starts the range

    static constexpr NumberRule count(CountWords words) { return {Codec::Count, words}; }
    static constexpr NumberRule lastOfRange(FieldId start) { return {Codec::LastOfRange, {}, start}; }
};
inline constexpr std::size_t kModifierBlockOffset = 52;
inline constexpr std::size_t kModifierWidth = 2;

// One named field.
struct Field {
    FieldId id;
    std::string_view name;
    std::string_view label; // how the window labels its control, and the texts of Undo name it
    FieldKind kind;         // Flag, Reference, Number, ModifierBlock or Modifier
    std::size_t offset;     // in the definition: for a flag, its flag word's
    std::size_t width;      // for a flag, its flag word's
    std::uint16_t mask = 0; // a flag's bit in its word
    std::size_t index = 0;  // its place among the fields of its kind: a flag's bit, a modifier's place
    TagKind refersTo = TagKind::Arti; // a reference: the kind of tag it names
    bool editable = true;
    NumberRule number{}; // a number's codec and range
    // Another field whose stored bytes follow from this one's value as well: the range end whose rangeStart
    // this is (the first charge decides the stored count of the range that the last charge ends). Worked
    // out from the rows that name their partner.
    std::optional<FieldId> alsoStores = std::nullopt;

    constexpr std::size_t end() const { return offset + width; }
};

namespace field_table {

constexpr std::size_t placeAfter(FieldId id, FieldId first) {
    return static_cast<std::size_t>(id) - static_cast<std::size_t>(first);
}

constexpr Field flag(FieldId id, std::string_view name, std::string_view label) {
    const std::size_t bit = placeAfter(id, FieldId::overridesOwnerAttack);
    if (bit >= kFlagWordBits) {
        throw "a flag word holds 16 flags: a further flag needs a flag word of its own";
    }
    return {id, name, label, FieldKind::Flag, kFlagWordOffset, 2, static_cast<std::uint16_t>(1U << bit), bit};
}

constexpr Field reference(FieldId id, std::string_view name, std::string_view label, std::size_t offset,
                          TagKind kind) {
    return {id, name, label, FieldKind::Reference, offset, 4, 0, placeAfter(id, FieldId::collection), kind};
}

constexpr Field number(FieldId id, std::string_view name, std::string_view label, std::size_t offset,
                       bool editable, NumberRule rule) {
    Field field{id, name, label, FieldKind::Number, offset, 2, 0, placeAfter(id, FieldId::initialCharges)};
    field.editable = editable;
    field.number = rule;
    return field;
}

// The rows with each range's start told which field it also stores; a range must start at a counted number.
template <std::size_t kCount>
constexpr std::array<Field, kCount> withPartners(std::array<Field, kCount> rows) {
    for (const Field& row : rows) {
        if (row.kind == FieldKind::Number && row.number.codec == NumberRule::Codec::LastOfRange) {
            Field& start = rows[static_cast<std::size_t>(row.number.rangeStart)];
            if (start.kind != FieldKind::Number || start.number.codec != NumberRule::Codec::Count ||
                start.alsoStores || start.editable != row.editable) {
                throw "a range's last value names its start: a counted number, the start of no other range, "
                      "as editable as the range's end";
            }
            start.alsoStores = row.id;
        }
    }
    return rows;
}

constexpr Field modifier(FieldId id, std::string_view name, std::string_view label) {
    const std::size_t place = placeAfter(id, FieldId::slashingDamage);
    return {
        id, name, label, FieldKind::Modifier, kModifierBlockOffset + kModifierWidth * place, kModifierWidth,
        0,  place};
}

} // namespace field_table

// The named fields, each at the place of its FieldId.
inline constexpr std::array kFields = field_table::withPartners(std::array{
#define AE_FLAG_ENTRY(name, Name, label) field_table::flag(FieldId::name, #name, label),
#define AE_REFERENCE_ENTRY(name, Name, label, offset, kind)                                                  \
    field_table::reference(FieldId::name, #name, label, offset, kind),
#define AE_NUMBER_ENTRY(name, Name, label, offset, editable, type, rule)                                     \
    field_table::number(FieldId::name, #name, label, offset, editable, rule),
#define AE_MODIFIER_ENTRY(name, Name, label) field_table::modifier(FieldId::name, #name, label),
    AE_FLAG_FIELDS(AE_FLAG_ENTRY) AE_REFERENCE_FIELDS(AE_REFERENCE_ENTRY) AE_NUMBER_FIELDS(AE_NUMBER_ENTRY)
        Field{FieldId::effectModifiers, "effectModifiers", AE_TRANSLATE_NOOP("ae::Field", "Effect Modifiers"),
              FieldKind::ModifierBlock, kModifierBlockOffset, 18},
    AE_MODIFIER_FIELDS(AE_MODIFIER_ENTRY)
#undef AE_FLAG_ENTRY
#undef AE_REFERENCE_ENTRY
#undef AE_NUMBER_ENTRY
#undef AE_MODIFIER_ENTRY
});
inline constexpr std::size_t kFieldCount = kFields.size();

constexpr const Field& field(FieldId id) {
    return kFields[static_cast<std::size_t>(id)];
}

namespace field_table {

constexpr bool inFieldIdOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (static_cast<std::size_t>(kFields[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inFieldIdOrder());

constexpr std::size_t countOfKind(FieldKind kind) {
    std::size_t count = 0;
    for (const Field& field : kFields) {
        count += field.kind == kind ? 1 : 0;
    }
    return count;
}

template <FieldKind kKind>
constexpr std::array<FieldId, countOfKind(kKind)> fieldsOfKind() {
    std::array<FieldId, countOfKind(kKind)> fields{};
    std::size_t i = 0;
    for (const Field& field : kFields) {
        if (field.kind == kKind) {
            fields[i++] = field.id;
        }
    }
    return fields;
}

template <bool (*kBelongs)(const Field&)>
constexpr auto fieldsWhere() {
    constexpr std::size_t kCount = [] {
        std::size_t count = 0;
        for (const Field& field : kFields) {
            if (kBelongs(field)) {
                ++count;
            }
        }
        return count;
    }();
    std::array<FieldId, kCount> fields{};
    std::size_t i = 0;
    for (const Field& field : kFields) {
        if (kBelongs(field)) {
            fields[i++] = field.id;
        }
    }
    return fields;
}

constexpr bool isEditableNumber(const Field& field) {
    return field.kind == FieldKind::Number && field.editable;
}

constexpr bool isFormField(const Field& field) {
    return field.kind != FieldKind::ModifierBlock;
}

} // namespace field_table

// The fields of each kind, in table order: the flags by bit, the references and numbers in the order of the
// JSON form, the modifiers in block order.
inline constexpr auto kFlagFields = field_table::fieldsOfKind<FieldKind::Flag>();
inline constexpr auto kReferenceFields = field_table::fieldsOfKind<FieldKind::Reference>();
inline constexpr auto kNumberFields = field_table::fieldsOfKind<FieldKind::Number>();
inline constexpr auto kModifierFields = field_table::fieldsOfKind<FieldKind::Modifier>();
inline constexpr std::size_t kFlagCount = kFlagFields.size();
inline constexpr std::size_t kModifierCount = kModifierFields.size();
inline constexpr std::size_t kModifierBlockSize = field(FieldId::effectModifiers).width; // 18
static_assert(kModifierBlockSize == kModifierCount * kModifierWidth);

// The bits of the flag word that no flag names: no control shows them, and a save keeps them as read.
inline constexpr std::uint16_t kKeptFlagBits = [] {
    unsigned named = 0;
    for (FieldId id : kFlagFields) {
        named |= field(id).mask;
    }
    return static_cast<std::uint16_t>(~named & 0xFFFFU);
}();

// The numbers that the window shows and edits, in table order.
inline constexpr auto kEditableNumberFields = field_table::fieldsWhere<field_table::isEditableNumber>();

// The flag of bit `bit` of the flag word, one of the first kFlagCount.
constexpr FieldId flagField(std::size_t bit) {
    return kFlagFields[bit];
}

// Every named field in the order of the JSON form, the modifier block left out (its values stand for it).
inline constexpr auto kFormFields = field_table::fieldsWhere<field_table::isFormField>();

namespace definition_rows {

constexpr FieldRow undecoded(std::size_t offset, std::size_t width) {
    return {"", offset, width, FieldKind::Undecoded};
}

// The row of a field that has its own bytes; the row's slot is its FieldId.
constexpr FieldRow of(FieldId id) {
    const Field& named = field(id);
    return {named.name,
            named.offset,
            named.width,
            named.kind,
            named.editable,
            named.refersTo,
            static_cast<std::size_t>(id)};
}

} // namespace definition_rows

// Every byte of the definition, in offset order. Numbers, the flag word and the modifier values are
// big-endian; the undecoded ranges are carried from the loaded definition into the saved one.
inline constexpr std::array<FieldRow, 18> kDefinitionFields = {{
    definition_rows::undecoded(0, 2),
    {"flags", kFlagWordOffset, 2, FieldKind::FlagWord, true},
    definition_rows::of(FieldId::monsterRestrictionTag),
    definition_rows::of(FieldId::specializationRestriction),
    definition_rows::of(FieldId::initialCharges),
    // The stored count of charges in the initial range; the window shows the range's last charge.
    definition_rows::of(FieldId::initialCharges_To),
    definition_rows::undecoded(14, 2),
    definition_rows::of(FieldId::collection),
    definition_rows::of(FieldId::inventory),
    definition_rows::undecoded(22, 6),
    definition_rows::of(FieldId::projectile),
    definition_rows::undecoded(32, 18),
    definition_rows::of(FieldId::vanishesAfterTimePeriod_Seconds),
    definition_rows::of(FieldId::effectModifiers),
    definition_rows::undecoded(70, 78),
    definition_rows::of(FieldId::specialAbility),
    definition_rows::of(FieldId::monsterOverrideTag),
    definition_rows::undecoded(156, 12),
}};
static_assert(coversEachByteOnce(kDefinitionFields, kDefinitionSize));

// The first field of `fields` that has bytes of its own (a reference, a number, the modifier block) and no
// row of them in `rows`; none when each has its row.
constexpr std::optional<FieldId> fieldWithoutItsRow(std::span<const Field> fields,
                                                    std::span<const FieldRow> rows) {
    for (const Field& named : fields) {
        if (named.kind != FieldKind::Reference && named.kind != FieldKind::Number &&
            named.kind != FieldKind::ModifierBlock) {
            continue;
        }
        // Searched here rather than through rowOfKind: g++'s UndefinedBehaviorSanitizer makes a comparison of
        // its pointer with nullptr no constant expression.
        bool hasRow = false;
        for (const FieldRow& row : rows) {
            hasRow = hasRow || (row.kind == named.kind && row.slot == static_cast<std::size_t>(named.id) &&
                                row.offset == named.offset && row.width == named.width);
        }
        if (!hasRow) {
            return named.id;
        }
    }
    return std::nullopt;
}
static_assert(!fieldWithoutItsRow(kFields, kDefinitionFields),
              "a reference or a number has no row of its bytes in kDefinitionFields: put "
              "definition_rows::of(FieldId::name) in place of the undecoded bytes that it takes");

inline constexpr const FieldRow& kFlagWordField = *rowOfKind(kDefinitionFields, FieldKind::FlagWord);

// The field of a named row of the definition's table (a reference, a number or the modifier block).
constexpr FieldId fieldOfRow(const FieldRow& row) {
    return static_cast<FieldId>(row.slot);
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

// The JSON object that holds the values of a kind of field: "flags", "references", "effectModifiers"; an
// empty text for the numbers, which stand at the top of an artifact's object.
constexpr std::string_view jsonGroup(FieldKind kind) {
    switch (kind) {
    case FieldKind::Flag:
    case FieldKind::FlagWord:
        return "flags";
    case FieldKind::Reference:
        return "references";
    case FieldKind::Modifier:
    case FieldKind::ModifierBlock:
        return "effectModifiers";
    default:
        return {};
    }
}

// A field's key in an artifact's JSON object, with its group in front: "flags.cannotBeHolstered".
std::string dottedKey(FieldId id);

// The field of a short name ("cannotBeHolstered") or of its dotted key ("flags.cannotBeHolstered"), in any
// case (sameNameInAnyCase); none for any other name, a name under another group's key included. The
// modifier block is found by its name, "effectModifiers", as well.
std::optional<FieldId> fieldNamed(std::string_view key);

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

// The bytes of a field: a flag names its flag word (with its bit), every other field its own bytes.
constexpr FileRange looseFileRangeOf(FieldId id) {
    const Field& named = field(id);
    return {kTagHeaderSize + named.offset, named.width, named.mask};
}

// The bytes of a name: a field's (by fieldNamed), or the rows' own names ("flags", "name", "tagId",
// "position", "length"). None for any other name.
std::optional<FileRange> looseFileRangeOf(std::string_view name);

} // namespace ae
