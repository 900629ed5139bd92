#include "windows/editor/FieldBindings.h"

#include "artifact/FieldText.h"
#include "artifact/NameMatch.h"
#include "codec/Text.h"
#include "windows/common/ControlNames.h"
#include "windows/common/EntryDisplay.h"
#include "windows/common/ProblemText.h"
#include "windows/common/UserPrompts.h"
#include "windows/editor/NamedComboBoxAccessible.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <stdexcept>

namespace ae {

namespace {

// A box of this many items or fewer drops down all of them; a longer one keeps the nib's row count.
constexpr int kAllItemsShownUpTo = 19;

std::string toLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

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
    if (box.currentIndex() >= 0 && box.itemText(box.currentIndex()) == text) {
        return box.currentIndex();
    }
    if (const int exact = box.findText(text); exact >= 0) {
        return exact;
    }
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
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(12);
    box.setCompleter(completer);
}

// The control of a field, found by the field's name; a missing one, or one of another class, is a fault of
// the window's Designer file.
template <class Control>
Control& controlOf(QWidget& window, FieldId id) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(field(id).name));
    if (control == nullptr) {
        throw std::logic_error("the editor window has no " +
                               std::string(Control::staticMetaObject.className()) + " named \"" +
                               std::string(field(id).name) + "\" for its field");
    }
    return *control;
}

} // namespace

FieldBindings::FieldBindings(QWidget& window, const Tags& catalogue, QObject* parent)
    : QObject(parent), window_(window), catalogue_(catalogue) {
    labelFieldControls(window_);
    for (FieldId id : kReferenceFields) {
        referenceBoxes_[field(id).index] = &controlOf<QComboBox>(window_, id);
    }
    for (FieldId id : kFlagFields) {
        flagBoxes_[field(id).index] = &controlOf<QCheckBox>(window_, id);
    }
    for (FieldId id : kEditableNumberFields) {
        numberFields_[field(id).index] = &controlOf<QLineEdit>(window_, id);
    }
    inventorySequence_ = window_.findChild<QComboBox*>(QStringLiteral("inventorySequence"));
    if (inventorySequence_ == nullptr) {
        throw std::logic_error("the editor window has no QComboBox named \"inventorySequence\"");
    }

    for (TagKind kind : kAllTagKinds) {
        if (kind != TagKind::Arti) {
            sharedItems_[kindIndex(kind)] = std::make_unique<ReferenceListModel>(catalogue, kind);
        }
    }
    noTagItems_ = std::make_unique<ReferenceListModel>(catalogue, std::nullopt);
    for (FieldId id : kReferenceFields) {
        const std::size_t index = field(id).index;
        boxItems_[index] = std::make_unique<ReferenceBoxModel>(*sharedItems_[kindIndex(field(id).refersTo)]);
        QComboBox& reference = box(id);
        nibVisibleItems_[index] = reference.maxVisibleItems();
        setUpReferenceBox(reference, *boxItems_[index]);
        // A screen reader says the box's name ("Collection, combo box, Cedar Keep"), also from its line edit,
        // which has the focus while the user types.
        reference.lineEdit()->setAccessibleName(reference.accessibleName());
        NamedComboBoxAccessible::nameBox(reference);
        nibToolTips_[index] = reference.toolTip();
        // A right click (or the menu key) in the box offers the artifacts that use its tag, beside the line
        // edit's own commands.
        reference.lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(reference.lineEdit(), &QWidget::customContextMenuRequested, this,
                [this, id, &reference](const QPoint& at) {
                    const std::unique_ptr<QMenu> menu = referenceMenu(id);
                    menu->exec(reference.lineEdit()->mapToGlobal(at));
                });
        connect(&reference, &QComboBox::editTextChanged, this, [this, id] { referenceEdited(id); });
        connect(&reference, &QComboBox::currentIndexChanged, this, [this, id] { referenceEdited(id); });
        connect(reference.lineEdit(), &QLineEdit::editingFinished, this, [this, id] { leaveField(id); });
        connect(&reference, &QComboBox::activated, this, [this, id] {
            referenceEdited(id);
            if (document_) {
                document_->endTyping(); // a pick from the list ends the typing in the box
            }
        });
    }
    inventorySequence_->setModel(noTagItems_.get());
    inventorySequence_->setMaxVisibleItems(1);
    // Shown, but not an edit: the definition's inventory value is kept as it is, and Save never reads the
    // box.
    inventorySequence_->setEnabled(false);
    NamedComboBoxAccessible::nameBox(*inventorySequence_);
    const QString inert = tr("Not editable: the artifact's inventory value is kept as it is, and Save "
                             "does not read this box.");
    inventorySequence_->setToolTip(inert);
    inventorySequence_->setAccessibleDescription(inert);

    for (FieldId id : kFlagFields) {
        QCheckBox* flag = &check(id);
        connect(flag, &QCheckBox::stateChanged, this, [this, id, flag] {
            if (!showing_ && document_) {
                document_->setCheck(id, fromQt(flag->checkState()));
            }
        });
    }
    for (FieldId id : kEditableNumberFields) {
        QLineEdit& edit = line(id);
        connect(&edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
            if (!showing_ && document_) {
                document_->setText(id, toLatin1(text));
            }
        });
        connect(&edit, &QLineEdit::editingFinished, this, [this, id] { leaveField(id); });
    }
    // A line edit says nothing when the focus leaves it while a completer's list is open: the focus itself
    // says that the user left the field.
    connect(qApp, &QApplication::focusChanged, this, &FieldBindings::focusMoved);
}

