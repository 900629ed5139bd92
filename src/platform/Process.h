#pragma once

#include <ctime>
#include <string>

namespace ae {

// Both programs call this before anything else. On POSIX it makes a write past a file-size limit
// (RLIMIT_FSIZE) fail with an error that the save reports, instead of the SIGXFSZ signal ending the program
// and taking the user's unsaved edits with it. On Windows it puts the standard streams in binary mode, so
// that output and input are bytes as they are, never "\r\n" for "\n".
void prepareProcess();

// The running program's own file, as a UTF-8 path; empty when the system cannot tell.
std::string runningProgramPath();

// The process id that the log lines show.
unsigned long processId();

// `seconds` in the local time zone.
std::tm localTime(std::time_t seconds);

// The user's numeric id as decimal text, as the trash folders at the top of a volume are named; empty on
// Windows, which has none.
std::string numericUserId();

// Whether standard input is a terminal, where a person can answer a question.
bool standardInputIsTerminal();

// Writes `text` to standard error at once, allocating nothing: for the last words of a program that cannot
// go on.
void writeToStandardErrorNow(const char* text);

} // namespace ae
