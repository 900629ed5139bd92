// artifact-editor's command line, run as the program: help, version and usage errors answer before the
// toolkit starts, so without any display.

#include "app/EditorOptions.h"
#include "support/RunProgram.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace ae {
namespace {

// Runs the built editor with no display and no platform named: a program that started the toolkit would
// fail to find one.
class NoDisplay {
public:
    NoDisplay() {
        for (const char* variable : kVariables) {
            saved_.push_back(qgetenv(variable));
            qunsetenv(variable);
        }
    }
    ~NoDisplay() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (!saved_[i].isNull()) {
                qputenv(kVariables[i], saved_[i]);
            }
        }
    }
    NoDisplay(const NoDisplay&) = delete;
    NoDisplay& operator=(const NoDisplay&) = delete;

private:
    static constexpr const char* kVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<QByteArray> saved_;
};

test::ProgramRun runEditor(const std::vector<std::string>& arguments) {
    const NoDisplay noDisplay;
    return test::runProgram(AE_ARTIFACT_EDITOR_PATH, arguments, {}, std::chrono::seconds(30));
}

TEST(EditorCommandLine, HelpAndVersionNeedNoDisplay) {
    const test::ProgramRun help = runEditor({"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_NE(help.out.find("Usage: artifact-editor [OPTIONS] [DIR]"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--demo"), std::string::npos);

    const test::ProgramRun version = runEditor({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, std::string("artifact-editor ") + AE_VERSION + "\n");
}

TEST(EditorCommandLine, UsageErrorsAreOneLineWithStatusTwo) {
    const test::TempDir dir;
    const struct {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        {{"--bogus"}, "artifact-editor: unknown option \"--bogus\"; run 'artifact-editor --help'"},
        {{dir.str(), dir.str()},
         "artifact-editor: give one install folder, not 2; run 'artifact-editor --help'"},
        {{"--demo", dir.str()},
         "artifact-editor: give either an install folder or --demo, not both; run 'artifact-editor --help'"},
        {{"-style"}, "artifact-editor: the option -style needs a value; run 'artifact-editor --help'"},
    };
    for (const auto& usage : cases) {
        const test::ProgramRun run = runEditor(usage.arguments);
        EXPECT_EQ(run.exitCode, 2) << usage.line;
        EXPECT_EQ(run.err, usage.line + "\n");
    }
}

TEST(EditorCommandLine, AMissingInstallFolderFailsWithStatusOne) {
    const test::TempDir dir;
    const test::ProgramRun run = runEditor({(dir / "missing").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "artifact-editor: " + (dir / "missing").string() + ": no such folder\n");
}

TEST(EditorCommandLine, NoDisplayIsOneLineWithStatusOne) {
    const test::TempDir dir; // a folder that is there: the program goes on to start the toolkit
    const test::ProgramRun run = runEditor({dir.str()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.err,
              "artifact-editor: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY "
              "is set); run it on a desktop, or under a virtual display with xvfb-run\n");
}

TEST(EditorCommandLine, QtsOwnOptionsAreLeftForQt) {
    const EditorCommandLine parsed = parseEditorCommandLine(
        {"-platform", "offscreen", "--style=Fusion", "-reverse", "DIR", "--demo"}, "1");
    // Both the folder and --demo: the Qt options in between were passed over, with their values.
    ASSERT_TRUE(std::holds_alternative<EditorCommandLine::UsageError>(parsed.outcome));

    const EditorCommandLine plain = parseEditorCommandLine({"-platform", "offscreen", "--", "-DIR"}, "1");
    ASSERT_TRUE(std::holds_alternative<EditorOptions>(plain.outcome));
    EXPECT_EQ(std::get<EditorOptions>(plain.outcome).folder, "-DIR");
}

} // namespace
} // namespace ae
