#pragma once

#include "cli/ToolCommands.h"

#include <functional>

namespace CLI {
class App;
}

namespace ae {

class Globals;

// What the parsed command line asks to run. The parsed command's callback fills exactly one of the two: a
// command that needs no install (make-demo), or one that runs on the install once it has been found.
struct ChosenCommand {
    std::function<int(const ToolStreams&)> withoutInstall;
    std::function<int(const Globals&, const ToolStreams&)> onInstall;
};

// Adds the tool's commands, each with its options, to `app` in the order that the help lists them. Every
// command keeps its options in a struct of its own, and its callback sets `chosen`, which must outlive the
// parse.
void setupCommands(CLI::App& app, ChosenCommand& chosen);

} // namespace ae
