/*
 * Ignores SIGXFSZ process-wide, so an oversized write fails with EFBIG.
 */
#include "ProcessSetup.h"

#include <csignal>

namespace ae {

void keepRunningPastFileSizeLimits() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace ae
