#pragma once

#include "artifact/InstallLock.h"
#include "artifact/SaveProtocol.h"
#include "windows/common/UserPrompts.h"

#include <optional>

class QWidget;

namespace ae {

// The install's lock for a save or a revert from a window. The wait is short, so the window never seems to
// freeze; while another program holds the lock, the user is asked whether to try again. None when the user
// cancels or the lock cannot be had; the user was told why. `what` names what waits: "Ember Lantern (aaaa)".
std::optional<InstallLock> lockInstallAsking(QWidget* parent, const UserPrompts& prompts,
                                             const Globals& globals, const QString& what);

// The same lock as a window's save holds it: taken, asking as above, for each check and write, and given up
// while the user answers a question about what the check found.
class AskingSaveLock final : public SaveLock {
public:
    AskingSaveLock(QWidget* parent, const UserPrompts& prompts, const Globals& globals, QString what)
        : parent_(parent), prompts_(prompts), globals_(globals), what_(std::move(what)) {}

    Result<const InstallLock*> hold() override;
    void release() override { lock_.reset(); }

private:
    QWidget* parent_;
    const UserPrompts& prompts_;
    const Globals& globals_;
    QString what_;
    std::optional<InstallLock> lock_;
};

} // namespace ae
