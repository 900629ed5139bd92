#include "ArtifactTool.h"

#include "catalogue/InstallShape.h"
#include "cli/ExchangeCommands.h"
#include "cli/NewArtifactCommand.h"
#include "cli/ReviewCommands.h"
#include "cli/ToolCommands.h"
#include "codec/Text.h"
#include "install/InstallLocation.h"
#include "platform/Process.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

namespace {

constexpr const char* kProgram = "artifact-tool";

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

// Parses the command line and runs its command; `command` is set to the command's name once it is known.
int runCommandLine(int argc, const char* const* argv, const ToolStreams& streams, std::string& command) {
    std::ostream& out = streams.out;
    CLI::App app{"Lists, shows and edits the artifacts of an install, and makes the demo install.",
                 "artifact-tool"};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string(kProgram) + " " + AE_VERSION, "Print the version and exit");
    app.footer("Run 'artifact-tool help COMMAND' or 'artifact-tool COMMAND --help' for a command's options.\n"
               "Exit status: 0 on success, 1 when the command failed, 2 for a usage error.\n");
    std::optional<std::string> root;
    app.add_option(
        "--root", root,
        "The install to work on (the folder that holds \"tags\" and \"local\"); without it, the parent "
        "of the folder that holds this program");

    CLI::App* list = app.add_subcommand("list", "List the artifacts, one row each, as the editor lists them");
    bool listJson = false;
    list->add_flag("--json", listJson, "Write a JSON array of the rows");
    std::optional<std::string> listKind;
    list->add_option("--kind", listKind,
                     "List this kind's names and TagIds as the editor's reference boxes list them instead")
        ->check(
            [](const std::string& kind) {
                return kindFromArgument(kind) ? std::string() : kind + " not in " + kindArguments();
            },
            "KIND in " + kindArguments() + ", in any case");

    CLI::App* show = app.add_subcommand("show", "Show one artifact's fields as the editor window shows them");
    std::string showArtifact;
    bool showJson = false;
    show->add_option("ARTIFACT", showArtifact, "#ROW (rows count from 0), a TagId, or a name")->required();
    show->add_flag("--json", showJson, "Write a JSON object");
    bool showBytes = false;
    show->add_flag("--bytes", showBytes,
                   "Show the 232 bytes that a save without an edit writes, one line a field, and mark those "
                   "that differ from the bytes loaded");

    CLI::App* set = app.add_subcommand(
        "set",
        "Change fields of one artifact and save it as the editor window would; prints the file written");
    std::string setArtifact;
    std::vector<std::string> edits;
    set->add_option("ARTIFACT", setArtifact, "#ROW (rows count from 0), a TagId, or a name")->required();
    set->add_option(
           "FIELD=VALUE", edits,
           "Fields by their names in show --json, alone or with their group (flags.cannotBeHolstered): "
           "flags true/false, references \"No Tag\", a TagId or a name, the counts and the nine "
           "modifiers as typed in the window")
        ->required();

    CLI::App* exportCommand = app.add_subcommand("export", "Write every artifact as JSON, in row order");
    std::optional<std::string> exportOutput;
    exportCommand->add_option("--output", exportOutput,
                              "The file to write (safely) instead of standard output");

    CLI::App* importCommand =
        app.add_subcommand("import", "Set artifacts from JSON objects in the form that export writes");
    std::string importFile;
    bool importDryRun = false;
    importCommand->add_option("FILE", importFile, "A JSON object or an array of them")->required();
    importCommand->add_flag("--dry-run", importDryRun, "Only say what would change");

    CLI::App* diff =
        app.add_subcommand("diff", "Show how a loose artifact differs from the archive copy it overrides");
    std::string diffArtifact;
    diff->add_option("ARTIFACT", diffArtifact, "#ROW (rows count from 0), a TagId, or a name")->required();
    bool diffJson = false;
    diff->add_flag("--json", diffJson, "Write a JSON object");

    CLI::App* revert =
        app.add_subcommand("revert", "Remove a loose artifact's file, so that the archive copy shows again");
    std::string revertArtifact;
    bool revertYes = false;
    revert
        ->add_option("ARTIFACT", revertArtifact,
                     "#ROW (rows count from 0), a TagId, or a whole name as written")
        ->required();
    revert->add_flag("--yes", revertYes, "Remove without asking");

