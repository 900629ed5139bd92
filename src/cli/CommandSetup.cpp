/*
 * Declares the tool's subcommands to CLI11 and ties each to the function that carries it out. Each
 * setup function makes an options object, binds the command's arguments to its members and
 * registers a callback. Parsing fills the options and runs the callback, which only stores a
 * closure in the ChosenCommand; the work is done when that closure is called later. Commands that
 * work on an install go through runOnInstall and are called with the Globals, while make-demo
 * stores a closure that takes the streams alone.
 */
#include "CommandSetup.h"

#include "cli/ExchangeCommands.h"
#include "cli/NewArtifactCommand.h"
#include "cli/RefsCommand.h"
#include "cli/ReviewCommands.h"
#include "cli/ToolCommands.h"
#include "codec/Text.h"
#include "query/FieldValues.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

namespace ae {

namespace {

// Shared by the commands that find an artifact in the same way, so a change here shows in the help
// of each of them.
constexpr const char* kArtifactHelp = "#ROW (rows count from 0), a TagId, or a name";
constexpr const char* kWhereHelp =
    "Only the artifacts that a query selects: terms such as cannotBeHolstered, initialCharges>3, "
    "collection=\"Cedar Keep\", uses=maej, problem, joined by and (or a space), or, not and parentheses";

// A kind's argument, in any case, as --kind takes it.
CLI::Option* addKindOption(CLI::App* command, std::optional<std::string>& kind, const std::string& help) {
    // The argument is kept as typed and only checked here; without --kind the optional stays
    // empty, which is how a command can tell that none was given.
    return command->add_option("--kind", kind, help)
        ->check(
            [](const std::string& argument) {
                // CLI11 takes an empty string from a check as acceptance and any other as the
                // error message.
                return kindFromArgument(argument) ? std::string()
                                                  : quotedValue(argument) + " not in " + kindArguments();
            },
            "KIND in " + kindArguments() + ", in any case");
}

// The command's callback: once the command is parsed, `run` with its options is what the tool runs.
template <typename Options, typename Run>
void runOnInstall(CLI::App* command, ChosenCommand& chosen, std::shared_ptr<Options> options, Run run) {
    // The callback holds a reference to `chosen`, which must therefore outlive the parse. The
    // options are shared instead: the setup function has returned by the time CLI11 writes into
    // them, and this copy keeps them alive until then.
    command->callback([&chosen, options, run] {
        // This closure has its own share of the options, so it does not need the CLI::App to be
        // still there when it is called.
        chosen.onInstall = [options, run](const Globals& globals, const ToolStreams& streams) {
            return run(globals, *options, streams);
        };
    });
}

void setupList(CLI::App& app, ChosenCommand& chosen) {
    // The options are bound by reference to members of this object, so it must be on the heap and
    // not a local of the function.
    auto options = std::make_shared<ListOptions>();
    CLI::App* list = app.add_subcommand("list", "List the artifacts, one row each, as the editor lists them");
    list->add_flag("--json", options->json, "Write a JSON array of the rows");
    addKindOption(list, options->kind,
                  "List this kind's names and TagIds as the editor's reference boxes list them instead (with "
                  "--json, and how many artifacts use each)");
    // The shared help is a plain C string, so it is made a std::string before more text can be
    // joined to it.
    list->add_option("--where", options->where,
                     std::string(kWhereHelp) + "; with --kind, the tags whose name, tagId, source, row or "
                                               "usedBy fit, as usedBy=0")
        ->type_name("QUERY");
    // The delimiter splits the argument before the check, so A,B is checked as the two names A and
    // B, and an unknown one is reported by itself. The excludes call looks up --kind by name, and
    // CLI11 throws if there is no such option yet, so addKindOption must come first.
    list->add_option("--columns", options->columns,
                     "Add these fields' values to each artifact's line, as show prints them (with --json, "
                     "their keys as show --json writes them): names as set takes them, joined by commas")
        ->delimiter(',')
        ->type_name("FIELD,...")
        ->check(
            [](const std::string& name) {
                return valueFieldNamed(name) ? std::string() : unknownValueFieldMessage(name);
            },
            "")
        ->excludes(list->get_option("--kind"));
    runOnInstall(list, chosen, options, runList);
}

void setupRefs(CLI::App& app, ChosenCommand& chosen) {
    auto options = std::make_shared<RefsOptions>();
    CLI::App* refs =
        app.add_subcommand("refs", "List the artifacts that refer to a tag, and through which field");
    refs->add_option("TAG", options->tag,
                     "A TagId or a name of a collection, monster, projectile or string list")
        ->required();
    // Only the kind's spelling is checked while parsing. Whether TAG names a tag of that kind is
    // not known until an install is at hand, in runRefs.
    addKindOption(refs, options->kind, "Pick TAG among this kind's tags only");
    refs->add_flag("--json", options->json, "Write a JSON array, one object a reference");
    runOnInstall(refs, chosen, options, runRefs);
}

void setupShow(CLI::App& app, ChosenCommand& chosen) {
    auto options = std::make_shared<ShowOptions>();
    CLI::App* show = app.add_subcommand("show", "Show one artifact's fields as the editor window shows them");
    show->add_option("ARTIFACT", options->artifact, kArtifactHelp)->required();
    show->add_flag("--json", options->json, "Write a JSON object");
    // Nothing here keeps --bytes and --json apart: both may be given, and runShow receives both
    // flags.
    show->add_flag("--bytes", options->bytes,
                   "Show the 232 bytes that a save without an edit writes, one line a field, and mark those "
                   "that differ from the bytes loaded");
    runOnInstall(show, chosen, options, runShow);
}

void setupSet(CLI::App& app, ChosenCommand& chosen) {
    auto options = std::make_shared<SetOptions>();
    CLI::App* set = app.add_subcommand(
        "set",
        "Change fields of one artifact and save it as the editor window would; prints the file written");
    // CLI11 fills positional arguments in the order they are added, so the first word is the
    // artifact and the words after it are the edits. Swapping the two calls would change the
    // command line.
    set->add_option("ARTIFACT", options->artifact, kArtifactHelp)->required();
    set->add_option(
           "FIELD=VALUE", options->edits,
           "Fields by their names in show --json, alone or with their group (flags.cannotBeHolstered): "
           "flags true/false, references \"No Tag\", a TagId or a name, the counts and the nine "
           "modifiers as typed in the window")
        ->required();
    // `set stone=1.5`, the artifact forgotten, would otherwise say only that FIELD=VALUE is required.
    set->get_option("ARTIFACT")
        ->check(
            [edits = set->get_option("FIELD=VALUE")](const std::string& given) {
                // An artifact whose name holds an equals sign is still accepted as long as an edit
                // follows it. With `set stone=1.5` the only word went to ARTIFACT, the count of
                // edits is 0, and the message below is given.
                if (edits->count() != 0 || given.find('=') == std::string::npos) {
                    return std::string();
                }
                // The command to type instead, where it is short and plain enough to be typed as shown.
                const bool typeable = given.size() <= 40 && shownUtf8(given) == given;
                // For stone=1.5 the message ends in ": set ARTIFACT stone=1.5". A longer value, or
                // one that shownUtf8 would alter, gets the message without the command.
                const std::string instead = typeable ? ": set ARTIFACT " + given : "";
                return quotedValue(given) + " is a FIELD=VALUE; give the artifact before FIELD=VALUE" +
                       instead;
            },
            "");
    runOnInstall(set, chosen, options, runSet);
}

void setupExport(CLI::App& app, ChosenCommand& chosen) {
    auto options = std::make_shared<ExportOptions>();
    CLI::App* exportCommand = app.add_subcommand("export", "Write every artifact as JSON, in row order");
    // This is not required, so runExport has to deal with a command line that names no file.
    exportCommand->add_option("--output", options->output,
                              "The file to write (safely) instead of standard output");
    exportCommand->add_option("--where", options->where, kWhereHelp)->type_name("QUERY");
    runOnInstall(exportCommand, chosen, options, runExport);
}

void setupImport(CLI::App& app, ChosenCommand& chosen) {
    auto options = std::make_shared<ImportOptions>();
    CLI::App* importCommand =
        app.add_subcommand("import", "Set artifacts from JSON objects in the form that export writes");
    // Parsing takes any text as FILE; no check that it exists is made here, so a missing file is
    // for runImport to report.
    importCommand->add_option("FILE", options->file, "A JSON object or an array of them")->required();
    importCommand->add_flag("--dry-run", options->dryRun, "Only say what would change");
    runOnInstall(importCommand, chosen, options, runImport);
}

void setupDiff(CLI::App& app, ChosenCommand& chosen) {
    auto options = std::make_shared<DiffOptions>();
    CLI::App* diff =
        app.add_subcommand("diff", "Show how a loose artifact differs from the archive copy it overrides");
    diff->add_option("ARTIFACT", options->artifact, kArtifactHelp)->required();
    diff->add_flag("--json", options->json, "Write a JSON object");
    runOnInstall(diff, chosen, options, runDiff);
}

void setupRevert(CLI::App& app, ChosenCommand& chosen) {
    auto options = std::make_shared<RevertOptions>();
    CLI::App* revert =
        app.add_subcommand("revert", "Remove a loose artifact's file, so that the archive copy shows again");
    // The help is written out here instead of using kArtifactHelp, because for this command a name
    // must be given whole and as written. An edit to the shared text does not reach it.
    revert
        ->add_option("ARTIFACT", options->artifact,
                     "#ROW (rows count from 0), a TagId, or a whole name as written")
        ->required();
    revert->add_flag("--yes", options->yes, "Remove without asking");
    runOnInstall(revert, chosen, options, runRevert);
}

// Both options may be left out, and the command then takes no arguments at all.
void setupCheck(CLI::App& app, ChosenCommand& chosen) {
    auto options = std::make_shared<CheckOptions>();
    CLI::App* check = app.add_subcommand("check", "Report what would trouble the game or the editor");
    check->add_flag("--json", options->json, "Write a JSON array of the problems");
    check
        ->add_option("--where", options->where,
                     std::string(kWhereHelp) + "; their problems alone are reported")
        ->type_name("QUERY");
    runOnInstall(check, chosen, options, runCheck);
}

void setupNew(CLI::App& app, ChosenCommand& chosen) {
    auto options = std::make_shared<NewOptions>();
    CLI::App* newCommand =
        app.add_subcommand("new", "Write a new loose artifact made from another, with a new name and TagId");
    // The parser insists only that --from and --name are present. The length of the name and the
    // form of the TagId are stated in the help but not tested here, so any text reaches runNew.
    newCommand->add_option("--from", options->from, "The artifact to copy: #ROW, a TagId, or a name")
        ->required();
    newCommand->add_option("--name", options->name, "The new artifact's name, 1 to 31 characters")
        ->required();
    newCommand->add_option("--tag-id", options->tagId,
                           "The new artifact's TagId, four characters that no tag uses; without it, one is "
                           "made from the name");
    runOnInstall(newCommand, chosen, options, runNew);
}

void setupMakeDemo(CLI::App& app, ChosenCommand& chosen) {
    auto options = std::make_shared<MakeDemoOptions>();
    CLI::App* makeDemo = app.add_subcommand("make-demo", "Write the demo install into a new or empty folder");
    makeDemo->add_option("DIR", options->dir, "The folder to write; it must be missing or empty")->required();
    // This does not use runOnInstall, since there is no install to open before the demo has been
    // written. It fills withoutInstall and leaves onInstall as it was.
    makeDemo->callback([&chosen, options] {
        chosen.withoutInstall = [options](const ToolStreams& streams) {
            return runMakeDemo(*options, streams);
        };
    });
}

} // namespace

// The help lists the commands in the order of these calls. A new command needs its own setup
// function and a call here. `chosen` must outlive the parsing of `app`, and a parse that picks no
// command leaves it unchanged.
void setupCommands(CLI::App& app, ChosenCommand& chosen) {
    setupList(app, chosen);
    setupRefs(app, chosen);
    setupShow(app, chosen);
    setupSet(app, chosen);
    setupExport(app, chosen);
    setupImport(app, chosen);
    setupDiff(app, chosen);
    setupRevert(app, chosen);
    setupCheck(app, chosen);
    setupNew(app, chosen);
    setupMakeDemo(app, chosen);
}

} // namespace ae
