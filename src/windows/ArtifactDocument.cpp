/*
 * Turns each edit of a control into an undo command that holds the value before and the value
 * after. A setter compares the new value with edited_, returns if they are equal, and otherwise
 * pushes a command. The push runs redo, which goes through an apply method that writes edited_ and
 * then emits fieldChanged; undo takes the same path with the old value. typingOpen_ tells
 * mergeWith whether a push may join the step on top, so the setters, the commands and the
 * indexChanged handler share it. A catalogue change goes past the history.
 */
#include "ArtifactDocument.h"

#include <QUndoCommand>

namespace ae {

namespace {

// Commands that merge while the user types: one id per control.
enum CommandId : int { kTextCommand = 1000, kReferenceCommand = 2000 };

} // namespace

// Keeps the default id of -1, with which the stack tries no merge, so ticking and unticking a box
// stay two steps.
class ArtifactDocument::SetCheck : public QUndoCommand {
public:
    SetCheck(ArtifactDocument& document, std::size_t bit, CheckState before, CheckState after,
             const QString& label)
        : QUndoCommand(
              (after == CheckState::On ? QStringLiteral("Tick %1") : QStringLiteral("Untick %1")).arg(label)),
          document_(document), bit_(bit), before_(before), after_(after) {}

    void redo() override { document_.applyCheck(bit_, after_); }
    void undo() override { document_.applyCheck(bit_, before_); }

private:
    ArtifactDocument& document_;
    std::size_t bit_;
    CheckState before_;
    CheckState after_;
};

class ArtifactDocument::SetReference : public QUndoCommand {
public:
    SetReference(ArtifactDocument& document, Reference reference, ReferenceChoice before,
                 ReferenceChoice after, const QString& label)
        : QUndoCommand(QStringLiteral("Change %1").arg(label)), document_(document), reference_(reference),
          before_(std::move(before)), after_(std::move(after)) {}

    // Adding the reference gives each box its own id. The stack calls mergeWith only for equal
    // ids, which is what makes the static_cast there valid. Text ids start at 1000 and these at
    // 2000, so a Number must stay below 1000 or a SetText could be taken for a SetReference.
    int id() const override { return kReferenceCommand + static_cast<int>(reference_); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const SetReference*>(other);
        if (!document_.typingOpen_ || next->reference_ != reference_) {
            return false;
        }
        // Only after_ moves on. before_ stays the value from ahead of the first keystroke, and the
        // push has already run the redo of the other command, so nothing is applied here.
        after_ = next->after_;
        setObsolete(before_ == after_);
        return true;
    }
    void redo() override { document_.applyReference(reference_, after_); }
    void undo() override { document_.applyReference(reference_, before_); }

private:
    ArtifactDocument& document_;
    Reference reference_;
    ReferenceChoice before_;
    ReferenceChoice after_;
};

class ArtifactDocument::SetText : public QUndoCommand {
public:
    SetText(ArtifactDocument& document, Number field, std::string before, std::string after,
            const QString& label)
        : QUndoCommand(QStringLiteral("Change %1").arg(label)), document_(document), field_(field),
          before_(std::move(before)), after_(std::move(after)) {}

    int id() const override { return kTextCommand + static_cast<int>(field_); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const SetText*>(other);
        if (!document_.typingOpen_ || next->field_ != field_) {
            return false;
        }
        after_ = next->after_;
        // Typing "56" over "5" and going back to "5" makes before_ equal after_; the stack then
        // drops the step, so that no undo is spent on a change that does nothing.
        setObsolete(before_ == after_);
        return true;
    }
    void redo() override { document_.applyText(field_, after_); }
    void undo() override { document_.applyText(field_, before_); }

private:
    ArtifactDocument& document_;
    Number field_;
    std::string before_;
    std::string after_;
};

class ArtifactDocument::SetModifierBlock : public QUndoCommand {
public:
    SetModifierBlock(ArtifactDocument& document, Bytes before, Bytes after)
        : QUndoCommand(QStringLiteral("Edit Effect Modifiers")), document_(document),
          before_(std::move(before)), after_(std::move(after)) {}

