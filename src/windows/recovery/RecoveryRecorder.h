#pragma once

#include "artifact/RecoveryFolder.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>
#include <string>

namespace ae {

class ArtiController;

// Keeps the recovery copy of what the editor window holds of the user's: the open artifact's unsaved edits,
// and the values typed into the effect modifiers panel that its OK has not taken. The copy is written a
// moment after a change (one write for a burst of typing, so that no key waits for the disk), and goes at
// once when the window holds nothing of the user's any more: the edits saved, discarded, undone back to the
// artifact as loaded, or closed with the window. Nothing is removed when the program ends otherwise: that is
// what the copy is for.
class RecoveryRecorder : public QObject {
    Q_OBJECT

public:
    // How long after a change the copy is written at the latest.
    static constexpr std::chrono::milliseconds kDelay{1000};

    // Follows `editor`, which outlives the recorder; the copies go into `folder` under names of the program
    // run `session`.
    RecoveryRecorder(ArtiController& editor, RecoveryFolder folder, std::string session);

    // Writes the copy now (or removes it when the window holds nothing of the user's).
    void recordNow();

    // What the end of the session kept.
    struct Kept {
        std::string artifact; // "Glass Compass (aaab)", UTF-8; empty when the window held nothing to keep
        std::string path;     // the copy's file
        std::optional<Error> failure;
    };
    // For the end of the session: writes the copy now, and from then on writes and removes nothing, whatever
    // the window does while the program ends.
    Kept keepForSessionEnd();

    // The file of the copy that this recorder wrote last and has not removed; empty when there is none.
    const std::string& copyFile() const { return written_; }

private:
    void editsChanged();
    bool windowHoldsUsersInput() const;
    std::optional<RecoveryCopy> copyOfWindow() const;
    // Writes `copy`; the copy of another artifact written before goes once this one is in place.
    Status write(const RecoveryCopy& copy);
    void removeWritten();
    void logFailure(const Error& error);

    ArtiController& editor_;
    RecoveryFolder folder_;
    std::string session_;
    QTimer timer_;
    std::string written_;
    std::string lastFailure_; // logged once, until a write goes well again
    bool frozen_ = false;
};

} // namespace ae
