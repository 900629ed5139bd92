/*
 * Builds the tables on a catalogue already read, and marks an install switch for takeOpenedInstall
 * to report.
 */
#include "session/InstallSession.h"

#include <utility>

namespace ae {

InstallSession::InstallSession(Globals globals) : catalogue_(std::move(globals)), tables_(catalogue_) {}

void InstallSession::openInstall(Globals globals) {
    catalogue_.openInstall(std::move(globals));
    openingInstall_ = true;
}

} // namespace ae
