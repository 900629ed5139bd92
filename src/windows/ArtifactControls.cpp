/*
 * Binds the widgets of the artifact editor window to one ArtifactDocument at a time, in both
 * directions. A user's change arrives as a widget signal, becomes a setCheck, setText or
 * setReference call on the document, and the document's fieldChanged signal leads back to
 * showField, which redraws that one control. While code rather than the user changes the widgets,
 * showing_ is set, and the edit handlers then return without touching the document. Reference
 * boxes also accept free text, which stays in the document as typed until resolveTypedReference
 * turns it into a TagId. The widgets and the catalogue are held by reference and must outlive this
 * object; the document is held by a QPointer, so its destruction leaves the controls unbound.
 */
#include "ArtifactControls.h"

#include "ControlNames.h"
#include "EntryDisplay.h"
#include "NamedComboBoxAccessible.h"
#include "artifact/FieldText.h"
#include "artifact/NameMatch.h"
#include "codec/Text.h"
#include "ui_Artifacts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

namespace ae {

namespace {

// A box of this many items or fewer drops down all of them; a longer one keeps the nib's row count.
constexpr int kAllItemsShownUpTo = 19;

// The document holds its texts as Latin-1, one byte per character. A character outside Latin-1
// does not survive the conversion.
std::string toLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

// Exact inverse of fromQt for the three states, so showCheck can compare a box with the document
// and the box's handler can send the state back unchanged.
Qt::CheckState toQt(CheckState state) {
    switch (state) {
    case CheckState::On:
        return Qt::Checked;
    case CheckState::Mixed:
        return Qt::PartiallyChecked;
    case CheckState::Off:
        break;
    }
    return Qt::Unchecked;
}

CheckState fromQt(Qt::CheckState state) {
    switch (state) {
    case Qt::Checked:
        return CheckState::On;
    case Qt::PartiallyChecked:
        return CheckState::Mixed;
    case Qt::Unchecked:
        break;
    }
    return CheckState::Off;
}

// The item whose text a box shows: the current item while the text is its own, else the first item of that
// text (exactly, then in any case); kNoSelection for a text that names no item.
int shownItem(const QComboBox& box) {
    const QString text = box.currentText().trimmed();
    // Two items may share a name, so the current item is tried before any search. With the same
    // name at items 3 and 8 and item 8 current, the answer stays 8, where findText would give 3.
    if (box.currentIndex() >= 0 && box.itemText(box.currentIndex()) == text) {
        return box.currentIndex();
    }
    if (const int exact = box.findText(text); exact >= 0) {
        return exact;
    }
    // MatchFixedString still compares the whole text, only without regard to case. A part of a
    // name finds nothing here; resolveTypedReference handles those.
    const int anyCase = box.findText(text, Qt::MatchFixedString);
    return anyCase >= 0 ? anyCase : ReferenceBox::kNoSelection;
}

// A box finds its items by any part of their names, in any case, and never takes typed text as an item.
void setUpReferenceBox(QComboBox& box, QAbstractItemModel& items) {
    box.setInsertPolicy(QComboBox::NoInsert);
    box.setModel(&items);
    auto* completer = new QCompleter(&items, &box);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Inline completion can only extend the typed text at its end, which does not fit a match in
    // the middle of a name, so the matches are listed in a popup instead.
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(12);
    box.setCompleter(completer);
}

bool isUndoOrRedo(const QKeyEvent& key) {
    // Ctrl+Y is tested by itself because Qt's standard keys for Redo differ between platforms and
    // do not include it on all of them.
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           (key.modifiers() == Qt::ControlModifier && key.key() == Qt::Key_Y);
}

} // namespace

ArtifactControls::ArtifactControls(Ui::Artifacts& ui, const Tags& catalogue, QObject* parent)
    : QObject(parent), ui_(ui), catalogue_(catalogue) {
    referenceBoxes_ = {ui_.collection, ui_.monsterRestrictionTag, ui_.monsterOverrideTag, ui_.projectile,
                       ui_.specialAbility}; // in the order of Reference
    // The position in this list is the bit passed to check and setCheck: vanishesAfterLastCharge,
    // second here, is bit 1. Moving an entry would make its box show and change another flag.
    flagBoxes_ = {ui_.overridesOwnerAttack,
                  ui_.vanishesAfterLastCharge,
                  ui_.overridesOwnerMonster,
                  ui_.remembersChargeCount,
                  ui_.onlyRestrictedMonsterOverrides,
                  ui_.cannotBeHolstered,
                  ui_.cannotBeDiscarded,
                  ui_.vanishesAfterTimePeriod,
                  ui_.restrictedByMonsterCollection,
                  ui_.useOriginalDeathProjectile,
                  ui_.notDroppedOnDeath,
                  ui_.displayChargesAsPercentage,
                  ui_.slowsMonsterSpeed,
                  ui_.altersMonsterYaw,
                  ui_.monsterAttacksDontUseCharges}; // by flag bit

    for (TagKind kind : kAllTagKinds) {
        // The slot for Arti stays null. sharedItems returns null for that kind, catalogueChanged
        // skips it, and no reference field may have it, since the loop below dereferences its
        // kind's model.
        if (kind != TagKind::Arti) {
            sharedItems_[kindIndex(kind)] = std::make_unique<ReferenceListModel>(catalogue, kind);
        }
    }
    noTagItems_ = std::make_unique<ReferenceListModel>(catalogue, std::nullopt);
    for (const ReferenceField& field : kReferenceFields) {
        const auto index = static_cast<std::size_t>(field.reference);
        // Each box gets its own model around the shared one, so an unknown item added for one box
        // does not appear in another box of the same kind.
        boxItems_[index] = std::make_unique<ReferenceBoxModel>(*sharedItems_[kindIndex(field.kind)]);
        QComboBox& reference = *referenceBoxes_[index];
        // Read before showReference first overwrites it, because the nib's row count is needed
        // again whenever the list grows long.
        nibVisibleItems_[index] = reference.maxVisibleItems();
        setUpReferenceBox(reference, *boxItems_[index]);
        // The box has to be editable, as lineEdit() is null otherwise. The filter sits on the line
        // edit because that is the widget that receives the keys.
        reference.lineEdit()->installEventFilter(this);
        // A screen reader says the box's name ("Collection, combo box, Cedar Keep"), also from its line edit,
        // which has the focus while the user types.
        reference.lineEdit()->setAccessibleName(reference.accessibleName());
        NamedComboBoxAccessible::nameBox(reference);
        const Reference which = field.reference;
        connect(&reference, &QComboBox::editTextChanged, this, [this, which] { referenceEdited(which); });
        // Needed beside editTextChanged: moving between two items of the same name changes the
        // index but not the text.
        connect(&reference, &QComboBox::currentIndexChanged, this, [this, which] { referenceEdited(which); });
        connect(reference.lineEdit(), &QLineEdit::editingFinished, this,
                [this, which] { resolveTypedReference(which); });
        connect(&reference, &QComboBox::activated, this, [this, which] {
            referenceEdited(which);
            if (document_) {
                document_->endTyping(); // a pick from the list ends the typing in the box
            }
        });
    }
    ui_.inventorySequence->setModel(noTagItems_.get());
    ui_.inventorySequence->setMaxVisibleItems(1);
    // Shown, but not an edit: the definition's inventory value is kept as it is, and Save never reads the
    // box.
    ui_.inventorySequence->setEnabled(false);
    NamedComboBoxAccessible::nameBox(*ui_.inventorySequence);
    const QString inert =
        QStringLiteral("Not editable: the artifact's inventory value is kept as it is, and Save "
                       "does not read this box.");
    ui_.inventorySequence->setToolTip(inert);
    ui_.inventorySequence->setAccessibleDescription(inert);

    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        QCheckBox* check = flagBoxes_[bit];
        // stateChanged is also emitted when showCheck sets the box, so without the showing_ test a
        // redraw would come back as an edit.
        connect(check, &QCheckBox::stateChanged, this, [this, bit, check] {
            if (!showing_ && document_) {
                document_->setCheck(bit, fromQt(check->checkState()), labelOf(*check));
            }
        });
    }
    for (Number field : {Number::InitialCharges, Number::InitialChargesTo, Number::VanishSeconds}) {
        QLineEdit& edit = line(field);
        edit.installEventFilter(this);
        connect(&edit, &QLineEdit::textEdited, this, [this, field, &edit](const QString& text) {
            if (!showing_ && document_) {
                document_->setText(field, toLatin1(text), labelOf(edit));
            }
        });
        connect(&edit, &QLineEdit::editingFinished, this, [this] {
            if (document_) {
                document_->endTyping(); // leaving the field ends its step
            }
        });
    }
}

