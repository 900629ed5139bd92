#pragma once

#include "catalogue/Tags.h"
#include "install/Globals.h"
#include "session/LiveArtifactTables.h"
#include "session/LiveCatalogue.h"

#include <utility>

namespace ae {

// The install that the windows show: its live catalogue, which follows the disk by the folder watch, and
// the artifacts' tables, which follow the catalogue. Another install takes the place of the one before, read
// on the worker; the session tells when that read is in, after the catalogue's own `readingEnded`.
class InstallSession {
public:
    explicit InstallSession(Globals globals);

    const Tags& tags() const { return *catalogue_.tags(); }
    LiveCatalogue& catalogue() { return catalogue_; }
    const LiveCatalogue& catalogue() const { return catalogue_; }
    LiveArtifactTables& tables() { return tables_; }
    const LiveArtifactTables& tables() const { return tables_; }

    // Takes in what the system reported of the disk so far.
    void applyPendingChanges() { catalogue_.applyPendingChanges(); }
    // F5: the whole install read again on the worker.
    void readAgain() { catalogue_.rereadAll(); }
    // Has the install that `globals` describes read on the worker in place of this one.
    void openInstall(Globals globals);
    // Once after openInstall, when the read that it began has ended: true, and false until the next.
    bool takeOpenedInstall() { return std::exchange(openingInstall_, false); }

private:
    LiveCatalogue catalogue_;
    LiveArtifactTables tables_; // after the catalogue, so that it follows each change before the windows do
    bool openingInstall_ = false;
};

} // namespace ae
