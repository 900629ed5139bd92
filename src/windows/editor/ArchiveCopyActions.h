#pragma once

#include "session/LiveCatalogue.h"
#include "windows/common/UserPrompts.h"
#include "windows/editor/ArtifactDocument.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QAction;
class QWidget;

namespace ae {

class ArchiveDifferencesDialog;

// The editor window's actions on the archive copy of a loose artifact that overrides one: Show Differences
// from Archive, and Revert to Archive Copy..., which moves the loose file to the system's trash (or, where
// the system has none, removes it for good when the user says so). Both work on the install as the live
// catalogue holds it now.
class ArchiveCopyActions {
    Q_DECLARE_TR_FUNCTIONS(ArchiveCopyActions)

public:
    // What the actions need of the editor window.
    struct Window {
        QWidget* widget;
        UserPrompts prompts;
        LiveCatalogue& catalogue;
        std::function<const ArtifactDocument*()> document; // the artifact open now; none
        std::function<QString()> artifactName;             // "Ember Lantern (aaaa)"
        std::function<void()> reverted;                    // after the loose file went: the window closes
    };

    explicit ArchiveCopyActions(Window window);

    void showDifferencesFromArchive();
    void revertToArchiveCopy();

    // Enables the actions for an open artifact that overrides an archive artifact. For any other (an archive
    // artifact, or one that a loose file adds) they are disabled, and their tooltips say why.
    void showAvailability(QAction& showDifferences, QAction& revert);

    // The window that lists the differences; none before the first showing.
    QWidget* differencesWindow() const;

private:
    // The open artifact's row in the catalogue as it is now, for a loose artifact; says why when there is
    // none.
    std::optional<std::int32_t> rowOfLooseFile();
    void tell(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& details = {});

    Window window_;
    QPointer<ArchiveDifferencesDialog> differences_; // a child of the window
    // The actions' own tooltips, for an artifact that they act on.
    std::optional<std::pair<QString, QString>> enabledTips_;
};

} // namespace ae
