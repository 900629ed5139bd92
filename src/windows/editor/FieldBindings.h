#pragma once

#include "artifact/DefinitionLayout.h"
#include "catalogue/CatalogueChange.h"
#include "catalogue/Tags.h"
#include "windows/editor/ArtifactDocument.h"
#include "windows/editor/ReferenceListModel.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QWidget;

namespace ae {

// Binds the editor window's controls to the fields of the artifact document that it shows. Each control is
// found by its object name, which is its field's name, and is of the kind its field asks for: a check box
// for a flag, an editable combo box for a reference, a line edit for a number that the window edits. Each
// control shows its field of the edited artifact, and each change that the user makes goes to the document
// as one command; nothing of an edit lives only in a widget. The reference boxes list the catalogue's names,
// one list model per kind that every box of the kind shares, listed when the window is built and again only
// when the catalogue changes on disk.
class FieldBindings : public QObject {
    Q_OBJECT

public:
    // Fails (std::logic_error) when `window` lacks a field's control, or holds one of the wrong kind.
    FieldBindings(QWidget& window, const Tags& catalogue, QObject* parent = nullptr);
    ~FieldBindings() override;

    // Shows every field of `document` and sends the user's edits to it; none leaves the controls unbound.
    void show(ArtifactDocument* document);

    // The catalogue changed on disk: the kinds' lists follow it.
    void catalogueChanged(const CatalogueChange& change);

    // The items that every reference box of `kind` shares.
    const ReferenceListModel* sharedItems(TagKind kind) const;

    // A text typed into a reference box that names one item by the matching rule becomes that item's choice
    // (ArtifactDocument::resolveTypedReference); the box then shows the item. Runs when the user leaves a
    // box; the document's save does it for all of them.
    void resolveTypedReference(FieldId reference);
    // Why a box's typed text names no single item ("\"quick\" fits 12 projectiles (Quick Dart, ...); choose
    // one"); none when the box holds a choice.
    std::optional<QString> typedReferenceProblem(FieldId reference) const;

    // The tag that a reference box holds; none for "No Tag" or a typed text that names no single item.
    std::optional<TagId> chosenTag(FieldId reference) const;
    // The box's context menu: the line edit's own commands and "Show Artifacts Using This".
    std::unique_ptr<QMenu> referenceMenu(FieldId reference);

    // The field whose control `widget` is, or is inside (the line edit of a reference box, say).
    static std::optional<FieldId> fieldOf(const QWidget* widget);

signals:
    // "Show Artifacts Using This" in a reference box's menu.
    void showArtifactsUsing(ae::TagKind kind, const ae::TagId& tagId);
    // The user left the control of a reference or a number, or pressed Return in it: its typing is over, and
    // a reference's typed text has picked the one item that it names.
    void fieldLeft(ae::FieldId field);

private:
    // Where the focus went from a control of the window: to another control, another window or none.
    void focusMoved(const QWidget* from, const QWidget* to);
    void leaveField(FieldId id);
    void showField(FieldId id);
    void showReference(FieldId reference);
    void showCheck(FieldId flag);
    void showText(FieldId number);
    // The control of a range's end is used only while its start is not 0.
    void showWhetherRangeEndCounts(FieldId end);
    void referenceEdited(FieldId reference);
    QComboBox& box(FieldId reference) const { return *referenceBoxes_[field(reference).index]; }
    QLineEdit& line(FieldId number) const { return *numberFields_[field(number).index]; }
    QCheckBox& check(FieldId flag) const { return *flagBoxes_[field(flag).index]; }

    QWidget& window_;
    const Tags& catalogue_;
    QPointer<ArtifactDocument> document_;
    bool showing_ = false; // the controls change because the document did, not the user

    std::array<QComboBox*, kReferenceFields.size()> referenceBoxes_{}; // by a reference's index
    std::array<QCheckBox*, kFlagCount> flagBoxes_{};                   // by bit
    std::array<QLineEdit*, kNumberFields.size()> numberFields_{}; // by a number's index; the editable ones
    QComboBox* inventorySequence_ = nullptr;
    std::array<std::unique_ptr<ReferenceListModel>, kAllTagKinds.size()> sharedItems_;
    std::unique_ptr<ReferenceListModel> noTagItems_;
    std::array<std::unique_ptr<ReferenceBoxModel>, kReferenceFields.size()> boxItems_;
    std::array<int, kReferenceFields.size()> nibVisibleItems_{};
    std::array<QString, kReferenceFields.size()> nibToolTips_;
};

} // namespace ae
