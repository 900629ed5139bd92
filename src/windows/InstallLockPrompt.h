#pragma once

#include "UserPrompts.h"
#include "artifact/InstallLock.h"

#include <optional>

class QWidget;

namespace ae {

// The install's lock for a save or a revert from a window. The wait is short, so the window never seems to
// freeze; while another program holds the lock, the user is asked whether to try again. None when the user
// cancels or the lock cannot be had; the user was told why. `what` names what waits: "Ember Lantern (aaaa)".
std::optional<InstallLock> lockInstallAsking(QWidget* parent, const UserPrompts& prompts,
                                             const Globals& globals, const QString& what);

} // namespace ae
