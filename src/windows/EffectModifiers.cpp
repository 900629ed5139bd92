/*
 * Runs the panel in which the nine effect modifiers of an artifact are edited. A notification
 * brings the block of bytes and the editor window, and LoadEMWindowData spreads the block over the
 * text fields. OK turns the texts back into a block and posts it in a second notification, so the
 * panel never touches the artifact itself. form_ carries the block from one to the other and is
 * empty until the first notification.
 */
#include "EffectModifiers.h"

#include "ControlNames.h"
#include "GuardedAction.h"
#include "WindowNotifications.h"
#include "ui_EffectModifiers.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QWindow>

#include <stdexcept>

namespace ae {

EffectModifiers::EffectModifiers(QString nibName, NotificationCenter& center, UserPrompts prompts)
    : WindowController(std::move(nibName), center), prompts_(std::move(prompts)),
      ui_(std::make_unique<Ui::EffectModifiers>()) {}

// Takes back the registration made in awakeFromNib, so that the centre does not go on calling an
// object that is gone.
EffectModifiers::~EffectModifiers() {
    notificationCenter().removeObserver(this);
}

std::unique_ptr<QWidget> EffectModifiers::buildWindow() {
    auto panel = std::make_unique<QDialog>();
    ui_->setupUi(panel.get());
    EFWindow = panel.get();
    // The order is that of the modifiers in the block: position i here is matched with text i of
    // the form, on loading and in OK. Swapping two fields would swap their values in the artifact.
    fields_ = {ui_->slashingDamage, ui_->kineticDamage, ui_->explosiveDamage, ui_->electricalDamage,
               ui_->fireDamage,     ui_->paralysis,     ui_->stone,           ui_->gasDamage,
               ui_->confusion};
    return panel;
}

void EffectModifiers::awakeFromNib() {
    QDialogButtonBox* buttonBox = ui_->buttonBox;
    notificationCenter().addObserver(this, &EffectModifiers::LoadEMWindowData, kOpenEffectModifiers);
    // OK decides itself whether the panel closes; Escape and the close button reject, as Cancel does.
    connect(buttonBox, &QDialogButtonBox::accepted, this, [this] {
        runGuarded(EFWindow, prompts_, QStringLiteral("hand the effect modifiers back"), [this] { OK(); });
    });
    connect(buttonBox, &QDialogButtonBox::rejected, this, &EffectModifiers::Cancel);
}

void EffectModifiers::LoadEMWindowData(const Notification& notification) {
    const auto block = notification.objectForKey<Bytes>(kModifierDataKey);
    // Checked before any member changes, so a refused block leaves the panel with its previous
    // contents.
    if (block.size() != kModifierBlockSize) {
        // Every poster hands over an artifact's block; any other size is a fault of the program.
        throw std::logic_error("\"KAVOpenEffectModifiers\" carries a modifier block of " +
                               std::to_string(block.size()) + " bytes instead of 18");
    }
    artiWindow_ = notification.objectForKey<QWidget*>(kArtiWindowKey);
    // Replaces the form of the previous opening, so texts left behind by a Cancel do not come
    // back.
    form_.emplace(block);
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        fields_[i]->setText(QString::fromLatin1(form_->text(i)));
    }
    if (artiWindow_ != nullptr) {
        // "[*]" is Qt's placeholder for the modified mark in a window title; it is cut from a
        // copy, and the editor window keeps its own.
        EFWindow->setWindowTitle(QStringLiteral("Bonus Effect Modifiers: %1")
                                     .arg(artiWindow_->windowTitle().remove(QStringLiteral("[*]"))));
        // The panel belongs to the editor window: it stays in front of it.
        if (artiWindow_->windowHandle() != nullptr && EFWindow->windowHandle() != nullptr) {
            EFWindow->windowHandle()->setTransientParent(artiWindow_->windowHandle());
        }
    }
    fields_.front()->setFocus(Qt::OtherFocusReason);
    fields_.front()->selectAll();
}

void EffectModifiers::OK() {
    if (!form_) {
        return;
    }
    // The texts go into a copy, so a refused entry leaves form_ as it was loaded.
    ModifierPanelForm edited = *form_;
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        edited.setText(i, fields_[i]->text().toLatin1().toStdString());
    }
    const Result<Bytes> block = edited.toBlock();
    if (!block) {
        const std::vector<FieldError> errors = edited.validate();
        prompts_.tell(EFWindow, {QMessageBox::Warning, QStringLiteral("Not a Modifier"),
                                 QStringLiteral("Each modifier must be a number from 0 to 256."),
                                 describeFieldErrors(*EFWindow, errors)});
        focusFirstError(*EFWindow, errors);
        // The panel stays open with the texts as typed, and the focus is on the first field to
        // correct.
        return;
    }
    // Posted before the panel closes: an exception on the way skips performClose, and the user
    // keeps the panel and its entries.
    notificationCenter().postNotificationName(kCloseEffectModifiers, this,
                                              {{kModifierDataKey, QVariant::fromValue(*block)}});
    performClose();
}

void EffectModifiers::Cancel() {
    performClose();
}

} // namespace ae
