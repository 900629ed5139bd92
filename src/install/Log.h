#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ae {

// The system log: one line on standard error for each message, with the time, the program's name and its
// process id in front ("2026-12-30 05:03:59.123 artifact-editor[4242] Successfuly wrote to file").
class Log {
public:
    Log() = delete;

    static void write(std::string_view message);

    // The fixed lines of a save ("Successfuly wrote to file", "Could not Write to file"). The editor logs
    // them as every other line; artifact-tool only with --verbose, since its own output says what it saved
    // and why a save failed.
    static void writeSaveLine(std::string_view message);
    static void setSaveLinesShown(bool shown);
    static bool saveLinesShown();

    // The name in front of each line; main() sets it once.
    static void setProgramName(std::string name);

    // Where messages go instead of standard error (the bare message, without the prefix); an empty function
    // restores standard error. Tests use this to see the log.
    using Sink = std::function<void(std::string_view message)>;
    static void setSink(Sink sink);
};

} // namespace ae
