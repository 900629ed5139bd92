#pragma once

#include "artifact/DefinitionLayout.h"
#include "artifact/ModifierPanelForm.h"
#include "artifact/RecoveryCopy.h"
#include "windows/common/FieldMark.h"
#include "windows/common/UserPrompts.h"
#include "windows/common/WindowController.h"

#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class QDialog;
class QLabel;
class QLineEdit;

namespace Ui {
class EffectModifiers;
}

namespace ae {

// The controller of the effect modifiers panel, nib "EffectModifiers": the nine effect modifiers of the
// artifact open in the editor, as decimal texts. "KAVOpenEffectModifiers" fills it; OK hands the new block
// back with "KAVCloseEffectModifiers"; Cancel sends nothing.
class EffectModifiers : public WindowController {
    Q_OBJECT

public:
    EffectModifiers(QString nibName, NotificationCenter& center,
                    UserPrompts prompts = UserPrompts::messageBoxes());
    ~EffectModifiers() override;

    // "KAVOpenEffectModifiers": shows the texts of the block "modifierData" and keeps "artiWindow".
    void LoadEMWindowData(const Notification& notification);

    // Converts the nine texts into a block, posts it and closes the panel. A text that is not a number from
    // 0 to 256 is shown to the user, nothing is posted, and the panel stays open; false then.
    bool OK();
    // Closes the panel; nothing is posted.
    void Cancel();

    // Whether the panel is open with texts that differ from those it was opened with: values that OK has
    // not taken, and that closing the panel would drop.
    bool holdsUntakenValues() const;
    // The texts that differ from those the panel was opened with, while it is open; none when it is closed.
    std::vector<RecoveredPanelText> untakenTexts() const;
    // Puts the texts into their fields as if the user had typed them: the panel's values of an earlier run,
    // restored. For an open panel.
    void retype(const std::vector<RecoveredPanelText>& texts);

    // The editor window that the last "KAVOpenEffectModifiers" named.
    QWidget* artiWindow() const { return artiWindow_; }

signals:
    // The texts of the fields changed (typed, filled, or gone with the panel).
    void typedTextsChanged();

protected:
    std::unique_ptr<QWidget> buildWindow() override;
    void awakeFromNib() override;

private:
    // The note beside a field: the value that OK would store for its text, when that is not the text itself.
    void showStoredValue(std::size_t index);
    // The mark on a field whose text OK refuses, or stores as another value: given when the user leaves the
    // field (`leaving`) or OK refuses; from then on it follows the text at once, and goes when the text is
    // stored as it reads.
    void showMark(std::size_t index, bool leaving);
    // The notes' texts.
    static QString notANumberText();
    static QString storedAsText(const QString& stored);
    static QString usePointText(const QString& pointed);

    UserPrompts prompts_;
    std::optional<ModifierPanelForm> form_;
    QPointer<QWidget> artiWindow_;

    std::unique_ptr<Ui::EffectModifiers> ui_;
    QDialog* EFWindow = nullptr;                      // the panel itself
    std::array<QLineEdit*, kModifierCount> fields_{}; // in block order: slashingDamage ... confusion
    std::array<QLabel*, kModifierCount> notes_{};     // beside each field
    std::array<FieldMark*, kModifierCount> marks_{};  // in each field
};

} // namespace ae