    CLI::App* check = app.add_subcommand("check", "Report what would trouble the game or the editor");
    bool checkJson = false;
    check->add_flag("--json", checkJson, "Write a JSON array of the problems");

    CLI::App* newCommand =
        app.add_subcommand("new", "Write a new loose artifact made from another, with a new name and TagId");
    std::string newFrom;
    std::string newName;
    std::optional<std::string> newTagId;
    newCommand->add_option("--from", newFrom, "The artifact to copy: #ROW, a TagId, or a name")->required();
    newCommand->add_option("--name", newName, "The new artifact's name, 1 to 31 characters")->required();
    newCommand->add_option("--tag-id", newTagId,
                           "The new artifact's TagId, four characters that no tag uses; without it, one is "
                           "made from the name");

    CLI::App* makeDemo = app.add_subcommand("make-demo", "Write the demo install into a new or empty folder");
    std::string demoDir;
    makeDemo->add_option("DIR", demoDir, "The folder to write; it must be missing or empty")->required();

    CLI::App* help = app.add_subcommand("help", "Show the options of a command, or this help");
    std::optional<std::string> helpTopic;
    help->add_option("COMMAND", helpTopic, "The command whose options to show");

    const std::optional<std::string> word = commandWord(argc, argv);
    CLI::App* const named = word ? findCommand(app, *word) : nullptr;
    if (word && named == nullptr) {
        return usageError(streams, "unknown command \"" + *word + "\"", "artifact-tool --help");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << helpText(app, named == help ? nullptr : named);
        return kExitSuccess;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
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

    if (help->parsed()) {
        CLI::App* const topic = helpTopic ? findCommand(app, *helpTopic) : nullptr;
        if (helpTopic && topic == nullptr) {
            return usageError(streams, "unknown command \"" + *helpTopic + "\"", "artifact-tool --help");
        }
        out << helpText(app, topic);
        return kExitSuccess;
    }

    if (makeDemo->parsed()) {
        return runMakeDemo(demoDir, streams);
    }
    const Globals globals = locateInstall(root);
    // A mistyped --root must not pass for an empty install: `export --output` would replace a backup with [].
    if (Status install = requireInstall(globals); !install) {
        // Without --root the install is the parent of the tool's folder, which a tool installed with the
        // system's programs is not in; no remembered folder is guessed.
        const std::string hint = root ? std::string() : "; give the install with --root DIR";
        return failWith(streams, escapeControls(utf8WithReplacement(install.error().message)) + hint);
    }
    if (list->parsed()) {
        return runList(globals, listJson, listKind ? kindFromArgument(*listKind) : std::nullopt, streams);
    }
    if (show->parsed()) {
        return runShow(globals, showArtifact, showJson, showBytes, streams);
    }
    if (set->parsed()) {
        return runSet(globals, setArtifact, edits, streams);
    }
    if (exportCommand->parsed()) {
        return runExport(globals, exportOutput, streams);
    }
    if (importCommand->parsed()) {
        return runImport(globals, importFile, importDryRun, streams);
    }
    if (diff->parsed()) {
        return runDiff(globals, diffArtifact, diffJson, streams);
    }
    if (revert->parsed()) {
        return runRevert(globals, revertArtifact, revertYes, standardInputIsTerminal(), std::cin, streams);
    }
    if (check->parsed()) {
        return runCheck(globals, checkJson, streams);
    }
    if (newCommand->parsed()) {
        return runNew(globals, newFrom, newName, newTagId, streams);
    }
    return kExitUsage;
}

} // namespace

int runArtifactTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const ToolStreams streams{out, err};
    std::string command = "artifact-tool";
    try {
        return runCommandLine(argc, argv, streams, command);
    } catch (const std::bad_alloc&) {
        // Whatever the command held has been freed on the way here; the few bytes of this line are there.
        return failWith(streams, "out of memory while running " + command);
    } catch (const std::exception& error) {
        return failWith(streams, command + " failed: " + error.what());
    }
}

} // namespace ae
