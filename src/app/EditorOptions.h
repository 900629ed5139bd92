#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ae {

// artifact-editor's command line, read before the toolkit starts, so that --help, --version and a mistyped
// option answer without a display. Qt's own options (-platform NAME, -style NAME, ...) are left for Qt.
struct EditorOptions {
    bool demo = false;
    bool quitWhenShown = false;
    std::optional<std::string> folder; // DIR
};

// What the command line asks for: to run, to print a text and end with 0 (help, version), or a usage error.
struct EditorCommandLine {
    struct PrintAndExit {
        std::string text;
    };
    struct UsageError {
        std::string line; // "artifact-editor: ...; run 'artifact-editor --help'"
    };
    std::variant<EditorOptions, PrintAndExit, UsageError> outcome;
};

EditorCommandLine parseEditorCommandLine(const std::vector<std::string>& arguments,
                                         const std::string& version);

// The text of artifact-editor --help.
std::string editorHelpText();

} // namespace ae
