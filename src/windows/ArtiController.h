#pragma once

#include "EffectModifiers.h"
#include "LiveCatalogue.h"
#include "ReferenceListModel.h"
#include "UserPrompts.h"
#include "WindowController.h"
#include "artifact/ArtifactForm.h"
#include "artifact/InstallLock.h"
#include "catalogue/Tags.h"
#include "install/Globals.h"

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QMainWindow;
class QToolButton;

namespace Ui {
class Artifacts;
}

namespace ae {

class ArchiveDifferencesDialog;

// The controller of the artifact editor window, nib "Artifacts". The list window creates it on the first open
// and then reuses it: each "KAVWindowOpened" loads the artifact that it names into the same window. The
// window only moves values between its widgets and an ArtifactForm, which reads, checks and writes the bytes.
// Its reference boxes list the install's live catalogue, which the list window shares, and follow it when
// another program changes the install; so does the open artifact, when its file changes on disk.
class ArtiController : public WindowController {
    Q_OBJECT

public:
    ArtiController(QString nibName, LiveCatalogue& catalogue, NotificationCenter& center,
                   UserPrompts prompts = UserPrompts::messageBoxes());
    // Removes the controller's observers and logs "Unregistering Notifications".
    ~ArtiController() override;

    // "KAVWindowOpened": shows the artifact of the notification's "headerArray". An open effect modifiers
    // panel is closed first, sending nothing. An artifact that cannot be read is not shown: the user is told
    // why, and the window closes.
    void LoadWindowData(const Notification& notification);
    // "KAVCloseEffectModifiers": the panel's new modifier block for the open artifact.
    void SaveEMData(const Notification& notification);

    // Saves the artifact as the controls show it, announces the save with "KAVWindowClosed" and closes the
    // window. Values the artifact cannot hold, or a failed write, are shown to the user and the window stays
    // open with every edit in place.
    void saveChanges();
    // Closes the window without saving and without asking: the edits are dropped.
    void ignoreChanges();
    // Opens the effect modifiers panel with the open artifact's modifier block.
    void EditBonusEffectModifier();
    // Does nothing; its button stays disabled.
    void EditOverrideAttack();
    // For a loose artifact that overrides an archive one: the fields in which the two differ.
    void showDifferencesFromArchive();
    // For a loose artifact: removes its file, after saying what follows and asking, so that the archive
    // copy shows again.
    void revertToArchiveCopy();

    // Before the open artifact is replaced or its window goes: when the controls hold unsaved edits, asks
    // whether to save them (the list then reads its catalogue again), discard them, or cancel. False when the
    // user cancels or the save fails; the edits are then still in place.
    bool settleUnsavedEdits();
    bool hasUnsavedEdits() const;

    // The artifact as it was loaded; none before the first load and after a failed one.
    const ArtifactForm* form() const { return form_ ? &*form_ : nullptr; }
    // The catalogue that the reference boxes list: the install's, as the disk holds it now.
    const Tags& tagHeaders() const { return *tagHeaders_; }
    // The effect modifiers panel's controller; none before the first EditBonusEffectModifier.
    EffectModifiers* effectModifiers() const { return effectModifiers_.get(); }
    // The items that every reference box of `kind` shares; none before the window is built.
    const ReferenceListModel* sharedItems(TagKind kind) const;
    // The window that lists the differences from the archive copy; none before the first showing.
    QWidget* differencesWindow() const;

protected:
    std::unique_ptr<QWidget> buildWindow() override;
    void awakeFromNib() override;
    bool windowShouldClose() override;
    void windowWillClose() override;

private:
    // What a reference box shows, held by TagId (or as the text typed) while the catalogue changes under it.
    struct BoxChoice {
        std::optional<TagId> picked;
        QString typed;
    };
    // The open artifact's file now, against what the window loaded.
    enum class DiskState { AsLoaded, Changed, Gone };

    void connectActions();
    void captureChoices();
    void catalogueChanged(const CatalogueChange& change);
    void restoreChoices();
    void watchedFileChanged(const QString& path);
    // Looks at the open artifact's file: reloads a window without unsaved edits, or shows the bar that asks.
    void checkOpenArtifactOnDisk();
    DiskState openArtifactOnDisk(std::optional<ArtifactForm>& now) const;
    void showDiskChangeBar(DiskState state);
    void hideDiskChangeBar();
    void showDiskChanges();
    void reloadFromDisk();
    void noticeInWindow(const QString& text);
    void watchLoadedFile();
    void showForm(const ArtifactForm& form);
    void takeControlValues(ArtifactForm& form) const;
    bool saveEdits();
    // Shows `form` in place of the open artifact, as loaded: no unsaved edits.
    void showLoaded(ArtifactForm form);
    // Loads the open artifact's TagId as the install lists it now (after its file went or was replaced).
    void reloadAsListedNow();
    void controlChanged();
    void closePanel();
    QString artifactName() const;
    // The loose file's row in a catalogue read now, for the actions that compare or revert; says why when
    // there is none.
    std::optional<std::int32_t> rowInFreshCatalogue(const Tags& fresh);
    // The install's lock for a save or a revert: while another program holds it, asks whether to try again.
    // None when the user cancels or the lock cannot be had; the user was told why.
    std::optional<InstallLock> lockInstall();
    void tell(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& details = {});

    UserPrompts prompts_;
    LiveCatalogue& catalogue_;
    std::shared_ptr<Tags> tagHeaders_;
    std::optional<ArtifactForm> form_;
    std::unique_ptr<EffectModifiers> effectModifiers_;
    bool loading_ = false;

    // One model of names per kind, shared by the boxes of that kind; one model per box adds its extra item.
    std::array<std::unique_ptr<ReferenceListModel>, kAllTagKinds.size()> sharedItems_;
    std::unique_ptr<ReferenceListModel> noTagItems_;
    std::array<std::unique_ptr<ReferenceBoxModel>, kReferenceFields.size()> boxItems_;
    std::array<int, kReferenceFields.size()> nibVisibleItems_{};
    std::array<BoxChoice, kReferenceFields.size()> choices_; // captured before the catalogue changes
    std::string watchedFile_;
    ArchiveDifferencesDialog* differences_ = nullptr; // a child of the window

    std::unique_ptr<Ui::Artifacts> ui_;
    QMainWindow* artiWindow = nullptr;                                 // the editor window itself
    std::array<QComboBox*, kReferenceFields.size()> referenceBoxes_{}; // by Reference
    std::array<QCheckBox*, kFlagCount> flagBoxes_{};                   // by flag bit
};

} // namespace ae
