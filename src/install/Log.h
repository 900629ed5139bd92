#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // While one lives, what its thread logs is kept in it rather than written: a read on a worker thread
    // keeps its lines with what it read, so that the thread that takes the result writes them then, and a
    // result that is no longer wanted takes its lines with it. One thread at a time, the one it was made on.
    class HeldLines {
    public:
        HeldLines();
        ~HeldLines();
        HeldLines(const HeldLines&) = delete;
        HeldLines& operator=(const HeldLines&) = delete;

        // The lines held so far, in order; none are held after.
        std::vector<std::string> take() { return std::exchange(lines_, {}); }

    private:
        friend class Log;
        std::vector<std::string> lines_;
        HeldLines* outer_; // the one that held this thread's lines before
    };
    // Writes lines that a HeldLines kept, as write does.
    static void writeAll(const std::vector<std::string>& lines);
};

} // namespace ae
