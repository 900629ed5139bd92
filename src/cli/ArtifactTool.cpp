#include "ArtifactTool.h"

#include "artifact/NameMatch.h"
#include "catalogue/InstallSearch.h"
#include "cli/CommandSetup.h"
#include "cli/ToolCommands.h"
#include "cli/ToolOutput.h"
#include "codec/Text.h"
#include "install/InstallLocation.h"
#include "install/Log.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

namespace {

constexpr const char* kProgram = "artifact-tool";

// Whether a save logs its fixed lines, for one run of the tool: the run sets it from --verbose, and it is as
// before once the run ends, for the tests that run the tool inside their own process.
class SaveLinesScope {
public:
    SaveLinesScope() : before_(Log::saveLinesShown()) {}
    ~SaveLinesScope() { Log::setSaveLinesShown(before_); }
    SaveLinesScope(const SaveLinesScope&) = delete;
    SaveLinesScope& operator=(const SaveLinesScope&) = delete;

private:
    bool before_;
};

// The word that names the command: the first argument that is neither an option nor the value of --root.
std::optional<std::string> commandWord(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--root") {
            ++i; // its value
        } else if (argument == "--" && i + 1 < argc) {
            return std::string(argv[i + 1]);
        } else if (!argument.starts_with("-")) {
            return std::string(argument);
        }
    }
    return std::nullopt;
}

CLI::App* findCommand(CLI::App& app, const std::string& name) {
    const std::vector<CLI::App*> found =
        app.get_subcommands([&name](CLI::App* command) { return command->get_name() == name; });
    return found.empty() ? nullptr : found.front();
}

// "unknown command "lst" (did you mean list?)": the command whose name comes closest, in any case, when one
// does.
std::string unknownCommandText(CLI::App& app, const std::string& word) {
    std::vector<NameCandidate> commands;
    for (const CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        commands.push_back({{}, command->get_name()});
    }
    const NameMatcher names(std::move(commands));
    std::string text = "unknown command " + quotedValue(word);
    if (const std::vector<std::size_t> near = names.closest(word, 1); !near.empty()) {
        text += " (did you mean " + names.candidates()[near.front()].name + "?)";
    }
    return text;
}

// One line that says what was wrong with the command line and where the help is.
int usageError(const ToolStreams& streams, const std::string& what, const std::string& helpCommand) {
    return failWith(streams, what + "; run '" + helpCommand + "'", kExitUsage);
}

