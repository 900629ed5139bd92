/*
 * Gets an install folder from the user through a directory dialog and passes it on as Globals to
 * the `open` callback; the first-run question leads into the same dialog.
 */
#include "windows/list/InstallFolderChooser.h"

#include "windows/list/CatalogueStatus.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <utility>

namespace ae {

InstallFolderChooser::InstallFolderChooser(QWidget& window, UserPrompts& prompts,
                                           std::function<const Globals&()> shown,
                                           std::function<void(Globals)> open, QObject* parent)
    : QObject(parent), window_(window), prompts_(prompts), shown_(std::move(shown)), open_(std::move(open)) {}

void InstallFolderChooser::choose() {
    // shown_ is called each time, so the dialog starts at the install of that moment, not of
    // construction.
    const QString folder =
        QFileDialog::getExistingDirectory(&window_, tr("Open Install Folder"), installFolderText(shown_()));
    // Empty when the dialog was cancelled: open_ isn't called then.
    if (!folder.isEmpty()) {
        // encodeName gives the platform's file name encoding, while QString::toStdString gives
        // UTF-8.
        open_(Globals::fromInstallRoot(QFile::encodeName(folder).toStdString()));
    }
}

void InstallFolderChooser::askForInstall() {
    const QMessageBox::StandardButton answer = prompts_.ask(
        &window_,
        {tr("Open Install Folder"), tr("Where is the game's install?"),
         tr("Artifact Editor edits the artifacts of a game's install: the folder that holds \"tags\", "
            "with the game's archives, and \"local\", with the loose files. Choose that folder; "
            "File > Open Install Folder... (Ctrl+O) chooses another later."),
         QMessageBox::Open | QMessageBox::Cancel, QMessageBox::Open});
    // On Cancel nothing is opened, and the caller isn't told.
    if (answer == QMessageBox::Open) {
        choose();
    }
}

} // namespace ae