void FieldBindings::focusMoved(const QWidget* from, const QWidget* to) {
    if (from == nullptr || from->window() != window_.window()) {
        return;
    }
    const std::optional<FieldId> left = fieldOf(from);
    if (!left || (field(*left).kind != FieldKind::Reference && field(*left).kind != FieldKind::Number)) {
        return; // a check box or a button: nothing typed
    }
    if (to != nullptr && fieldOf(to) == left) {
        return; // within one box: from the box to its line edit, say
    }
    leaveField(*left);
}

void FieldBindings::leaveField(FieldId id) {
    if (!document_) {
        return;
    }
    if (field(id).kind == FieldKind::Reference) {
        resolveTypedReference(id); // ends the typing too
    } else {
        document_->endTyping(); // leaving the field ends its step
    }
    emit fieldLeft(id);
}

FieldBindings::~FieldBindings() = default;

const ReferenceListModel* FieldBindings::sharedItems(TagKind kind) const {
    return sharedItems_[kindIndex(kind)].get();
}

std::optional<FieldId> FieldBindings::fieldOf(const QWidget* widget) {
    for (const QWidget* control = widget; control != nullptr; control = control->parentWidget()) {
        // The controls carry their fields' names; the modifiers have theirs in the panel, not here.
        if (const std::optional<FieldId> named = fieldNamed(control->objectName().toStdString());
            named && field(*named).name == control->objectName().toStdString() &&
            field(*named).kind != FieldKind::Modifier) {
            return named;
        }
    }
    return std::nullopt;
}

void FieldBindings::show(ArtifactDocument* document) {
    if (document_) {
        disconnect(document_, nullptr, this, nullptr);
    }
    document_ = document;
    if (!document_) {
        return;
    }
    connect(document_, &ArtifactDocument::fieldChanged, this, &FieldBindings::showField);
    for (FieldId id : kReferenceFields) {
        showReference(id);
    }
    inventorySequence_->setCurrentIndex(0);
    for (FieldId id : kFlagFields) {
        showCheck(id);
    }
    for (FieldId id : kEditableNumberFields) {
        showText(id);
    }
}

void FieldBindings::showField(FieldId id) {
    switch (field(id).kind) {
    case FieldKind::Flag:
        showCheck(id);
        break;
    case FieldKind::Reference:
        showReference(id);
        break;
    case FieldKind::Number:
        if (field(id).editable) {
            showText(id);
        }
        break;
    default:
        break; // the modifier block has no control of its own here: the panel shows it when it opens
    }
}

void FieldBindings::showCheck(FieldId flag) {
    const Qt::CheckState state = toQt(document_->edited().check(flag));
    if (check(flag).checkState() != state) {
        const bool wasShowing = std::exchange(showing_, true);
        check(flag).setCheckState(state);
        showing_ = wasShowing;
    }
}

void FieldBindings::showText(FieldId number) {
    const QString text = fromLatin1(document_->edited().text(number));
    QLineEdit& edit = line(number);
    if (edit.text() != text) { // a field that shows it already keeps its cursor
        const bool wasShowing = std::exchange(showing_, true);
        edit.setText(text);
        showing_ = wasShowing;
    }
    if (const std::optional<FieldId> end = field(number).alsoStores) {
        showWhetherRangeEndCounts(*end);
    }
}

void FieldBindings::showWhetherRangeEndCounts(FieldId end) {
    // Without initial charges the file stores a count of 0, whatever the last charge says: the field is
    // ignored then, and looks it.
    const std::optional<std::uint32_t> first =
        rangeStartValue(document_->edited().text(field(end).number.rangeStart));
    const bool ignored = first && *first == 0;
    QLineEdit& last = line(end);
    last.setEnabled(!ignored);
    const QString why = ignored ? tr("Not used while Initial charges is 0: an artifact without initial "
                                     "charges stores no count of them.")
                                : tr("The last charge of the initial range.");
    last.setToolTip(why);
    last.setAccessibleDescription(why);
}

