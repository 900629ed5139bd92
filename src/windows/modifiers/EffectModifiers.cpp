/*
 * Shows a block of modifiers as editable texts and turns them back into a block. buildWindow finds
 * the fields, awakeFromNib adds a note and a mark to each, and LoadEMWindowData puts the block
 * into form_ and its texts into the fields. From then on form_ stays as opened: notes, marks and
 * OK work on copies that take the typed texts, and the difference between field and form_ is what
 * counts as untaken. Until a first block arrives form_ is empty, and the methods that need it
 * return early.
 */
#include "windows/modifiers/EffectModifiers.h"

#include "artifact/FieldText.h"
#include "session/WindowNotifications.h"
#include "ui_EffectModifiers.h"
#include "windows/common/ControlNames.h"
#include "windows/common/GuardedAction.h"
#include "windows/common/ScreenFit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace ae {

EffectModifiers::EffectModifiers(QString nibName, NotificationCenter& center, UserPrompts prompts)
    : WindowController(std::move(nibName), center), prompts_(std::move(prompts)),
      ui_(std::make_unique<Ui::EffectModifiers>()) {}

EffectModifiers::~EffectModifiers() {
    // Goes first, so that no later notification calls LoadEMWindowData on an object that is being
    // destroyed.
    notificationCenter().removeObserver(this);
    form_.reset(); // a field that loses the focus as the panel goes marks nothing
    discardWindow();
}

std::unique_ptr<QWidget> EffectModifiers::buildWindow() {
    auto panel = std::make_unique<QDialog>();
    ui_->setupUi(panel.get());
    // A plain pointer for use by the other methods; ownership goes to the caller with the returned
    // panel.
    EFWindow = panel.get();
    ScreenFit::fitEachShowing(*EFWindow);
    labelFieldControls(*EFWindow);
    // The modifiers' fields, found by their names.
    for (FieldId id : kModifierFields) {
        // A reference to the array's slot, so the assignment below stores the field at its block
        // index, which the loops over kModifierCount rely on.
        QLineEdit*& control = fields_[field(id).index];
        control = EFWindow->findChild<QLineEdit*>(QString::fromLatin1(std::string(field(id).name).c_str()));
        // Stops here with the field's name, as awakeFromNib and the later loops use each pointer
        // without a check.
        if (control == nullptr) {
            throw std::logic_error("the effect modifiers panel has no QLineEdit named \"" +
                                   std::string(field(id).name) + "\" for its field");
        }
    }
    return panel;
}

void EffectModifiers::awakeFromNib() {
    // Beside each field, a note of the value that OK would store for what is typed: a modifier holds 255ths,
    // so 1.5 is stored as 1.498039. Every note is as wide as the widest text that one can hold, so that none
    // is cut and every field keeps the same width whatever its note says.
    QFormLayout* layout = ui_->modifiersLayout;
    const QFontMetrics metrics(EFWindow->font());
    int noteWidth = 0;
    // The longest text that a modifier is stored as has eleven characters, as "0.003921569" has.
    const QString longest = QStringLiteral("0.000000000");
    for (const QString& widest : {notANumberText(), storedAsText(longest), usePointText(longest)}) {
        noteWidth = std::max(noteWidth, metrics.horizontalAdvance(widest) + 2);
    }
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        QLineEdit* field = fields_[i];
        int row = 0;
        QFormLayout::ItemRole role{};
        // The row is read before removeWidget, since the layout no longer knows it afterwards; the
        // container with field and note then takes the same row.
        layout->getWidgetPosition(field, &row, &role);
        auto* beside = new QWidget(EFWindow);
        auto* line = new QHBoxLayout(beside);
        line->setContentsMargins(0, 0, 0, 0);
        layout->removeWidget(field);
        auto* note = new QLabel(beside);
        note->setObjectName(field->objectName() + QStringLiteral("StoredAs"));
        note->setFixedWidth(noteWidth);
        line->addWidget(field, 1);
        line->addWidget(note);
        layout->setWidget(row, QFormLayout::FieldRole, beside);
        notes_[i] = note;
        marks_[i] = new FieldMark(*field, {field});
        // textEdited comes only from the user's typing, not from setText. That is why
        // LoadEMWindowData and retype update the notes and emit typedTextsChanged themselves.
        connect(field, &QLineEdit::textEdited, this, [this, i] {
            showStoredValue(i);
            showMark(i, false);
            emit typedTextsChanged();
        });
        connect(field, &QLineEdit::editingFinished, this, [this, i] { showMark(i, true); });
    }
    QDialogButtonBox* buttonBox = ui_->buttonBox;
    notificationCenter().addObserver(this, &EffectModifiers::LoadEMWindowData, kOpenEffectModifiers);
    // OK decides itself whether the panel closes; Escape and the close button reject, as Cancel does.
    connect(buttonBox, &QDialogButtonBox::accepted, this, [this] {
        runGuarded(EFWindow, prompts_, tr("hand the effect modifiers back"), [this] { OK(); });
    });
    connect(buttonBox, &QDialogButtonBox::rejected, this, &EffectModifiers::Cancel);
    // QDialog hides itself before it emits finished, so whoever asks holdsUntakenValues on this
    // signal already gets false.
    connect(EFWindow, &QDialog::finished, this, &EffectModifiers::typedTextsChanged);
}

