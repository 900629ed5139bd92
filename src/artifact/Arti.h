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

// The decoded form of one artifact definition: fifteen flags, five references (TagId texts, or "No Tag"),
// five numbers and the undecoded block of nine effect modifiers, with the artifact's name and TagId text.
class Arti {
public:
    // Decodes a definition, row by row of its layout, with the name and TagId of the artifact's catalogue
    // entry. It must reach the last decoded byte (156 bytes; bytes past 155 are never read); a shorter one
    // gives an Error and no record.
    static Result<Arti> initWithData(ByteView definition, const TagEntry& tagHeader);

    bool overridesOwnerAttack() const { return flag(0); }
    bool vanishesAfterLastCharge() const { return flag(1); }
    bool overridesOwnerMonster() const { return flag(2); }
    bool remembersChargeCount() const { return flag(3); }
    bool onlyRestrictedMonsterOverrides() const { return flag(4); }
    bool cannotBeHolstered() const { return flag(5); }
    bool cannotBeDiscarded() const { return flag(6); }
    bool vanishesAfterTimePeriod() const { return flag(7); }
    bool restrictedByMonsterCollection() const { return flag(8); }
    bool useOriginalDeathProjectile() const { return flag(9); }
    bool notDroppedOnDeath() const { return flag(10); }
    bool displayChargesAsPercentage() const { return flag(11); }
    bool slowsMonsterSpeed() const { return flag(12); }
    bool altersMonsterYaw() const { return flag(13); }
    bool monsterAttacksDontUseCharges() const { return flag(14); }

    void setOverridesOwnerAttack(bool on) { setFlag(0, on); }
    void setVanishesAfterLastCharge(bool on) { setFlag(1, on); }
    void setOverridesOwnerMonster(bool on) { setFlag(2, on); }
    void setRemembersChargeCount(bool on) { setFlag(3, on); }
    void setOnlyRestrictedMonsterOverrides(bool on) { setFlag(4, on); }
    void setCannotBeHolstered(bool on) { setFlag(5, on); }
    void setCannotBeDiscarded(bool on) { setFlag(6, on); }
    void setVanishesAfterTimePeriod(bool on) { setFlag(7, on); }
    void setRestrictedByMonsterCollection(bool on) { setFlag(8, on); }
    void setUseOriginalDeathProjectile(bool on) { setFlag(9, on); }
    void setNotDroppedOnDeath(bool on) { setFlag(10, on); }
    void setDisplayChargesAsPercentage(bool on) { setFlag(11, on); }
    void setSlowsMonsterSpeed(bool on) { setFlag(12, on); }
    void setAltersMonsterYaw(bool on) { setFlag(13, on); }
    void setMonsterAttacksDontUseCharges(bool on) { setFlag(14, on); }

    // A flag by its bit in the flag word, 0 to 14.
    bool flag(std::size_t bit) const { return flags_[bit]; }
    void setFlag(std::size_t bit, bool on) { flags_[bit] = on; }

    // The modifier block's 18 bytes, undecoded. The block is replaced whole, never checked.
    const Bytes& modifierData() const { return modifierData_; }
    void setModifierData(Bytes block) { modifierData_ = std::move(block); }

    const std::string& collection() const { return reference(Reference::Collection); }
    const std::string& monsterRestrictionTag() const { return reference(Reference::MonsterRestrictionTag); }
    const std::string& monsterOverrideTag() const { return reference(Reference::MonsterOverrideTag); }
    const std::string& projectile() const { return reference(Reference::Projectile); }
    const std::string& specialAbility() const { return reference(Reference::SpecialAbility); }
    void setCollection(std::string text) { setReference(Reference::Collection, std::move(text)); }
    void setMonsterRestrictionTag(std::string text) {
        setReference(Reference::MonsterRestrictionTag, std::move(text));
    }
    void setMonsterOverrideTag(std::string text) {
        setReference(Reference::MonsterOverrideTag, std::move(text));
    }
    void setProjectile(std::string text) { setReference(Reference::Projectile, std::move(text)); }
    void setSpecialAbility(std::string text) { setReference(Reference::SpecialAbility, std::move(text)); }

    const std::string& reference(Reference which) const {
        return references_[static_cast<std::size_t>(which)];
    }
    void setReference(Reference which, std::string text) {
        references_[static_cast<std::size_t>(which)] = std::move(text);
    }

    std::int32_t specializationRestriction() const { return number(Number::SpecializationRestriction); }
    std::int32_t inventory() const { return number(Number::Inventory); }
    std::uint32_t initialCharges() const {
        return static_cast<std::uint32_t>(number(Number::InitialCharges));
    }
    // The stored count of charges in the initial range, not the last charge.
    std::int32_t initialCharges_To() const { return number(Number::InitialChargesTo); }
    std::int32_t vanishesAfterTimePeriod_Seconds() const { return number(Number::VanishSeconds); }
    void setSpecializationRestriction(std::int32_t value) {
        setNumber(Number::SpecializationRestriction, value);
    }
    void setInventory(std::int32_t value) { setNumber(Number::Inventory, value); }
    void setInitialCharges(std::uint32_t value) {
        setNumber(Number::InitialCharges, static_cast<std::int32_t>(value));
    }
    void setInitialCharges_To(std::int32_t value) { setNumber(Number::InitialChargesTo, value); }
    void setVanishesAfterTimePeriod_Seconds(std::int32_t value) { setNumber(Number::VanishSeconds, value); }

    // A number as stored, by its field.
    std::int32_t number(Number which) const { return numbers_[static_cast<std::size_t>(which)]; }
    void setNumber(Number which, std::int32_t value) { numbers_[static_cast<std::size_t>(which)] = value; }

    // The artifact's name and TagId as NoTagCheck gives them; set only by initWithData.
    const std::string& stringName() const { return stringName_; }
    const std::string& tagName() const { return tagName_; }

    // Whether `text` occurs in the digit set of the weight: "13579bdf", "2367abef", "4567cdef", "89abcdef".
    static bool checkASCII_1(std::string_view text);
    static bool checkASCII_2(std::string_view text);
    static bool checkASCII_4(std::string_view text);
    static bool checkASCII_8(std::string_view text);

private:
    Arti() = default;

    std::array<bool, kFlagCount> flags_{};
    Bytes modifierData_;
    std::array<std::string, kReferenceFields.size()> references_;
    std::array<std::int32_t, kNumberFields.size()> numbers_{};
    std::string stringName_;
    std::string tagName_;
};

} // namespace ae