void FieldBindings::showReference(FieldId reference) {
    const std::size_t index = field(reference).index;
    const ReferenceBox& chosen = document_->edited().referenceBox(reference);
    QComboBox& shown = box(reference);
    const bool wasShowing = std::exchange(showing_, true);
    boxItems_[index]->setUnknownItem(
        chosen.unknownTagId() ? std::optional(fromLatin1(chosen.itemText(chosen.unknownItemIndex())))
                              : std::nullopt);
    if (chosen.hasValidSelection()) {
        const int item = chosen.selectedIndex();
        const QString text = shown.itemText(item);
        // A box whose text already names the item (typed in another case, say) is left as the user typed it.
        if (shown.currentIndex() != item || shown.currentText().compare(text, Qt::CaseInsensitive) != 0) {
            shown.setCurrentIndex(item);
            shown.setEditText(text);
        }
    } else if (const QString typed = fromLatin1(chosen.typedText()); shown.currentText() != typed) {
        shown.setEditText(typed);
    }
    // A reference to a TagId that the catalogue lacks shows as its own item; the hover says what is wrong.
    QString tip = nibToolTips_[index];
    if (chosen.unknownTagId()) {
        const InstallProblem missing{
            .type = ProblemType::UnknownReference, .field = reference, .tagId = *chosen.unknownTagId()};
        tip = ProblemText::of(missing, catalogue_);
    }
    if (shown.toolTip() != tip) {
        shown.setToolTip(tip);
    }
    shown.setMaxVisibleItems(shown.count() <= kAllItemsShownUpTo ? shown.count() : nibVisibleItems_[index]);
    showing_ = wasShowing;
}

std::optional<TagId> FieldBindings::chosenTag(FieldId reference) const {
    if (!document_) {
        return std::nullopt;
    }
    const std::optional<TagId>& picked = document_->edited().referenceBox(reference).choice().picked;
    if (!picked || *picked == TagId::noTag()) {
        return std::nullopt;
    }
    return picked;
}

std::unique_ptr<QMenu> FieldBindings::referenceMenu(FieldId reference) {
    std::unique_ptr<QMenu> menu(box(reference).lineEdit()->createStandardContextMenu());
    menu->addSeparator();
    QAction* show = menu->addAction(tr("Show Artifacts Using T&his"));
    show->setObjectName(QStringLiteral("actionShowArtifactsUsing"));
    const std::optional<TagId> tag = chosenTag(reference);
    show->setEnabled(tag.has_value());
    if (tag) {
        connect(show, &QAction::triggered, this,
                [this, reference, id = *tag] { emit showArtifactsUsing(field(reference).refersTo, id); });
    }
    return menu;
}

void FieldBindings::referenceEdited(FieldId reference) {
    if (showing_ || !document_) {
        return;
    }
    QComboBox& edited = box(reference);
    const int item = shownItem(edited);
    const ReferenceChoice choice =
        item == ReferenceBox::kNoSelection
            ? ReferenceChoice{std::nullopt, toLatin1(edited.currentText())}
            : ReferenceChoice{document_->edited().referenceBox(reference).itemTagId(item), {}};
    document_->setReference(reference, choice);
}

void FieldBindings::resolveTypedReference(FieldId reference) {
    if (document_) {
        document_->resolveTypedReference(reference, catalogue_);
    }
}

std::optional<QString> FieldBindings::typedReferenceProblem(FieldId reference) const {
    if (!document_) {
        return std::nullopt;
    }
    const ReferenceChoice choice = document_->edited().referenceBox(reference).choice();
    if (choice.picked) {
        return std::nullopt;
    }
    const TagKind kind = field(reference).refersTo;
    const NameMatcher matcher = NameMatcher::forKind(catalogue_, kind);
    const std::string typed(trimBlanks(choice.typed));
    const NameMatch match = matcher.match(typed);
    const TextTemplate reason = unmatchedReasonTemplate(
        matcher, match, typed, latin1ToUtf8(typed), kindNounText(kind),
        [&](std::size_t item) { return TemplateArgument(latin1ToUtf8(matcher.candidates()[item].name)); },
        {document_->edited().referenceBox(reference).itemText(0)});
    return tr("%1; choose one from its list")
        .arg(translatedMessage("ae::NameMatch", reason, reason.filled()));
}

void FieldBindings::catalogueChanged(const CatalogueChange& change) {
    const bool wasShowing =
        std::exchange(showing_, true); // the lists change under the choices, not the choices
    for (TagKind kind : kAllTagKinds) {
        ReferenceListModel* items = sharedItems_[kindIndex(kind)].get();
        if (items == nullptr) {
            continue;
        }
        if (change.entriesMoved(kind)) {
            items->reread();
        } else if (!change.changedEntries[kindIndex(kind)].empty()) {
            items->entriesChanged(change.changedEntries[kindIndex(kind)]);
        }
    }
    showing_ = wasShowing;
    if (document_) {
        document_->catalogueChanged(change); // shows the references again, each by its TagId
    }
}

} // namespace ae
