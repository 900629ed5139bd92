/*
 * Gets the install's lock for a window, asking the user between attempts. lockInstallAsking()
 * loops until it has the lock, meets an error other than a busy lock, or gets an answer other than
 * Retry. AskingSaveLock keeps the result in lock_, so that repeated hold() calls share one lock
 * until release().
 */
#include "windows/common/InstallLockPrompt.h"

#include <QCoreApplication>

namespace ae {

namespace {

// The texts of this file, for the translators under one context.
struct InstallLockPrompt {
    Q_DECLARE_TR_FUNCTIONS(InstallLockPrompt)
};

} // namespace

std::optional<InstallLock> lockInstallAsking(QWidget* parent, const UserPrompts& prompts,
                                             const Globals& globals, const QString& what) {
    for (;;) {
        Result<InstallLock> lock = InstallLock::acquire(globals, InstallLock::kEditorPatience);
        if (lock) {
            return std::move(*lock);
        }
        // Only a busy lock is worth another wait; other errors are told once and end the loop.
        if (!InstallLock::isBusy(lock.error())) {
            prompts.tell(parent, {QMessageBox::Critical, InstallLockPrompt::tr("Cannot Lock the Install"),
                                  InstallLockPrompt::tr("%1 cannot be written now.").arg(what),
                                  errorText(lock.error())});
            return std::nullopt;
        }
        const QMessageBox::StandardButton answer = prompts.ask(
            parent,
            {InstallLockPrompt::tr("Install Busy"),
             InstallLockPrompt::tr("Another program is saving to this install."),
             InstallLockPrompt::tr("It held the install's lock for the whole wait of %1 seconds. Try again "
                                   "when it is done, or cancel; your changes stay in the window.")
                 .arg(QString::fromStdString(InstallLock::secondsText(InstallLock::kEditorPatience))),
             QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry});
        if (answer != QMessageBox::Retry) {
            return std::nullopt;
        }
    }
}

Result<const InstallLock*> AskingSaveLock::hold() {
    if (!lock_) {
        lock_ = lockInstallAsking(parent_, prompts_, globals_, what_);
        if (!lock_) {
            return Error{}; // the user was told why, or cancelled
        }
    }
    // The pointer leads into lock_, so it is valid only until release() or the end of this object;
    // a hold() after release() acquires anew and may ask again.
    return &*lock_;
}

} // namespace ae
