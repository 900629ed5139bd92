#pragma once

#include "ArtifactDocument.h"
#include "ReferenceListModel.h"
#include "catalogue/CatalogueChange.h"
#include "catalogue/Tags.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class Artifacts;
}

namespace ae {

// The controls of the editor window bound to the artifact document that it shows: each control shows its
// field of the edited artifact, and each change that the user makes goes to the document as one command.
// Nothing of an edit lives only in a widget. The reference boxes list the catalogue's names, one list model
// per kind that every box of the kind shares, listed when the window is built and again only when the
// catalogue changes on disk.
class ArtifactControls : public QObject {
    Q_OBJECT

public:
    ArtifactControls(Ui::Artifacts& ui, const Tags& catalogue, QObject* parent = nullptr);
    ~ArtifactControls() override;

    // Shows every field of `document` and sends the user's edits to it; none leaves the controls unbound.
    void show(ArtifactDocument* document);

    // The catalogue changed on disk: the kinds' lists follow it.
    void catalogueChanged(const CatalogueChange& change);

    // The items that every reference box of `kind` shares.
    const ReferenceListModel* sharedItems(TagKind kind) const;

    // A text typed into a reference box that names one item by the matching rule (a TagId, a whole name in
    // any case, a part of one name) becomes that item's choice; the box then shows the item. Runs when the
    // user leaves a box, and for all of them before a save.
    void resolveTypedReference(Reference reference);
    void resolveTypedReferences();
    // Why a box's typed text names no single item ("\"quick\" fits 12 projectiles (Quick Dart, ...); choose
    // one"); none when the box holds a choice.
    std::optional<QString> typedReferenceProblem(Reference reference) const;

    // The field whose control `widget` is, or is inside (the line edit of a reference box, say).
    static std::optional<QString> fieldOf(const QWidget* widget);

    // Undo and Redo go to the window's one history: the line edits' own undo is never reached.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showField(const QString& field);
    void showReference(Reference reference);
    void showCheck(std::size_t bit);
    void showText(Number field);
    void showWhetherLastChargeCounts();
    void referenceEdited(Reference reference);
    QComboBox& box(Reference reference) const {
        return *referenceBoxes_[static_cast<std::size_t>(reference)];
    }
    QLineEdit& line(Number field) const;
    QString labelOf(const QWidget& control) const;

    Ui::Artifacts& ui_;
    const Tags& catalogue_;
    QPointer<ArtifactDocument> document_;
    bool showing_ = false; // the controls change because the document did, not the user

    std::array<QComboBox*, kReferenceFields.size()> referenceBoxes_{}; // by Reference
    std::array<QCheckBox*, kFlagCount> flagBoxes_{};                   // by flag bit
    std::array<std::unique_ptr<ReferenceListModel>, kAllTagKinds.size()> sharedItems_;
    std::unique_ptr<ReferenceListModel> noTagItems_;
    std::array<std::unique_ptr<ReferenceBoxModel>, kReferenceFields.size()> boxItems_;
    std::array<int, kReferenceFields.size()> nibVisibleItems_{};
};

} // namespace ae
