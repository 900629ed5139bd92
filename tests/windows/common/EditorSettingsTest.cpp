// The user's settings file: the one that QSettings reads, and one that cannot be read (a named pipe, a
// folder, a device) passed over and left as it stands, with the editor run as the program.

#include "windows/common/EditorSettings.h"

#include "support/DemoFixture.h"
#include "support/RunProgram.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QSettings>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace ae {
namespace {

TEST(EditorSettings, TheFileLookedAtIsTheOneThatQSettingsReads) {
    EXPECT_EQ(EditorSettings::filePath(),
              QSettings(QStringLiteral("artifact-editor"), QStringLiteral("artifact-editor")).fileName());
}

// XDG_CONFIG_HOME for the programs that a test starts.
class ConfigFolderOfChildren {
public:
    explicit ConfigFolderOfChildren(const fs::path& folder) : saved_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.string()));
    }
    ~ConfigFolderOfChildren() { qputenv("XDG_CONFIG_HOME", saved_); }
    ConfigFolderOfChildren(const ConfigFolderOfChildren&) = delete;
    ConfigFolderOfChildren& operator=(const ConfigFolderOfChildren&) = delete;

private:
    QByteArray saved_;
};

TEST(EditorSettings, AFileThatIsNoRegularFileIsPassedOverAndLeftAsItStands) {
    const test::InstallFixture install;
    const struct {
        const char* what;
        void (*make)(const fs::path& at);
        fs::file_type type;
        const char* logged;
    } cases[] = {
        // A read of a named pipe waits until another program writes into it: for ever.
        {"a named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
         fs::file_type::fifo, "is a named pipe, not a file"},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, fs::file_type::directory,
         "is a folder, not a file"},
        {"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/null", at); },
         fs::file_type::character, "is a device, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir config;
        const fs::path file = config / "artifact-editor/artifact-editor.conf";
        fs::create_directories(file.parent_path());
        c.make(file);
        const ConfigFolderOfChildren children(config.path());
        const test::ProgramRun run = test::runProgram(
            AE_ARTIFACT_EDITOR_PATH, {"--quit-when-shown", install.root()}, {}, std::chrono::seconds(30));
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "shown\n");
        EXPECT_NE(run.err.find("Settings: " + file.string() + " " + c.logged +
                               "; passed over and left as it is: the editor starts with its defaults and "
                               "keeps nothing of this run"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(fs::status(file).type(), c.type) << "left as it stood";
        EXPECT_EQ(test::folderEntries(file.parent_path()), std::vector<std::string>{"artifact-editor.conf"})
            << "and nothing written beside it";
    }
}

} // namespace
} // namespace ae