void EffectModifiers::LoadEMWindowData(const Notification& notification) {
    const auto block = notification.objectForKey<Bytes>(kModifierDataKey);
    if (block.size() != kModifierBlockSize) {
        // Every poster hands over an artifact's block; any other size is a fault of the program.
        throw std::logic_error("\"KAVOpenEffectModifiers\" carries a modifier block of " +
                               std::to_string(block.size()) + " bytes instead of 18");
    }
    artiWindow_ = notification.objectForKey<QWidget*>(kArtiWindowKey);
    // The new baseline for every comparison; the form of the block opened before is dropped with
    // whatever was typed over it.
    form_.emplace(block);
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        // A mark left from the earlier block would otherwise stay on a field that now holds
        // another text.
        marks_[i]->clear();
        fields_[i]->setText(QString::fromLatin1(form_->text(i)));
        showStoredValue(i);
    }
    if (artiWindow_ != nullptr) {
        // "[*]" is Qt's placeholder for the unsaved sign in a title: "Name[*]" becomes "Name"
        // here. windowTitle() returns a copy, so the editor's own title keeps it.
        EFWindow->setWindowTitle(
            tr("Bonus Effect Modifiers: %1").arg(artiWindow_->windowTitle().remove(QStringLiteral("[*]"))));
        // The panel belongs to the editor window: it stays in front of it.
        if (artiWindow_->windowHandle() != nullptr && EFWindow->windowHandle() != nullptr) {
            EFWindow->windowHandle()->setTransientParent(artiWindow_->windowHandle());
        }
    }
    fields_.front()->setFocus(Qt::OtherFocusReason);
    fields_.front()->selectAll();
    emit typedTextsChanged();
}

void EffectModifiers::showStoredValue(std::size_t index) {
    if (!form_) {
        return;
    }
    // A copy, so that form_ keeps the opened values that holdsUntakenValues compares with.
    ModifierPanelForm typed = *form_;
    const std::string text = fields_[index]->text().toLatin1().toStdString();
    typed.setText(index, text);
    const std::optional<std::string> stored = typed.storedText(index);
    QString note;
    // The first two cases both have nothing to store; the one that can offer a text with a point
    // comes first, because it says more than the plain refusal after it. Typed "1.5" reaches the
    // last case: 1.5 is 382.5 255ths, and the stored 382/255 reads "1.498039", so the note
    // appears. A text that is stored as typed, apart from blanks around it, gets an empty note.
    if (const std::optional<std::string> pointed = withPointForComma(text); pointed && !stored) {
        note = usePointText(QString::fromStdString(*pointed));
    } else if (!stored) {
        note = notANumberText();
    } else if (*stored != trimBlanks(text)) {
        note = storedAsText(QString::fromStdString(*stored));
    }
    notes_[index]->setText(note);
    // Gives the note to screen readers as well, which do not link the label to the field.
    fields_[index]->setAccessibleDescription(note);
}

QString EffectModifiers::notANumberText() {
    return tr("not a number from 0 to 256");
}

