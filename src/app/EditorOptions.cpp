/*
 * Turns the command line, without the program's own name, into one of three outcomes: options to
 * run with, a text to print, or a usage error. The parser only builds these values; the caller
 * prints and exits. It walks the arguments once from left to right, and names that Qt reads itself
 * are checked for shape but not stored. Rules that involve several arguments wait until the walk
 * has ended.
 */
#include "EditorOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ae {

namespace {

// The options that QGuiApplication and QApplication take from the command line themselves, with one dash
// or two: those that take a value, and those that do not.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title",  "visual"};
// The size has to equal the number of names, since a larger one would add empty names that an
// argument like "-=x" would match.
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "qmljsdebugger"};

bool isIn(std::string_view name, auto const& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

EditorCommandLine usageError(const std::string& what) {
    return {EditorCommandLine::UsageError{"artifact-editor: " + what + "; run 'artifact-editor --help'"}};
}

} // namespace

std::string editorHelpText() {
    return "Usage: artifact-editor [OPTIONS] [DIR]\n"
           "Lists and edits the artifacts of a game install. Without DIR, the install is the parent of the\n"
           "folder that holds this program.\n"
           "\n"
           "Options:\n"
           "  -h, --help         Print this help and exit\n"
           "  -v, --version      Print the version and exit\n"
           "  --demo             Open the demo install, made first when it is missing\n"
           "  --quit-when-shown  Print \"shown\" and quit as soon as the list window has been shown\n"
           "\n"
           "Arguments:\n"
           "  DIR                The install folder: it holds \"tags\" and \"local\"\n"
           "\n"
           "Qt's own options, such as -platform NAME and -style NAME, are passed on to Qt.\n"
           "Exit status: 0 when the editor was closed, 1 when the install cannot be opened, 2 for a usage\n"
           "error.\n";
}

// The first argument that settles the outcome ends the walk: "--demo --help" prints the help,
// while "--bogus --help" is a usage error because the unknown option comes first.
EditorCommandLine parseEditorCommandLine(const std::vector<std::string>& arguments,
                                         const std::string& version) {
    EditorOptions options;
    std::vector<std::string> folders;
    bool onlyFoldersFollow = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and an empty argument count as folders, as does everything after "--", so a
        // folder whose name starts with a dash can still be given.
        if (onlyFoldersFollow || argument.empty() || argument[0] != '-' || argument == "-") {
            folders.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyFoldersFollow = true;
            continue;
        }
        if (argument == "-h" || argument == "--help" || argument == "-?") {
            return {EditorCommandLine::PrintAndExit{editorHelpText()}};
        }
        if (argument == "-v" || argument == "--version") {
            return {EditorCommandLine::PrintAndExit{"artifact-editor " + version + "\n"}};
        }
        if (argument == "--demo") {
            options.demo = true;
            continue;
        }
        if (argument == "--quit-when-shown") {
            options.quitWhenShown = true;
            continue;
        }
        std::string_view name = argument;
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        // For "--style=fusion" the name is "style=fusion" and the bare part "style"; without "=",
        // find gives npos and both are the same.
        const std::string_view bare = name.substr(0, name.find('='));
        if (isIn(bare, kQtFlags)) {
            continue;
        }
        if (isIn(bare, kQtOptionsWithValue)) {
            // Skipping the value keeps "xcb" in "-platform xcb" from being taken for the install
            // folder. Even a value that looks like an option, such as "--help", is skipped here.
            if (bare.size() == name.size()) { // the value is the next argument
                if (i + 1 == arguments.size()) {
                    return usageError("the option " + argument + " needs a value");
                }
                ++i;
            }
            continue;
        }
        return usageError("unknown option \"" + argument + "\"");
    }
    if (folders.size() > 1) {
        return usageError("give one install folder, not " + std::to_string(folders.size()));
    }
    if (options.demo && !folders.empty()) {
        return usageError("give either an install folder or --demo, not both");
    }
    if (!folders.empty()) {
        options.folder = folders.front();
    }
    return {options};
}

} // namespace ae
