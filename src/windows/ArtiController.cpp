#include "ArtiController.h"

#include "EntryDisplay.h"
#include "WindowNotifications.h"
#include "install/Log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace ae {

ArtiController::ArtiController(QString nibName, Globals globals, NotificationCenter& center)
    : WindowController(std::move(nibName), center), tagHeaders_(std::move(globals)) {
    outlet(artiWindow, QStringLiteral("artiWindow"));
    outlet(collection, QStringLiteral("collection"));
    outlet(monsterRestrictionTag, QStringLiteral("monsterRestrictionTag"));
    outlet(monsterOverrideTag, QStringLiteral("monsterOverrideTag"));
    outlet(specialAbility, QStringLiteral("specialAbility"));
    outlet(inventorySequence, QStringLiteral("inventorySequence"));
    outlet(projectile, QStringLiteral("projectile"));
    outlet(altersMonsterYaw, QStringLiteral("altersMonsterYaw"));
    outlet(cannotBeDiscarded, QStringLiteral("cannotBeDiscarded"));
    outlet(cannotBeHolstered, QStringLiteral("cannotBeHolstered"));
    outlet(displayChargesAsPercentage, QStringLiteral("displayChargesAsPercentage"));
    outlet(monsterAttacksDontUseCharges, QStringLiteral("monsterAttacksDontUseCharges"));
    outlet(notDroppedOnDeath, QStringLiteral("notDroppedOnDeath"));
    outlet(onlyRestrictedMonsterOverrides, QStringLiteral("onlyRestrictedMonsterOverrides"));
    outlet(overridesOwnerAttack, QStringLiteral("overridesOwnerAttack"));
    outlet(overridesOwnerMonster, QStringLiteral("overridesOwnerMonster"));
    outlet(remembersChargeCount, QStringLiteral("remembersChargeCount"));
    outlet(restrictedByMonsterCollection, QStringLiteral("restrictedByMonsterCollection"));
    outlet(slowsMonsterSpeed, QStringLiteral("slowsMonsterSpeed"));
    outlet(useOriginalDeathProjectile, QStringLiteral("useOriginalDeathProjectile"));
    outlet(vanishesAfterLastCharge, QStringLiteral("vanishesAfterLastCharge"));
    outlet(vanishesAfterTimePeriod, QStringLiteral("vanishesAfterTimePeriod"));
    outlet(initialCharges, QStringLiteral("initialCharges"));
    outlet(initialCharges_To, QStringLiteral("initialCharges_To"));
    outlet(vanishesAfterTimePeriod_Seconds, QStringLiteral("vanishesAfterTimePeriod_Seconds"));
    outlet(saveChangesButton, QStringLiteral("saveChangesButton"));
    outlet(ignoreChangesButton, QStringLiteral("ignoreChangesButton"));
    outlet(editBonusEffectModifierButton, QStringLiteral("editBonusEffectModifierButton"));
    outlet(editOverrideAttackButton, QStringLiteral("editOverrideAttackButton"));
}

ArtiController::~ArtiController() {
    notificationCenter().removeObserver(this);
    Log::write("Unregistering Notifications");
}

void ArtiController::awakeFromNib() {
    notificationCenter().addObserver(this, &ArtiController::LoadWindowData, kWindowOpened);
    notificationCenter().addObserver(this, &ArtiController::SaveEMData, kCloseEffectModifiers);
    tagHeaders_.ReadTagHeaders();

    connect(ignoreChangesButton, &QPushButton::clicked, this, &ArtiController::ignoreChanges);
    connect(editOverrideAttackButton, &QPushButton::clicked, this, &ArtiController::EditOverrideAttack);
}

void ArtiController::LoadWindowData(const Notification& notification) {
    const auto headerArray = notification.objectForKey<HeaderArray>(kHeaderArrayKey);
    artiWindow->setWindowTitle(
        QStringLiteral("%1 (%2)").arg(displayedName(headerArray.entry), displayedTagId(headerArray.entry)));
}

void ArtiController::SaveEMData(const Notification& notification) {
    // The open artifact's record takes this block once the editor holds a record; until then the block is
    // only read, so that a post without one is caught.
    static_cast<void>(notification.objectForKey<Bytes>(kModifierDataKey));
}

void ArtiController::ignoreChanges() {
    performClose();
}

void ArtiController::EditOverrideAttack() {}

} // namespace ae
