#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/DefinitionLayout.h"
#include "catalogue/CatalogueChange.h"
#include "catalogue/Tags.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

namespace ae {

// The artifact open in the editor window, with the history of its edits. It holds the artifact's fields as
// loaded (what the edits are edits of, and what a save expects on the disk) and as edited, and changes the
// edited ones only through commands on its undo stack, one for each change of a field; the window's controls
// show the edited fields, and when a command changes one, or undoes a change, the document says which field
// changed. Every command stores the field's values themselves (TagIds, texts, bytes), so that its undo gives
// back exactly the values, and so the bytes, that were there before.
class ArtifactDocument : public QObject {
    Q_OBJECT

public:
    explicit ArtifactDocument(ArtifactForm loaded, QObject* parent = nullptr);

    const ArtifactForm& loaded() const { return loaded_; }
    const ArtifactForm& edited() const { return edited_; }
    QUndoStack& history() { return history_; }
    // Whether the history is away from the state of the load or the last save.
    bool isModified() const { return !history_.isClean(); }

    // Edits, each one step of the history; an edit that changes nothing adds none. Typing into one box or
    // field goes into one step, until endTyping or an edit of another field; a pick from a box's list joins
    // the typing in that box and ends it.
    void setCheck(FieldId flag, CheckState state);
    void setReference(FieldId reference, const ReferenceChoice& choice);
    void setText(FieldId number, const std::string& text);
    void endTyping();
    // The effect modifiers panel's OK: the nine values as one step.
    void setModifierBlock(const Bytes& block);
    // A text typed for a reference that names one item of `catalogue` by the matching rule (a TagId, a whole
    // name in any case, a part of one name) becomes that item's choice; the typing ends either way.
    void resolveTypedReference(FieldId reference, const Tags& catalogue);
    void resolveTypedReferences(const Tags& catalogue);

    // The catalogue changed: a chosen TagId that left it becomes its box's "not in the catalogue" item. Says
    // that each reference to a kind that changed changed too, so that its box shows its items anew.
    void catalogueChanged(const CatalogueChange& change);

    // After a save of the edited artifact: the history's present state is the saved one.
    void markSaved();

signals:
    // A field of the edited artifact changed.
    void fieldChanged(ae::FieldId field);
    void modifiedChanged(bool modified);

private:
    template <class Value>
    class ChangeValue;

    // One step: the field's value becomes `value`. `typing`: later edits of the same field join this step
    // until the typing ends.
    template <class Value>
    void edit(FieldId id, const Value& value, bool typing);
    template <class Value>
    void apply(FieldId id, const Value& value);
    // Later edits start a step of their own.
    void closeStep(int index);

    ArtifactForm loaded_;
    ArtifactForm edited_;
    QUndoStack history_;
};

} // namespace ae

Q_DECLARE_METATYPE(ae::FieldId)
