#include "ArtifactTool.h"

#include "catalogue/InstallShape.h"
#include "cli/ExchangeCommands.h"
#include "cli/NewArtifactCommand.h"
#include "cli/ReviewCommands.h"
#include "cli/ToolCommands.h"
#include "codec/Text.h"
#include "install/InstallLocation.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace ae {

namespace {

// Parses the command line and runs its command; `command` is set to the command's name once it is known.
int runCommandLine(int argc, const char* const* argv, const ToolStreams& streams, std::string& command) {
    std::ostream& out = streams.out;
    std::ostream& err = streams.err;
    CLI::App app{"Lists, shows and edits the artifacts of an install, and makes the demo install.",
                 "artifact-tool"};
    app.require_subcommand(1);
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
        ->check(CLI::IsMember({"artifact", "collection", "monster", "projectile", "string-list"}));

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

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kExitSuccess;
    } catch (const CLI::ParseError& error) {
        err << "Run with --help for more information.\n";
        return failWith(streams, error.what(), kExitUsage);
    }
    command = app.get_subcommands().front()->get_name();

    if (makeDemo->parsed()) {
        return runMakeDemo(demoDir, streams);
    }
    const Globals globals = locateInstall(root);
    // A mistyped --root must not pass for an empty install: `export --output` would replace a backup with [].
    if (Status install = requireInstall(globals); !install) {
        return failWith(streams, escapeControls(utf8WithReplacement(install.error().message)));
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
        return runRevert(globals, revertArtifact, revertYes, isatty(STDIN_FILENO) != 0, std::cin, streams);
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
