#pragma once

#include "artifact/ArtifactForm.h"
#include "session/LiveCatalogue.h"
#include "windows/common/UserPrompts.h"
#include "windows/editor/ArtifactDocument.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace Ui {
class Artifacts;
}

namespace ae {

// Follows the open artifact's file on the disk while the editor window shows it. When another program
// changes or removes the file, a window that holds nothing of the user's shows the artifact as it is now and
// says so in a line at its top; a window with unsaved edits (or values that the effect modifiers panel holds)
// keeps them and shows the bar that asks: Reload, Keep My Edits, Show Changes. A file renamed is followed to
// its new name. It keeps the live catalogue watching the open artifact's file.
class OpenArtifactWatcher : public QObject {
    Q_OBJECT

public:
    // What the watcher needs of the editor window.
    struct Window {
        QWidget* widget;
        Ui::Artifacts& ui; // the bar, its buttons and the notice line
        UserPrompts prompts;
        LiveCatalogue& catalogue;
        std::function<const ArtifactDocument*()> document;        // the artifact open now; none
        std::function<bool()> holdsUsersInput;                    // unsaved edits or untaken panel values
        std::function<bool()> dropsPanelValues;                   // asked before a reload; false: keep them
        std::function<void(const ArtifactForm& form)> showLoaded; // shows `form` as loaded, a new history
        std::function<QString()> artifactName;                    // "Ember Lantern (aaaa)"
    };

    explicit OpenArtifactWatcher(Window window);
    ~OpenArtifactWatcher() override;

    // After a new document was shown: the bar goes, and the catalogue watches its file.
    void documentShown();
    // The window goes: nothing is watched until the next document.
    void stopWatching();
    // The catalogue changed, or a watched file did: looks at the open artifact's file again.
    void diskMayHaveChanged();
    // Loads the open artifact's TagId as the install lists it now (after its file went or was replaced);
    // tells the user when the install no longer lists it or it cannot be loaded.
    void reloadAsListedNow();
    // The line at the window's top; an empty text hides it.
    void noticeInWindow(const QString& text);

private:
    // The open artifact's file now, against what the window loaded.
    enum class DiskState { AsLoaded, Changed, Gone };

    DiskState openArtifactOnDisk(std::optional<ArtifactForm>& now) const;
    void showBar(DiskState state);
    void hideBar();
    void showChanges();
    void reloadFromDisk();
    void watchLoadedFile();
    void tell(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& details = {});

    Window window_;
    std::string watchedFile_;
};

} // namespace ae
