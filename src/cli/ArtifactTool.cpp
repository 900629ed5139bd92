#include "ArtifactTool.h"

#include "catalogue/Tags.h"
#include "cli/EntryText.h"
#include "demo/DemoInstall.h"
#include "install/InstallLocation.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <string>

namespace ae {

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

int fail(std::ostream& err, const std::string& message) {
    err << "artifact-tool: " << message << "\n";
    return kFailure;
}

Tags readCatalogue(const std::optional<std::string>& root) {
    Tags tags(locateInstall(root));
    tags.ReadTagHeaders();
    return tags;
}

int listArtifacts(const std::optional<std::string>& root, bool json, std::ostream& out) {
    const Tags tags = readCatalogue(root);
    const std::vector<TagEntry>& artifacts = tags.entries(TagKind::Arti);
    if (json) {
        OrderedJson array = OrderedJson::array();
        for (std::size_t row = 0; row < artifacts.size(); ++row) {
            array.push_back(entryJson(artifacts[row], row, tags.globals()));
        }
        out << array.dump(2) << "\n";
        return kSuccess;
    }
    for (std::size_t row = 0; row < artifacts.size(); ++row) {
        out << entryLine(artifacts[row], row, tags.globals()) << "\n";
    }
    return kSuccess;
}

} // namespace

int runArtifactTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Lists, shows and edits the artifacts of an install, and makes the demo install.",
                 "artifact-tool"};
    app.require_subcommand(1);
    std::optional<std::string> root;
    app.add_option("--root", root,
                   "The install to work on (the folder that holds \"tags\" and \"local\"); "
                   "without it, the parent of the folder that holds this program");

    CLI::App* list = app.add_subcommand("list", "List the artifacts, one row each, as the editor lists them");
    bool listJson = false;
    list->add_flag("--json", listJson, "Write a JSON array instead of lines");

    CLI::App* makeDemo = app.add_subcommand("make-demo", "Write the demo install into a new or empty folder");
    std::string demoDir;
    makeDemo->add_option("DIR", demoDir, "The folder to write; it must be missing or empty")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kSuccess;
    } catch (const CLI::ParseError& error) {
        err << "artifact-tool: " << error.what() << "\n"
            << "Run with --help for more information.\n";
        return kUsageError;
    }

    if (list->parsed()) {
        return listArtifacts(root, listJson, out);
    }
    if (makeDemo->parsed()) {
        if (Status made = demo::makeDemoInstall(demoDir); !made) {
            return fail(err, made.error().message);
        }
        out << "Wrote the demo install to " << demoDir << "\n";
        return kSuccess;
    }
    return kUsageError;
}

} // namespace ae