QString EffectModifiers::storedAsText(const QString& stored) {
    return tr("stored as %1").arg(stored);
}

QString EffectModifiers::usePointText(const QString& pointed) {
    return tr("with a point: %1").arg(pointed);
}

void EffectModifiers::showMark(std::size_t index, bool leaving) {
    if (!form_) {
        return;
    }
    FieldMark& mark = *marks_[index];
    if (!leaving && !mark.isShown()) {
        return; // a mark comes when the user leaves the field, not while typing
    }
    ModifierPanelForm typed = *form_;
    const std::string text = fields_[index]->text().toLatin1().toStdString();
    typed.setText(index, text);
    const std::vector<FieldError> refusals = typed.validate();
    // validate reports on the whole form, so the refusal is looked up by this field's name; an
    // error of another field must not mark this one.
    const auto refused = std::find_if(refusals.begin(), refusals.end(), [index](const FieldError& error) {
        return error.field == field(kModifierFields[index]).name;
    });
    if (refused != refusals.end()) {
        mark.show(FieldMark::Kind::Refused, problemText(*refused));
    } else if (const std::optional<std::string> stored = typed.storedText(index);
               stored && *stored != trimBlanks(text)) {
        mark.show(FieldMark::Kind::Note, storedAsText(QString::fromStdString(*stored)));
    } else {
        mark.clear();
    }
}

bool EffectModifiers::holdsUntakenValues() const {
    // form_ outlives the closing of the panel, so visibility is what ends the untaken state after
    // OK or Cancel.
    if (!form_ || EFWindow == nullptr || !EFWindow->isVisible()) {
        return false;
    }
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        // An exact comparison: even an added blank counts as a difference, although it may not
        // change the stored value.
        if (fields_[i]->text() != QString::fromLatin1(form_->text(i))) {
            return true;
        }
    }
    return false;
}

std::vector<RecoveredPanelText> EffectModifiers::untakenTexts() const {
    std::vector<RecoveredPanelText> texts;
    if (!holdsUntakenValues()) {
        return texts;
    }
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        if (fields_[i]->text() != QString::fromLatin1(form_->text(i))) {
            // Only changed fields are kept, each with its id: if just the third differs, the
            // result is one entry with kModifierFields[2].
            texts.push_back({kModifierFields[i], fields_[i]->text().toLatin1().toStdString()});
        }
    }
    return texts;
}

// form_ is left alone, so the restored texts differ from it and count as untaken again, just as
// they did when they were recorded.
void EffectModifiers::retype(const std::vector<RecoveredPanelText>& texts) {
    if (!form_) {
        return;
    }
    for (const RecoveredPanelText& typed : texts) {
        const std::size_t index = field(typed.modifier).index;
        fields_[index]->setText(QString::fromLatin1(typed.text));
        showStoredValue(index);
    }
    emit typedTextsChanged();
}

bool EffectModifiers::OK() {
    if (!form_) {
        return false;
    }
    ModifierPanelForm edited = *form_;
    for (std::size_t i = 0; i < kModifierCount; ++i) {
        edited.setText(i, fields_[i]->text().toLatin1().toStdString());
    }
    const Result<Bytes> block = edited.toBlock();
    if (!block) {
        const std::vector<FieldError> errors = edited.validate();
        // Given to every field, not only the refused ones, so that texts that would be stored as
        // another value are marked too. The marks are in place before the message opens.
        for (std::size_t i = 0; i < kModifierCount; ++i) {
            showMark(i, true);
        }
        prompts_.tell(EFWindow, {QMessageBox::Warning, tr("Not a Modifier"),
                                 tr("Each modifier must be a number from 0 to 256."),
                                 describeFieldErrors(*EFWindow, errors)});
        focusFirstError(*EFWindow, errors);
        return false;
    }
    // Posted before the panel closes: if an observer throws, performClose is not reached and the
    // typed texts are still in their fields. Closing first would end their untaken state before
    // anyone had received the block.
    notificationCenter().postNotificationName(kCloseEffectModifiers, this,
                                              {{kModifierDataKey, QVariant::fromValue(*block)}});
    performClose();
    return true;
}

void EffectModifiers::Cancel() {
    performClose();
}

} // namespace ae
