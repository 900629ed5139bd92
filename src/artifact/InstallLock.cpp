/*
 * Takes the install's lock by trying it again and again until it is taken, fails outright or the
 * patience runs out. Only the last of these gives an error of kind InstallBusy, so `isBusy` can
 * tell a wait worth repeating from a real failure. The open LockFile moves into the InstallLock
 * that is returned.
 */
#include "InstallLock.h"

#include "artifact/SaveTarget.h"

#include <thread>
#include <utility>

namespace ae {

namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

Error notLocked(const std::string& path, TemplateArgument why) {
    return Error::of(AE_TRANSLATE_NOOP("ae::Error", "Could not lock the install: %1: %2"),
                     {path, std::move(why)});
}

} // namespace

Result<InstallLock> InstallLock::acquire(const Globals& globals, std::chrono::milliseconds patience) {
    // The lock file lies in this folder, so the folder must exist before the file can be opened or
    // made.
    if (Status local = ensureLocalFolder(globals); !local) {
        return local.error();
    }
    const std::string path = globals.LOCAL() + "/" + kLockFileName;
    Result<LockFile> file = LockFile::open(path);
    if (!file) {
        return notLocked(path, file.error());
    }
    // A steady clock keeps the wait its length when the system's time is set meanwhile.
    const auto giveUpAt = std::chrono::steady_clock::now() + patience;
    for (;;) {
        std::string reason;
        switch (file->tryLock(reason)) {
        case LockFile::Attempt::Taken:
            return InstallLock(std::move(*file));
        case LockFile::Attempt::Failed:
            return notLocked(path, std::move(reason));
        case LockFile::Attempt::HeldElsewhere:
            break;
        }
        // Tested after an attempt, so even a patience of zero tries the lock once.
        if (std::chrono::steady_clock::now() >= giveUpAt) {
            return Error::of(AE_TRANSLATE_NOOP("ae::Error",
                                               "another program is saving to this install (%1) and held its "
                                               "lock for the whole wait of %2 seconds; try again when it is "
                                               "done"),
                             {globals.ROOT(), secondsText(patience)})
                .ofKind(ErrorKind::InstallBusy);
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::string InstallLock::secondsText(std::chrono::milliseconds wait) {
    // Rounds to the nearest tenth: 800 ms gives 8 and "0.8", 1250 ms gives 13 and "1.3", 5000 ms
    // gives 50 and "5".
    const long long tenths = (wait.count() + 50) / 100;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += "." + std::to_string(tenths % 10);
    }
    return text;
}

bool InstallLock::isBusy(const Error& error) {
    return error.kind == ErrorKind::InstallBusy;
}

} // namespace ae
