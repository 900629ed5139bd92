/*
 * Turns the editor's editsChanged signals into at most one pending write of a recovery copy. A
 * change starts the timer, recordNow takes the window's state when it fires, and write or
 * removeWritten brings the folder in line with it. written_ names the file that is there now, and
 * it changes only after the folder has reported success. keepForSessionEnd does a last round and
 * sets frozen_, after which signals and recordNow have no effect.
 */
#include "windows/recovery/RecoveryRecorder.h"

#include "codec/Text.h"
#include "install/Log.h"
#include "windows/editor/ArtiController.h"

#include <chrono>

namespace ae {

namespace {

std::int64_t secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string artifactOf(const RecoveryCopy& copy) {
    return shownLatin1(copy.name) + " (" + shownLatin1(copy.tagId.chars()) + ")";
}

} // namespace

RecoveryRecorder::RecoveryRecorder(ArtiController& editor, RecoveryFolder folder, std::string session)
    : editor_(editor), folder_(std::move(folder)), session_(std::move(session)) {
    // Changes at 0, 300 and 900 ms give one write at 1000 ms with all three in it; the next change
    // starts a new wait.
    timer_.setSingleShot(true);
    timer_.setInterval(kDelay);
    connect(&timer_, &QTimer::timeout, this, &RecoveryRecorder::recordNow);
    connect(&editor_, &ArtiController::editsChanged, this, &RecoveryRecorder::editsChanged);
}

bool RecoveryRecorder::windowHoldsUsersInput() const {
    return editor_.hasUnsavedEdits() || editor_.panelHoldsUntakenValues();
}

void RecoveryRecorder::editsChanged() {
    if (frozen_) {
        return;
    }
    if (!windowHoldsUsersInput()) {
        timer_.stop();
        removeWritten(); // at once: a save or a discard is never followed by a stale copy
        return;
    }
    // Not restarted by later changes: each one is written within kDelay, however long the typing goes on.
    if (!timer_.isActive()) {
        timer_.start();
    }
}

std::optional<RecoveryCopy> RecoveryRecorder::copyOfWindow() const {
    const ArtifactDocument* document = editor_.document();
    if (document == nullptr || !windowHoldsUsersInput()) {
        return std::nullopt;
    }
    const EffectModifiers* panel = editor_.effectModifiers();
    RecoveryCopy copy = RecoveryCopy::of(
        editor_.tagHeaders().globals().ROOT(), document->loaded(), document->edited(),
        panel != nullptr ? panel->untakenTexts() : std::vector<RecoveredPanelText>{}, secondsNow());
    if (copy.holdsNothing()) {
        return std::nullopt; // edited back by hand to what was loaded
    }
    return copy;
}

void RecoveryRecorder::recordNow() {
    if (frozen_) {
        return;
    }
    // A direct call may come while a wait is running; its write would only repeat this one.
    timer_.stop();
    if (const std::optional<RecoveryCopy> copy = copyOfWindow()) {
        (void)write(*copy);
    } else {
        removeWritten();
    }
}

Status RecoveryRecorder::write(const RecoveryCopy& copy) {
    const std::string name = copy.fileName(session_);
    if (Status written = folder_.write(name, copy); !written) {
        logFailure(written.error());
        return written;
    }
    lastFailure_.clear();
    // The old file goes only after the new one is written, so a crash between the two leaves a
    // copy too many rather than none. With an unchanged name the write has already replaced it.
    if (!written_.empty() && written_ != name) {
        removeWritten();
    }
    written_ = name;
    return {};
}

void RecoveryRecorder::removeWritten() {
    if (written_.empty()) {
        return;
    }
    if (Status removed = folder_.remove(written_); !removed) {
        logFailure(removed.error());
        return; // tried again at the next change
    }
    written_.clear();
}

void RecoveryRecorder::logFailure(const Error& error) {
    // A full disk would otherwise add the same line after every burst of typing.
    if (error.message != lastFailure_) {
        lastFailure_ = error.message;
        Log::write("Could not keep the copy of the unsaved edits: " + error.message);
    }
}

RecoveryRecorder::Kept RecoveryRecorder::keepForSessionEnd() {
    Kept kept;
    if (frozen_) {
        return kept;
    }
    timer_.stop();
    if (const std::optional<RecoveryCopy> copy = copyOfWindow()) {
        kept.artifact = artifactOf(*copy);
        // Set before the write, so the path is filled even when it fails; failure tells the two
        // cases apart.
        kept.path = folder_.path() + "/" + copy->fileName(session_);
        if (Status written = write(*copy); !written) {
            kept.failure = written.error();
        }
    } else {
        removeWritten();
    }
    frozen_ = true;
    return kept;
}

} // namespace ae
