#pragma once

#include "artifact/ArtifactForm.h"
#include "catalogue/Tags.h"
#include "session/LiveCatalogue.h"
#include "windows/common/UserPrompts.h"
#include "windows/common/WindowController.h"
#include "windows/editor/ArchiveCopyActions.h"
#include "windows/editor/ArtifactDocument.h"
#include "windows/editor/DocumentSave.h"
#include "windows/editor/FieldBindings.h"
#include "windows/editor/FieldMarks.h"
#include "windows/editor/OpenArtifactWatcher.h"
#include "windows/modifiers/EffectModifiers.h"

#include <QUndoGroup>

#include <memory>
#include <optional>

class QMainWindow;

namespace Ui {
class Artifacts;
}

namespace ae {

class BytesView;

// The controller of the artifact editor window, nib "Artifacts". The list window creates it on the first open
// and then reuses it: each "KAVWindowOpened" loads the artifact that it names into the same window, as a new
// ArtifactDocument with a history of its own. The controls show the document and send their edits to it; the
// document's form reads, checks and writes the bytes. The reference boxes list the install's live catalogue,
// which the list window shares, and follow it when another program changes the install; so does the open
// artifact, when its file changes on disk.
class ArtiController : public WindowController {
    Q_OBJECT

public:
    ArtiController(QString nibName, LiveCatalogue& catalogue, NotificationCenter& center,
                   UserPrompts prompts = UserPrompts::messageBoxes());
    // Removes the controller's observers and logs "Unregistering Notifications".
    ~ArtiController() override;

    // "KAVWindowOpened": shows the artifact of the notification's "headerArray", with an empty history. An
    // open effect modifiers panel is closed first, sending nothing. An artifact that cannot be read is not
    // shown: the user is told why, and the window closes.
    void LoadWindowData(const Notification& notification);
    // "KAVCloseEffectModifiers": the panel's new modifier block for the open artifact, as one step of its
    // history.
    void SaveEMData(const Notification& notification);

    // Saves the artifact as the document holds it, announces the save with "KAVWindowClosed" and closes the
    // window. Values the artifact cannot hold, a failed write, or a file that another program changed are
    // shown to the user, and the window stays open with every edit in place.
    void saveChanges();
    // Closes the window without saving and without asking: the edits are dropped.
    void ignoreChanges();
    // Opens the effect modifiers panel with the open artifact's modifier block.
    void EditBonusEffectModifier();
    // Does nothing; its button stays disabled.
    void EditOverrideAttack();
    // Edit > Go to Field... (Ctrl+G): asks for a field by any part of its label, then gives it the focus.
    void goToField();

    // Before the open artifact is replaced or its window goes: when it holds unsaved edits, asks whether to
    // save them, discard them, or cancel. False when the user cancels or the save fails; the edits are then
    // still in place. `details` says more about what the answer means, in place of the usual words.
    bool settleUnsavedEdits(const QString& details = {});
    bool hasUnsavedEdits() const;
    // Whether the effect modifiers panel is open with values that its OK has not taken yet.
    bool panelHoldsUntakenValues() const;

    // The artifact's fields as they were loaded; none before the first load and after a failed one.
    const ArtifactForm* loadedForm() const { return document_ ? &document_->loaded() : nullptr; }
    // The open artifact with its history; none as for loadedForm().
    ArtifactDocument* document() const { return document_.get(); }
    // The catalogue that the reference boxes list: the install's, as the disk holds it now.
    const Tags& tagHeaders() const { return *tagHeaders_; }
    // The effect modifiers panel's controller; none before the first EditBonusEffectModifier.
    EffectModifiers* effectModifiers() const { return effectModifiers_.get(); }
    // The items that every reference box of `kind` shares; none before the window is built.
    const ReferenceListModel* sharedItems(TagKind kind) const;
    // The window that lists the differences from the archive copy; none before the first showing.
    QWidget* differencesWindow() const;
    // The view of the bytes that Save would write; none before the window is built.
    BytesView* bytesView() const { return bytesView_; }

    // The bindings of the window's controls to the open artifact; none before the window is built.
    FieldBindings* bindings() const { return bindings_.get(); }

signals:
    // "Show Artifacts Using This" in a reference box's menu: the list is to show the artifacts using the tag.
    void showArtifactsUsing(ae::TagKind kind, const ae::TagId& tagId);
    // What the window holds of the user's may have changed: an artifact shown, an edit, an undo, a save, a
    // text typed into the effect modifiers panel, the panel closed.
    void editsChanged();

protected:
    std::unique_ptr<QWidget> buildWindow() override;
    void awakeFromNib() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool windowShouldClose() override;
    void windowWillClose() override;

private:
    void connectActions();
    // Shows `form` in place of the open artifact, as loaded: a new history, no unsaved edits.
    void showLoaded(ArtifactForm form);
    void showTitleAndSource();
    // The title's unsaved mark, from the document's history: its one writer.
    void showModifiedMark();
    // Saves the open document (DocumentSave) after asking about the panel's untaken values, with the
    // window's lock and conflict questions, and shows how the save ended. True when it was written.
    bool saveEdits();
    // The values that a save refused, as the window's question shows them: marked, told, the first focused.
    void showRefusal(std::vector<FieldError> errors);
    void closePanel();
    // Before a save or a close: when the panel holds values that its OK has not taken, asks whether to apply
    // them (as OK does), discard them (closing the panel) or cancel. False when the user cancels, or when the
    // values cannot be applied (the panel then says why).
    bool settlePanelValues();
    // Before a reload from the disk, which drops every edit: when the panel holds values that its OK has not
    // taken, asks whether to discard them. False when the user keeps them.
    bool dropPanelValues();
    QString artifactName() const;
    void tell(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& details = {});

    void catalogueChanged(const CatalogueChange& change);

    UserPrompts prompts_;
    LiveCatalogue& catalogue_;
    std::shared_ptr<Tags> tagHeaders_;
    // The open document's save. While it has the catalogue take in what the watch reported under the lock,
    // the check of the open artifact's file, which may ask the user, waits until the save is done.
    DocumentSave saver_;
    std::unique_ptr<ArtifactDocument> document_;
    QUndoGroup histories_; // the open document's history, for Edit > Undo and Redo
    std::unique_ptr<EffectModifiers> effectModifiers_;

    std::unique_ptr<Ui::Artifacts> ui_;
    QMainWindow* artiWindow = nullptr; // the editor window itself
    std::unique_ptr<FieldBindings> bindings_;
    std::unique_ptr<FieldMarks> marks_;
    std::unique_ptr<ArchiveCopyActions> archiveCopy_;
    std::unique_ptr<OpenArtifactWatcher> diskWatcher_;
    BytesView* bytesView_ = nullptr;   // a child of the window
    bool sizeToFirstArtifact_ = false; // no remembered geometry: sized when the first artifact is shown
};

} // namespace ae