ArtifactControls::~ArtifactControls() = default;

// Any number other than the two charge fields gets the seconds field, so callers must pass only
// numbers that the window shows. showField tests isShownNumber first for that reason.
QLineEdit& ArtifactControls::line(Number field) const {
    switch (field) {
    case Number::InitialCharges:
        return *ui_.initialCharges;
    case Number::InitialChargesTo:
        return *ui_.initialCharges_To;
    default:
        return *ui_.vanishesAfterTimePeriod_Seconds;
    }
}

QString ArtifactControls::labelOf(const QWidget& control) const {
    return controlLabel(*control.window(), control.objectName().toStdString());
}

const ReferenceListModel* ArtifactControls::sharedItems(TagKind kind) const {
    return sharedItems_[kindIndex(kind)].get();
}

// Walks from the widget up through its parents and stops at the first name that is a field. The
// line edit inside the collection box has no field name of its own, so the answer comes from the
// box. A null widget, or one outside every field, gives none.
std::optional<QString> ArtifactControls::fieldOf(const QWidget* widget) {
    for (const QWidget* control = widget; control != nullptr; control = control->parentWidget()) {
        const std::string name = control->objectName().toStdString();
        // The controls carry their fields' names; the modifiers have theirs in the panel, not here.
        if (const std::optional<NamedField> field = fieldNamed(name);
            field && field->kind != FieldKind::ModifierBlock) {
            return control->objectName();
        }
        if (name == "editBonusEffectModifierButton") {
            return ArtifactDocument::modifierBlockFieldName();
        }
    }
    return std::nullopt;
}

