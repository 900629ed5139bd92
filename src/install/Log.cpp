/*
 * Sends each message to the first of three places that applies: the calling thread's HeldLines,
 * the sink, or standard error. Held lines carry no time; they get their stamp when write finally
 * prints them, so a line held for two seconds shows the later time.
 */
#include "Log.h"

#include "codec/Text.h"
#include "platform/Process.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace ae {

namespace {

// A static inside a function is made on first use, so other static initialisers can already log.
std::string& programName() {
    static std::string name = "artifact-editor";
    return name;
}

Log::Sink& sink() {
    static Log::Sink current;
    return current;
}

// The lines that this thread holds back, if it does.
thread_local Log::HeldLines* heldLines = nullptr;

bool& saveLinesShownFlag() {
    static bool shown = true;
    return shown;
}

std::string timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::tm local = localTime(seconds);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(millis));
    return text;
}

} // namespace

void Log::write(std::string_view message) {
    if (heldLines != nullptr) {
        heldLines->lines_.emplace_back(message);
        return;
    }
    if (sink()) {
        sink()(message);
        return;
    }
    // A message may name a file of the install; its control bytes are shown, not sent to the terminal.
    const std::string line = timestamp() + " " + programName() + "[" + std::to_string(processId()) + "] " +
                             escapeControls(message) + "\n";
    // The whole line goes out in one call, so that lines of two threads do not mix.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// Goes through write again, so a HeldLines alive on this thread catches these lines once more.
void Log::writeAll(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        write(line);
    }
}

Log::HeldLines::HeldLines() : outer_(std::exchange(heldLines, this)) {}

// Puts the outer holder back, so nested ones must end in reverse order; lines not taken are lost.
Log::HeldLines::~HeldLines() {
    heldLines = outer_;
}

void Log::writeSaveLine(std::string_view message) {
    if (saveLinesShownFlag()) {
        write(message);
    }
}

void Log::setSaveLinesShown(bool shown) {
    saveLinesShownFlag() = shown;
}

bool Log::saveLinesShown() {
    return saveLinesShownFlag();
}

void Log::setProgramName(std::string name) {
    programName() = std::move(name);
}

void Log::setSink(Sink newSink) {
    sink() = std::move(newSink);
}

} // namespace ae
