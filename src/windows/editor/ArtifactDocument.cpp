#include "windows/editor/ArtifactDocument.h"

#include "artifact/FieldText.h"
#include "artifact/NameMatch.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <string>

namespace ae {

namespace {

// Commands of one field merge; their ids are apart from any other command's.
constexpr int kFieldCommandIds = 1000;

// What Undo and Redo call the step that gives a field `value`: "Tick Cannot be holstered", "Change
// Projectile", "Edit Effect Modifiers".
template <class Value>
QString stepText(FieldId id, const Value& value) {
    const QString label = QCoreApplication::translate("ae::Field", std::string(field(id).label).c_str());
    if constexpr (std::is_same_v<Value, CheckState>) {
        return (value == CheckState::On ? ArtifactDocument::tr("Tick %1") : ArtifactDocument::tr("Untick %1"))
            .arg(label);
    } else if constexpr (std::is_same_v<Value, Bytes>) {
        return ArtifactDocument::tr("Edit %1").arg(label);
    } else {
        return ArtifactDocument::tr("Change %1").arg(label);
    }
}

// A step of a field that later edits of the same field may join while it is open.
class FieldStep : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    bool isOpen() const { return open_; }
    void setOpen(bool open) { open_ = open; }

private:
    bool open_ = false;
};

} // namespace

// Swaps one field's value between what it was and what the step made it; joins the next step of the same
// field while it is open (typing in one field is one step), and goes when the joined steps end where it
// began.
template <class Value>
class ArtifactDocument::ChangeValue : public FieldStep {
public:
    ChangeValue(ArtifactDocument& document, FieldId id, Value before, Value after, bool open)
        : FieldStep(stepText(id, after)), document_(document), id_(id), before_(std::move(before)),
          after_(std::move(after)) {
        setOpen(open);
    }

    int id() const override { return kFieldCommandIds + static_cast<int>(id_); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = dynamic_cast<const ChangeValue*>(other);
        if (!isOpen() || next == nullptr || next->id_ != id_) {
            return false;
        }
        after_ = next->after_;
        setOpen(next->isOpen());
        setText(next->text());
        setObsolete(before_ == after_);
        return true;
    }
    void redo() override { document_.apply(id_, after_); }
    void undo() override { document_.apply(id_, before_); }

private:
    ArtifactDocument& document_;
    FieldId id_;
    Value before_;
    Value after_;
};

ArtifactDocument::ArtifactDocument(ArtifactForm loaded, QObject* parent)
    : QObject(parent), loaded_(std::move(loaded)), edited_(loaded_) {
    connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    // An undo ends the typing: the next keystroke starts a step of its own, also after a redo.
    connect(&history_, &QUndoStack::indexChanged, this, [this](int index) {
        if (index != history_.count()) {
            closeStep(index - 1);
            closeStep(index);
        }
    });
}

void ArtifactDocument::closeStep(int index) {
    if (index < 0 || index >= history_.count()) {
        return;
    }
    if (auto* step = dynamic_cast<const FieldStep*>(history_.command(index))) {
        const_cast<FieldStep*>(step)->setOpen(false); // the stack hands out only const commands
    }
}

template <class Value>
void ArtifactDocument::edit(FieldId id, const Value& value, bool typing) {
    const Value before = edited_.value<Value>(id);
    if (before == value) {
        return;
    }
    history_.push(new ChangeValue<Value>(*this, id, before, value, typing));
}

template <class Value>
void ArtifactDocument::apply(FieldId id, const Value& value) {
    edited_.setValue<Value>(id, value);
    emit fieldChanged(id);
}

void ArtifactDocument::setCheck(FieldId flag, CheckState state) {
    endTyping();
    edit(flag, state, false);
}

void ArtifactDocument::setReference(FieldId reference, const ReferenceChoice& choice) {
    edit(reference, choice, !choice.picked);
    if (choice.picked) {
        endTyping();
    }
}

void ArtifactDocument::setText(FieldId number, const std::string& text) {
    edit(number, text, true);
}

void ArtifactDocument::endTyping() {
    closeStep(history_.index() - 1);
}

void ArtifactDocument::setModifierBlock(const Bytes& block) {
    endTyping();
    edit(FieldId::effectModifiers, block, false); // an OK that gives back the same block is no edit
}

void ArtifactDocument::resolveTypedReference(FieldId reference, const Tags& catalogue) {
    const ReferenceChoice choice = edited_.referenceBox(reference).choice();
    if (choice.picked || trimBlanks(choice.typed).empty()) {
        return;
    }
    const TagKind kind = field(reference).refersTo;
    const NameMatch match = NameMatcher::forKind(catalogue, kind).match(trimBlanks(choice.typed));
    if (match.isUnique()) {
        setReference(reference, {catalogue.entry(kind, match.items.front()).tagId, {}});
    }
    endTyping();
}

void ArtifactDocument::resolveTypedReferences(const Tags& catalogue) {
    for (FieldId id : kReferenceFields) {
        resolveTypedReference(id, catalogue);
    }
}

void ArtifactDocument::catalogueChanged(const CatalogueChange& change) {
    for (FieldId reference : kReferenceFields) {
        const TagKind kind = field(reference).refersTo;
        if (!change.entriesMoved(kind) && change.changedEntries[kindIndex(kind)].empty()) {
            continue; // its boxes stay as they are; an artifact's save, say, changes none of them
        }
        loaded_.referenceBox(reference).catalogueChanged();
        edited_.referenceBox(reference).catalogueChanged();
        emit fieldChanged(reference);
    }
}

void ArtifactDocument::markSaved() {
    history_.setClean();
}

} // namespace ae
