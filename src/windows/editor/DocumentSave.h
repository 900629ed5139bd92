#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/SaveProtocol.h"
#include "codec/Result.h"
#include "session/LiveCatalogue.h"
#include "windows/editor/ArtifactDocument.h"

#include <functional>
#include <optional>
#include <vector>

namespace ae {

// The document's save, which needs Qt Core alone: the typed references resolved, the edited fields checked,
// the save through the window's conflict resolver, under the window's lock, with the live catalogue brought
// up to date once the lock is held; then the file as written loaded, the catalogue told of its own write, and
// the save marked. The window keeps what is its own: it asks (the lock, the resolver, the panel before) and
// shows what the save ended with.
class DocumentSave {
public:
    // How a save ended, for the window to show.
    struct End {
        enum class Kind {
            Saved,          // written; the window shows the file as written (showWritten)
            Refused,        // the fields hold values that the artifact cannot hold: `errors`
            Failed,         // `error`; one with an empty message: the user gave up, and was told why
            Reload,         // the user chose the disk's artifact: `theirs`
            ReloadAsListed, // the user chose the disk's, and the file went: the install's artifact now
            Kept,           // nothing written, nothing to show (cancelled, or nothing left to change)
        } kind = Kind::Kept;
        std::vector<FieldError> errors;
        Error error;
        std::optional<ArtifactForm> theirs;
    };
    // Shows the artifact as the save wrote it, in place of the document (which may go then).
    using ShowWritten = std::function<void(ArtifactForm written)>;

    explicit DocumentSave(LiveCatalogue& catalogue) : catalogue_(catalogue) {}

    End save(ArtifactDocument& document, SaveLock& lock, ConflictResolver& resolver,
             const ShowWritten& showWritten);

    // While a save that holds the install's lock has the catalogue take in what the watch reported: what
    // the catalogue's change would ask of the user waits until the save is done.
    bool catchingUpUnderLock() const { return catchingUpUnderLock_; }

private:
    class CatchingUpLock;

    LiveCatalogue& catalogue_;
    bool catchingUpUnderLock_ = false;
};

} // namespace ae