void ArtifactControls::show(ArtifactDocument* document) {
    if (document_) {
        // Without this, showing the same document twice would connect fieldChanged twice, and an
        // earlier document would go on triggering redraws.
        disconnect(document_, nullptr, this, nullptr);
    }
    document_ = document;
    if (!document_) {
        return;
    }
    connect(document_, &ArtifactDocument::fieldChanged, this, &ArtifactControls::showField);
    for (const ReferenceField& field : kReferenceFields) {
        showReference(field.reference);
    }
    ui_.inventorySequence->setCurrentIndex(0);
    for (std::size_t bit = 0; bit < kFlagCount; ++bit) {
        showCheck(bit);
    }
    for (Number field : {Number::InitialCharges, Number::InitialChargesTo, Number::VanishSeconds}) {
        showText(field);
    }
}

void ArtifactControls::showField(const QString& field) {
    const std::optional<NamedField> named = fieldNamed(field.toStdString());
    if (!named) {
        return; // the modifier block has no control of its own here: the panel shows it when it opens
    }
    switch (named->kind) {
    case FieldKind::FlagWord:
        showCheck(named->index);
        break;
    case FieldKind::Reference:
        showReference(named->reference());
        break;
    case FieldKind::Number:
        if (ArtifactForm::isShownNumber(named->number())) {
            showText(named->number());
        }
        break;
    default:
        break;
    }
}

