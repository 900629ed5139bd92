/*
 * Opens the editor's windows and dialogs one after another on a session's install and records each
 * in windows_ under a readable name. The order matters: an edit is saved before the differences
 * window opens, and the panel is opened from the editor that then stays on screen. Some dialogs
 * are built and owned here, while others belong to the session, so the recorded pointers hold only
 * while both objects live. Modal prompts block their caller and can't stay open side by side, so
 * eachPrompt shows them in turn and reaches each through a timer that fires inside its event loop.
 */
#include "support/EveryWindow.h"

#include "artifact/RecoveryFolder.h"
#include "support/DemoRows.h"
#include "windows/dialogs/InstallProblemsDialog.h"
#include "windows/dialogs/SavedQueriesDialog.h"
#include "windows/recovery/RestoreEditsDialog.h"
#include "windows/tags/TagsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace ae::test {

EveryWindow::EveryWindow(EditorSession& session) {
    AppController& app = session.app();
    windows_.push_back({"list", app.window()});
    app.showTags();
    windows_.push_back({"tags", app.tagsWindow()});
    app.showSavedQueries();
    windows_.push_back({"saved queries", app.savedQueriesWindow()});
    app.window()->findChild<QAction*>(QStringLiteral("actionShowProblems"))->trigger();
    windows_.push_back({"install problems", app.problemsWindow()});

    session.open(kEmberLantern);
    EditorSession::retype(session.editorControl<QLineEdit>("vanishesAfterTimePeriod_Seconds"), "45");
    session.editorControl<QPushButton>("saveChangesButton")->click();
    // Opens the row anew, so that the window recorded next is the editor as it stands after the
    // save.
    session.open(kEmberLantern);
    windows_.push_back({"editor", &session.editorWindow()});
    session.editorWindow().findChild<QAction*>(QStringLiteral("actionShowDifferences"))->trigger();
    windows_.push_back({"differences from archive", session.editor().differencesWindow()});
    session.editorControl<QPushButton>("effectModifiers")->click();
    windows_.push_back({"effect modifiers", session.panelWindow()});

    newArtifact_ =
        std::make_unique<NewArtifactDialog>(app.tagHeaders(), QStringLiteral("Ember Lantern"), app.window());
    // show() returns at once, where exec() would block here until the dialog closed and keep the
    // later windows from opening.
    newArtifact_->show();
    windows_.push_back({"new artifact", newArtifact_.get()});
    goToField_ = std::make_unique<GoToFieldDialog>(
        std::vector<GoToFieldDialog::Target>{
            {QStringLiteral("Cannot be holstered"), session.editorControl<QCheckBox>("cannotBeHolstered")}},
        &session.editorWindow());
    goToField_->show();
    windows_.push_back({"go to field", goToField_.get()});

    // Another row than the editor's. The copy is made from the form as loaded and the form as
    // edited, which differ in one field.
    const ArtifactForm loaded = session.fixture().load(kMossboundTome);
    ArtifactForm edited = loaded;
    edited.setText(FieldId::initialCharges, "9");
    const RecoveryCopy copy =
        RecoveryCopy::of(session.fixture().install().root(), loaded, edited, {}, 1'700'000'000);
    // ADD_FAILURE notes the failure and goes on; the fatal ASSERT_ macros contain a return and
    // can't be used in a constructor.
    if (!RecoveryFolder(recoveryFolder_.str()).write(copy.fileName("earlier"), copy)) {
        ADD_FAILURE() << "the copy of an earlier run could not be written";
    }
    // The copy must be in the folder before offerCopies() runs. recoveryFolder_ is declared before
    // recovery_, so the folder also outlives the object that was given its path.
    recovery_ = std::make_unique<UnsavedEditsRecovery>(app, recoveryFolder_.str(), [] {});
    recovery_->offerCopies();
    windows_.push_back({"restore unsaved edits", recovery_->dialog()});
    // Checked at the end and not at each opening, so a window that a later step closed or hid is
    // reported too.
    for (const Shown& shown : windows_) {
        if (shown.window == nullptr || !shown.window->isVisible()) {
            ADD_FAILURE() << shown.name << " is not shown";
        }
    }
}

void EveryWindow::eachPrompt(QWidget& parent, const std::function<void(const Shown&)>& visit) {
    const UserPrompts prompts = UserPrompts::messageBoxes();
    const std::pair<std::string, std::function<void()>> shown[] = {
        {"question",
         [&] {
             prompts.ask(&parent,
                         {QStringLiteral("Unsaved Changes"),
                          QStringLiteral("Save the changes to Ember Lantern?"),
                          QStringLiteral("Your changes are lost if you don't save them."),
                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save});
         }},
        {"notice",
         [&] {
             prompts.tell(&parent, {QMessageBox::Warning, QStringLiteral("Cannot Save"),
                                    QStringLiteral("Ember Lantern could not be saved."),
                                    QStringLiteral("The disk is full.")});
         }},
        {"saved query's name",
         [&] {
             prompts.askQueryName(&parent, QStringLiteral("initialCharges>3"));
         }},
    };
    for (const auto& [name, prompt] : shown) {
        bool visited = false;
        QTimer look; // runs in the prompt's own event loop, once it shows
        look.setSingleShot(true);
        // `name = name` makes an ordinary captured variable of the structured binding, which C++17
        // doesn't let a lambda capture by itself.
        QObject::connect(&look, &QTimer::timeout, [&, name = name] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            visited = true;
            visit({name, dialog});
            // Ends the dialog's event loop, so that prompt() below returns and the next prompt can
            // show.
            dialog->done(QDialog::Rejected);
        });
        // Started before the prompt, because prompt() doesn't return until its dialog is closed.
        look.start(0);
        prompt();
        EXPECT_TRUE(visited) << name << " did not show";
    }
}

} // namespace ae::test
