#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/DefinitionLayout.h"
#include "catalogue/CatalogueChange.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <array>
#include <optional>

namespace ae {

// What a reference box holds: a tag chosen by its TagId, or a text typed into the box that names none of its
// items (a save refuses it). Never a position in the box's list, so that a list read again, whose items
// moved, cannot turn a choice or its undo into another tag.
struct ReferenceChoice {
    std::optional<TagId> picked;
    QString typed; // when nothing is picked

    friend bool operator==(const ReferenceChoice& a, const ReferenceChoice& b) {
        return a.picked.has_value() == b.picked.has_value() &&
               (a.picked ? *a.picked == *b.picked : a.typed == b.typed);
    }
};

// The artifact open in the editor window, with the history of its edits. It holds the artifact as loaded
// (what a save expects to find on the disk) and as edited, and changes the edited one only through commands
// on its undo stack, one for each change of a control; the window's controls show the edited artifact, and
// when a command changes it, or undoes a change, the document says which field changed. Every command stores
// TagIds and texts, and its undo gives back exactly the values, and so the bytes, that were there before.
class ArtifactDocument : public QObject {
    Q_OBJECT

public:
    explicit ArtifactDocument(ArtifactForm loaded, QObject* parent = nullptr);

    const ArtifactForm& loaded() const { return loaded_; }
    const ArtifactForm& edited() const { return edited_; }
    QUndoStack& history() { return history_; }
    // Whether the history is away from the state of the load or the last save.
    bool isModified() const { return !history_.isClean(); }

    // Edits, each one step of the history; an edit that changes nothing adds none. `label` names the control
    // as the user knows it, for the texts of Undo and Redo.
    void setCheck(std::size_t bit, CheckState state, const QString& label);
    // Typing into one box or field goes into one step, until endTyping or an edit of another control.
    void setReference(Reference reference, const ReferenceChoice& choice, const QString& label);
    void setText(Number field, const std::string& text, const QString& label);
    void endTyping();
    // The effect modifiers panel's OK: the nine values as one step.
    void setModifierBlock(const Bytes& block);

    ReferenceChoice referenceChoice(Reference reference) const;

    // The catalogue changed: a chosen TagId that left it becomes its box's "not in the catalogue" item. Says
    // that each reference to a kind that changed changed too, so that its box shows its items anew.
    void catalogueChanged(const CatalogueChange& change);

    // After a save of the edited artifact: the history's present state is the saved one.
    void markSaved();

    // The field name of a reference, number, flag or of the modifier block, as controls are named.
    static QString fieldName(Reference reference);
    static QString fieldName(Number field);
    static QString flagFieldName(std::size_t bit);
    static QString modifierBlockFieldName() { return QStringLiteral("modifierData"); }

signals:
    // A field of the edited artifact changed, by its name: "cannotBeHolstered", "collection",
    // "initialCharges", "modifierData".
    void fieldChanged(const QString& field);
    void modifiedChanged(bool modified);

private:
    class SetCheck;
    class SetReference;
    class SetText;
    class SetModifierBlock;

    void applyCheck(std::size_t bit, CheckState state);
    void applyReference(Reference reference, const ReferenceChoice& choice);
    void applyText(Number field, const std::string& text);
    void applyModifierBlock(const Bytes& block);

    ArtifactForm loaded_;
    ArtifactForm edited_;
    std::array<QString, kReferenceFields.size()> typed_; // a typed text that names no item, by Reference
    QUndoStack history_;
    bool typingOpen_ = false;
};

} // namespace ae