void ArtifactControls::showCheck(std::size_t bit) {
    const Qt::CheckState state = toQt(document_->edited().check(bit));
    if (flagBoxes_[bit]->checkState() != state) {
        // The earlier value is put back rather than false, so a call made while an outer one is
        // still showing does not turn the user's edit handlers on too early.
        const bool wasShowing = std::exchange(showing_, true);
        flagBoxes_[bit]->setCheckState(state);
        showing_ = wasShowing;
    }
}

void ArtifactControls::showText(Number field) {
    const QString text = fromLatin1(document_->edited().text(field));
    QLineEdit& edit = line(field);
    // setText moves the cursor to the end. When fieldChanged answers the user's own typing, the
    // text is already equal, and rewriting it would throw the cursor out of the middle of a
    // number.
    if (edit.text() != text) { // a field that shows it already keeps its cursor
        const bool wasShowing = std::exchange(showing_, true);
        edit.setText(text);
        showing_ = wasShowing;
    }
    if (field == Number::InitialCharges) {
        showWhetherLastChargeCounts();
    }
}

void ArtifactControls::showWhetherLastChargeCounts() {
    // Without initial charges the file stores a count of 0, whatever the last charge says: the field is
    // ignored then, and looks it.
    const std::optional<std::uint32_t> first =
        parseWholeNumber(document_->edited().text(Number::InitialCharges), 65535);
    // Only a first count that was read and is 0 disables the last charge. While the first field
    // gives no number, the last one stays editable.
    const bool ignored = first && *first == 0;
    QLineEdit& last = line(Number::InitialChargesTo);
    last.setEnabled(!ignored);
    const QString why =
        ignored ? QStringLiteral("Not used while Initial charges is 0: an artifact without initial "
                                 "charges stores no count of them.")
                : QStringLiteral("The last charge of the initial range.");
    last.setToolTip(why);
    last.setAccessibleDescription(why);
}

void ArtifactControls::showReference(Reference reference) {
    const auto index = static_cast<std::size_t>(reference);
    const ReferenceBox& chosen = document_->edited().referenceBox(reference);
    const ReferenceChoice choice = document_->referenceChoice(reference);
    QComboBox& shown = box(reference);
    const bool wasShowing = std::exchange(showing_, true);
    // Comes before the selection, because the selected index may be that of the unknown item,
    // which the box's model must hold by then. Passing none removes an unknown item left from an
    // earlier value.
    boxItems_[index]->setUnknownItem(
        chosen.unknownTagId() ? std::optional(fromLatin1(chosen.itemText(chosen.unknownItemIndex())))
                              : std::nullopt);
    if (choice.picked) {
        const int item = chosen.selectedIndex();
        const QString text = shown.itemText(item);
        // A box whose text already names the item (typed in another case, say) is left as the user typed it.
        if (shown.currentIndex() != item || shown.currentText().compare(text, Qt::CaseInsensitive) != 0) {
            shown.setCurrentIndex(item);
            // setCurrentIndex does not rewrite the text when the index is already current. If item
            // 4 is "Quick Dart" and the text reads "quick", only this call restores the full name.
            shown.setEditText(text);
        }
    } else if (shown.currentText() != choice.typed) {
        shown.setEditText(choice.typed);
    }
    // Taken last, so the count includes an unknown item. With 19 items the list drops down all 19;
    // with 20 it goes back to the nib's row count.
    shown.setMaxVisibleItems(shown.count() <= kAllItemsShownUpTo ? shown.count() : nibVisibleItems_[index]);
    showing_ = wasShowing;
}

void ArtifactControls::referenceEdited(Reference reference) {
    if (showing_ || !document_) {
        return;
    }
    QComboBox& edited = box(reference);
    const int item = shownItem(edited);
    // The index from the widget is used directly in the edited form's ReferenceBox, so both must
    // list their items in the same order. A text that names no item is kept as typed, spaces
    // included.
    const ReferenceChoice choice =
        item == ReferenceBox::kNoSelection
            ? ReferenceChoice{std::nullopt, edited.currentText()}
            : ReferenceChoice{document_->edited().referenceBox(reference).itemTagId(item), {}};
    document_->setReference(reference, choice, labelOf(edited));
}