    void redo() override { document_.applyModifierBlock(after_); }
    void undo() override { document_.applyModifierBlock(before_); }

private:
    ArtifactDocument& document_;
    Bytes before_;
    Bytes after_;
};

// edited_ copies loaded_ and not the parameter, which has been moved from by then; loaded_ must
// stay declared ahead of edited_ for this to work.
ArtifactDocument::ArtifactDocument(ArtifactForm loaded, QObject* parent)
    : QObject(parent), loaded_(std::move(loaded)), edited_(loaded_) {
    connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    // An undo ends the typing: the next keystroke starts a step of its own.
    connect(&history_, &QUndoStack::indexChanged, this, [this] {
        // A push or a merge leaves the index equal to the count, and typing stays open. One undo
        // in a history of three steps gives 2 against 3, which closes it.
        if (history_.index() != history_.count()) {
            typingOpen_ = false;
        }
    });
}

QString ArtifactDocument::fieldName(Reference reference) {
    return QString::fromLatin1(referenceField(reference).name);
}

QString ArtifactDocument::fieldName(Number field) {
    return QString::fromLatin1(numberField(field).name);
}

QString ArtifactDocument::flagFieldName(std::size_t bit) {
    return QString::fromLatin1(kFlagNames[bit]);
}

void ArtifactDocument::setCheck(std::size_t bit, CheckState state, const QString& label) {
    const CheckState before = edited_.check(bit);
    if (before == state) {
        return;
    }
    typingOpen_ = false;
    history_.push(new SetCheck(*this, bit, before, state, label));
}

// Reads back what applyReference stored, and so supplies the before value of the next command. The
// typed text counts only while the box has no valid selection.
ReferenceChoice ArtifactDocument::referenceChoice(Reference reference) const {
    const ReferenceBox& box = edited_.referenceBox(reference);
    if (box.hasValidSelection()) {
        return {box.selectedTagId(), {}};
    }
    return {std::nullopt, typed_[static_cast<std::size_t>(reference)]};
}

void ArtifactDocument::setReference(Reference reference, const ReferenceChoice& choice,
                                    const QString& label) {
    const ReferenceChoice before = referenceChoice(reference);
    if (before == choice) {
        return;
    }
    // A typed text goes on merging into the step that began it; a pick from the list joins that step and ends
    // the typing.
    history_.push(new SetReference(*this, reference, before, choice, label));
    typingOpen_ = !choice.picked;
}

void ArtifactDocument::setText(Number field, const std::string& text, const QString& label) {
    const std::string before = edited_.text(field);
    // This also ends the echo when a control that was refreshed on fieldChanged reports back the
    // text it was just given: edited_ already holds it, so no step is added.
    if (before == text) {
        return;
    }
    history_.push(new SetText(*this, field, before, text, label));
    // Set after the push, because mergeWith reads the flag during it. Raised earlier, it would let
    // the first keystroke after endTyping join the step before.
    typingOpen_ = true;
}

void ArtifactDocument::endTyping() {
    typingOpen_ = false;
}

void ArtifactDocument::setModifierBlock(const Bytes& block) {
    const Bytes before = edited_.artifact().modifierData();
    if (before == block) {
        return; // an OK that gives back the same block is no edit
    }
    typingOpen_ = false;
    history_.push(new SetModifierBlock(*this, before, block));
}

void ArtifactDocument::catalogueChanged(const CatalogueChange& change) {
    for (const ReferenceField& field : kReferenceFields) {
        if (!change.rebuilt(field.kind) && change.changedEntries[kindIndex(field.kind)].empty()) {
            continue; // its boxes stay as they are; an artifact's save, say, changes none of them
        }
        // Both forms have to follow the catalogue, since the bytes view copies boxes of the loaded
        // form into a copy of the edited one. No command is pushed, so this cannot be undone and
        // does not mark the document modified.
        loaded_.referenceBox(field.reference).catalogueChanged();
        edited_.referenceBox(field.reference).catalogueChanged();
        emit fieldChanged(fieldName(field.reference));
    }
}

void ArtifactDocument::markSaved() {
    // The stack does not merge into the step at the clean index, so typing that goes on after a
    // save starts a new step even though typingOpen_ is still true.
    history_.setClean();
}

void ArtifactDocument::applyCheck(std::size_t bit, CheckState state) {
    edited_.setCheck(bit, state);
    emit fieldChanged(flagFieldName(bit));
}

void ArtifactDocument::applyReference(Reference reference, const ReferenceChoice& choice) {
    ReferenceBox& box = edited_.referenceBox(reference);
    if (choice.picked) {
        box.selectTagId(*choice.picked);
        // A pick clears the text and a text clears the selection, so a stale text cannot come back
        // once the box has no valid selection.
        typed_[static_cast<std::size_t>(reference)].clear();
    } else {
        box.select(ReferenceBox::kNoSelection);
        typed_[static_cast<std::size_t>(reference)] = choice.typed;
    }
    // Emitted last, so that a listener calling referenceChoice gets the new selection and text
    // together.
    emit fieldChanged(fieldName(reference));
}

void ArtifactDocument::applyText(Number field, const std::string& text) {
    edited_.setText(field, text);
    emit fieldChanged(fieldName(field));
}

void ArtifactDocument::applyModifierBlock(const Bytes& block) {
    edited_.artifact().setModifierData(block);
    emit fieldChanged(modifierBlockFieldName());
}

} // namespace ae
