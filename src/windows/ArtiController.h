#pragma once

#include "WindowController.h"
#include "catalogue/Tags.h"
#include "install/Globals.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ae {

// The controller of the artifact editor window, nib "Artifacts". The list window creates it on the first open
// and then reuses it: each "KAVWindowOpened" loads the artifact that it names into the same window.
class ArtiController : public WindowController {
    Q_OBJECT

public:
    ArtiController(QString nibName, Globals globals, NotificationCenter& center);
    // Removes the controller's observers and logs "Unregistering Notifications".
    ~ArtiController() override;

    // "KAVWindowOpened": shows the artifact of the notification's "headerArray".
    void LoadWindowData(const Notification& notification);
    // "KAVCloseEffectModifiers": the panel's new modifier block for the open artifact.
    void SaveEMData(const Notification& notification);

    // Closes the window without saving.
    void ignoreChanges();
    // Does nothing; its button stays disabled.
    void EditOverrideAttack();

    // The editor's own catalogue, read once, when the window is first built.
    const Tags& tagHeaders() const { return tagHeaders_; }

protected:
    void awakeFromNib() override;

private:
    Tags tagHeaders_;

    // Outlets, named as the nib's objects and as the record fields that they show.
    QWidget* artiWindow = nullptr;
    QComboBox* collection = nullptr;
    QComboBox* monsterRestrictionTag = nullptr;
    QComboBox* monsterOverrideTag = nullptr;
    QComboBox* specialAbility = nullptr;
    QComboBox* inventorySequence = nullptr;
    QComboBox* projectile = nullptr;
    QCheckBox* altersMonsterYaw = nullptr;
    QCheckBox* cannotBeDiscarded = nullptr;
    QCheckBox* cannotBeHolstered = nullptr;
    QCheckBox* displayChargesAsPercentage = nullptr;
    QCheckBox* monsterAttacksDontUseCharges = nullptr;
    QCheckBox* notDroppedOnDeath = nullptr;
    QCheckBox* onlyRestrictedMonsterOverrides = nullptr;
    QCheckBox* overridesOwnerAttack = nullptr;
    QCheckBox* overridesOwnerMonster = nullptr;
    QCheckBox* remembersChargeCount = nullptr;
    QCheckBox* restrictedByMonsterCollection = nullptr;
    QCheckBox* slowsMonsterSpeed = nullptr;
    QCheckBox* useOriginalDeathProjectile = nullptr;
    QCheckBox* vanishesAfterLastCharge = nullptr;
    QCheckBox* vanishesAfterTimePeriod = nullptr;
    QLineEdit* initialCharges = nullptr;
    QLineEdit* initialCharges_To = nullptr;
    QLineEdit* vanishesAfterTimePeriod_Seconds = nullptr;
    // The buttons that send the window's actions.
    QPushButton* saveChangesButton = nullptr;
    QPushButton* ignoreChangesButton = nullptr;
    QPushButton* editBonusEffectModifierButton = nullptr;
    QPushButton* editOverrideAttackButton = nullptr;
};

} // namespace ae
