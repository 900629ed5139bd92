#pragma once

#include "artifact/RecoveryFolder.h"
#include "windows/recovery/RecoveryRecorder.h"
#include "windows/recovery/RestoreEditsDialog.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ae {

class AppController;
class ArtiController;

// What keeps the user's unsaved edits when the editor ends before they are saved, and offers them again: it
// keeps a recovery copy of what the editor window holds (RecoveryRecorder), writes it at once and ends the
// program when the session ends (endSession), and when the list shows an install for which an earlier run
// kept copies, lists them in "Restore Unsaved Edits". Restore opens a copy's artifact in the editor window as
// the install holds it now and makes the edits on it, one step of its history each, as unsaved edits; nothing
// is written into the install until the user saves.
class UnsavedEditsRecovery : public QObject {
    Q_OBJECT

public:
    // Follows `app`, which outlives this object, and keeps the copies in `folder`; `quit` ends the program
    // without asking anything.
    UnsavedEditsRecovery(AppController& app, std::string folder, std::function<void()> quit);
    ~UnsavedEditsRecovery() override;

    // "recovery" in the user's data folder.
    static std::string defaultFolder();

    // Shows "Restore Unsaved Edits" when copies exist for the install that the list shows (other than those
    // that this run keeps); otherwise closes it.
    void offerCopies();

    // The session ends: the copy of what the editor holds is written now, one line is logged, and the program
    // quits.
    void endSession(const QString& cause);

    // "Restore Unsaved Edits"; none before it was first shown.
    RestoreEditsDialog* dialog() const { return dialog_; }
    const RecoveryFolder& folder() const { return folder_; }

private:
    void follow(ArtiController* editor);
    // The copies to offer now, as the dialog's rows (offered_ holds the copies themselves). `logSkipped`: the
    // files that cannot be read as copies are logged.
    std::vector<RestoreEditsDialog::Row> listCopies(bool logSkipped);
    // The dialog's rows anew, after a restore or a discard; it closes when none is left.
    void showCopiesLeft();
    void restore(int row);
    void discard(int row);
    // Makes the copy's edits in the editor window, whose document is its artifact as loaded now.
    static void makeEdits(ArtiController& editor, const RecoveryCopy& copy);

    AppController& app_;
    RecoveryFolder folder_;
    std::function<void()> quit_;
    std::string session_; // this run's part of the copies' names
    std::unique_ptr<RecoveryRecorder> recorder_;
    std::vector<RecoveryFolder::Stored> offered_; // the dialog's rows
    QPointer<RestoreEditsDialog> dialog_;         // a child of the list window
    bool ending_ = false;
};

} // namespace ae