// CLI11's words for a parse error, begun in lower case to follow "artifact-tool: ".
std::string parseErrorText(const CLI::ParseError& error) {
    std::string text = error.what();
    if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && !(text[1] >= 'A' && text[1] <= 'Z')) {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

// The help of the whole tool, or of one command with its options.
std::string helpText(CLI::App& app, CLI::App* command) {
    if (command == nullptr) {
        return app.get_formatter()->make_help(&app, kProgram, CLI::AppFormatMode::Normal);
    }
    return command->get_formatter()->make_help(command, std::string(kProgram) + " " + command->get_name(),
                                               CLI::AppFormatMode::Normal);
}

// help: the whole tool's help, or one command's.
int runHelp(CLI::App& app, const std::optional<std::string>& topicName, const ToolStreams& streams) {
    CLI::App* const topic = topicName ? findCommand(app, *topicName) : nullptr;
    if (topicName && topic == nullptr) {
        return usageError(streams, unknownCommandText(app, *topicName), "artifact-tool --help");
    }
    streams.out << helpText(app, topic);
    return kExitSuccess;
}

CLI::App* setupHelp(CLI::App& app, ChosenCommand& chosen) {
    auto topic = std::make_shared<std::optional<std::string>>();
    CLI::App* help = app.add_subcommand("help", "Show the options of a command, or this help");
    help->add_option("COMMAND", *topic, "The command whose options to show");
    help->callback([&app, &chosen, topic] {
        chosen.withoutInstall = [&app, topic](const ToolStreams& streams) {
            return runHelp(app, *topic, streams);
        };
    });
    return help;
}

// Runs a command that works on the install, once the install named by --root (or found from where the tool
// runs) is there.
int runOnInstall(const ChosenCommand& chosen, const std::optional<std::string>& root,
                 const ToolStreams& streams) {
    // A mistyped --root must not pass for an empty install: `export --output` would replace a backup with [].
    const Result<Globals> install = toolInstall(root, currentFolder(), runningProgramFolder());
    if (!install) {
        return failWith(streams, escapeControls(utf8WithReplacement(install.error().message)));
    }
    return chosen.onInstall(*install, streams);
}

// Parses the command line and runs its command; `command` is set to the command's name once it is known.
int runCommandLine(int argc, const char* const* argv, const ToolStreams& streams, std::string& command) {
    CLI::App app{"Lists, shows and edits the artifacts of an install, and makes the demo install.",
                 "artifact-tool"};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string(kProgram) + " " + AE_VERSION, "Print the version and exit");
    app.footer("Run 'artifact-tool help COMMAND' or 'artifact-tool COMMAND --help' for a command's options.\n"
               "Exit status: 0 on success, 1 when the command failed, 2 for a usage error.\n");
    std::optional<std::string> root;
    app.add_option(
        "--root", root,
        "The install to work on (the folder that holds \"tags\" and \"local\"); without it, the current "
        "folder or the nearest folder above it that is an install, else the parent of the folder that holds "
        "this program");
    bool verbose = false;
    app.add_flag("--verbose", verbose,
                 "Log the fixed lines of each save (\"Successfuly wrote to file\", \"Could not Write to "
                 "file\") on standard error, as the editor does");
    ChosenCommand chosen;
    setupCommands(app, chosen);
    CLI::App* const help = setupHelp(app, chosen);

    const std::optional<std::string> word = commandWord(argc, argv);
    CLI::App* const named = word ? findCommand(app, *word) : nullptr;
    if (word && named == nullptr) {
        return usageError(streams, unknownCommandText(app, *word), "artifact-tool --help");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        streams.out << helpText(app, named == help ? nullptr : named);
        return kExitSuccess;
    } catch (const CLI::CallForVersion& version) {
        streams.out << version.what() << "\n";
        return kExitSuccess;
    } catch (const CLI::ParseError& error) {
        if (named == nullptr || named == help) {
            const bool noCommand = named == nullptr && error.get_name() == "RequiredError";
            return usageError(streams, noCommand ? "a command is required" : parseErrorText(error),
                              "artifact-tool --help");
        }
        return usageError(streams, parseErrorText(error), "artifact-tool " + *word + " --help");
    }
    command = app.get_subcommands().front()->get_name();
    Log::setSaveLinesShown(verbose);
    if (chosen.withoutInstall) {
        return chosen.withoutInstall(streams);
    }
    return runOnInstall(chosen, root, streams);
}

} // namespace

// The command line's run, whatever its output came to.
static int runAndCatch(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // Only revert asks a question, read from standard input when a person types there.
    const ToolStreams streams{out, err, &std::cin, standardInputIsTerminal()};
    std::string command = "artifact-tool";
    const SaveLinesScope saveLines;
    try {
        return runCommandLine(argc, argv, streams, command);
    } catch (const std::bad_alloc&) {
        // Whatever the command held has been freed on the way here; the few bytes of this line are there.
        return failWith(streams, "out of memory while running " + command);
    } catch (const std::exception& error) {
        return failWith(streams, command + " failed: " + error.what());
    }
}

int runArtifactTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const int status = runAndCatch(argc, argv, out, err);
    // Output that could not be written fails the command, whatever it did besides.
    if (Status written = finishOutput(out); !written) {
        return failWith(ToolStreams{out, err}, written.error().message);
    }
    return status;
}

} // namespace ae
