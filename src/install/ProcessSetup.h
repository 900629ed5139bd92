#pragma once

namespace ae {

// Makes a write past a file-size limit (RLIMIT_FSIZE) fail with an error that the save reports, instead of
// the SIGXFSZ signal ending the program and taking the user's unsaved edits with it. Both programs call this
// before anything else.
void keepRunningPastFileSizeLimits();

} // namespace ae