// Works on the document's choice, not on the widget's text. Unlike referenceEdited it accepts a
// TagId or part of a name, so it must wait until the user leaves the box: run on each key, it
// could replace a half-typed name as soon as the letters fitted one item.
void ArtifactControls::resolveTypedReference(Reference reference) {
    if (!document_) {
        return;
    }
    const ReferenceChoice choice = document_->referenceChoice(reference);
    if (choice.picked || choice.typed.trimmed().isEmpty()) {
        return;
    }
    const TagKind kind = referenceField(reference).kind;
    const NameMatch match = NameMatcher::forKind(catalogue_, kind).match(toLatin1(choice.typed.trimmed()));
    // A text that fits several names or none stays as typed, and typedReferenceProblem can then
    // say why.
    if (match.isUnique()) {
        document_->setReference(reference, {catalogue_.entry(kind, match.items.front()).tagId, {}},
                                labelOf(box(reference)));
    }
    document_->endTyping();
}

void ArtifactControls::resolveTypedReferences() {
    for (const ReferenceField& field : kReferenceFields) {
        resolveTypedReference(field.reference);
    }
}

// Does not test whether the text has a unique match, so resolveTypedReferences has to run first to
// turn such texts into choices. An empty text is not a choice and gets a reason too.
std::optional<QString> ArtifactControls::typedReferenceProblem(Reference reference) const {
    if (!document_) {
        return std::nullopt;
    }
    const ReferenceChoice choice = document_->referenceChoice(reference);
    if (choice.picked) {
        return std::nullopt;
    }
    const TagKind kind = referenceField(reference).kind;
    const NameMatcher matcher = NameMatcher::forKind(catalogue_, kind);
    const std::string typed = toLatin1(choice.typed.trimmed());
    const NameMatch match = matcher.match(typed);
    // Matching runs on Latin-1, but QString::fromStdString reads UTF-8, so the typed text and the
    // candidate names are converted for the message. Otherwise accented letters would come out
    // wrong.
    const std::string reason =
        unmatchedReason(matcher, match, typed, latin1ToUtf8(typed), kindNoun(kind),
                        [&](std::size_t item) { return latin1ToUtf8(matcher.candidates()[item].name); });
    return QString::fromStdString(reason) + QStringLiteral("; choose one from its list");
}

void ArtifactControls::catalogueChanged(const CatalogueChange& change) {
    const bool wasShowing =
        std::exchange(showing_, true); // the lists change under the choices, not the choices
    for (TagKind kind : kAllTagKinds) {
        ReferenceListModel* items = sharedItems_[kindIndex(kind)].get();
        if (items == nullptr) {
            continue;
        }
        if (change.rebuilt(kind)) {
            // A rebuilt kind is read again as a whole; otherwise only the entries that changed are
            // refreshed, and a kind without changes is left alone.
            items->reread();
        } else if (!change.changedEntries[kindIndex(kind)].empty()) {
            items->entriesChanged(change.changedEntries[kindIndex(kind)]);
        }
    }
    showing_ = wasShowing;
    if (document_) {
        // Runs after the lists are up to date, since showReference looks items up in them by
        // index. By now showing_ has its earlier value again, and showReference sets it for
        // itself.
        document_->catalogueChanged(change); // shows the references again, each by its TagId
    }
}

bool ArtifactControls::eventFilter(QObject* watched, QEvent* event) {
    // Both events matter. A line edit that accepts ShortcutOverride takes the key away from the
    // window's shortcut, and if no shortcut uses the key, it arrives as a KeyPress that would run
    // the line edit's own undo.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (isUndoOrRedo(*static_cast<QKeyEvent*>(event))) {
            // Kept from the line edit, and left unaccepted: the shortcut reaches the window's Undo and Redo.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ae
