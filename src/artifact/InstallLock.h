#pragma once

#include "codec/Result.h"
#include "install/Globals.h"
#include "platform/LockFile.h"

#include <chrono>
#include <string>

namespace ae {

// One writer at a time per install: every save, revert and import of an install holds this advisory lock
// for the whole of its check, its choice of a file name and its rename, so that two processes never pick the
// same free name or interleave a read and a write of one file. It is an exclusive lock on the hidden file
// "local/.artifact-editor.lock" (hidden, so that no catalogue lists it), and on POSIX on the folder "local"
// before it (LockFile). The system releases it when the holder ends, however it ends.
class InstallLock {
public:
    // How long artifact-tool waits for another program's save before it gives up.
    static constexpr std::chrono::milliseconds kToolPatience{5000};
    // How long the editor waits before it asks whether to try again; under a second, so it never seems
    // frozen.
    static constexpr std::chrono::milliseconds kEditorPatience{800};

    static constexpr const char* kLockFileName = ".artifact-editor.lock";

    // Takes the install's lock, waiting up to `patience` while another program holds it. Makes the lock file
    // (and "local") when missing. Fails when the wait runs out (see isBusy), or when the lock file is not a
    // regular file: a link or a named pipe there is an error, never a hang. Where this user may not open or
    // make the lock file, the folder's lock serves alone (LockFile::open).
    static Result<InstallLock> acquire(const Globals& globals, std::chrono::milliseconds patience);

    // Whether an error of acquire means that another program held the lock for the whole wait.
    static bool isBusy(const Error& error);
    // A wait in seconds as the messages about it say it: "5", "0.8" (a point, whatever the locale).
    static std::string secondsText(std::chrono::milliseconds wait);

private:
    explicit InstallLock(LockFile file) : file_(std::move(file)) {}

    LockFile file_; // held open, and so locked, as long as this lives
};

} // namespace ae
