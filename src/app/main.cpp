// artifact-editor [DIR] | --demo: the artifact list of an install, with the editor window behind it.
//
// --quit-when-shown ends the program as soon as the list window has first been painted, and prints "shown" at
// that moment: the start benchmark and the package check time and try the program's start with it.

#include "app/EditorOptions.h"
#include "app/StartMessages.h"
#include "catalogue/InstallShape.h"
#include "codec/Text.h"
#include "demo/DemoInstall.h"
#include "install/Globals.h"
#include "install/InstallLocation.h"
#include "install/Log.h"
#include "platform/Process.h"
#include "platform/TerminationSignals.h"
#include "session/NotificationCenter.h"
#include "windows/common/AfterFirstPaint.h"
#include "windows/common/ApplicationIcon.h"
#include "windows/common/ContextMenuKey.h"
#include "windows/common/EditorSettings.h"
#include "windows/common/QuitWhenPainted.h"
#include "windows/common/Translations.h"
#include "windows/list/AppController.h"
#include "windows/recovery/SessionEnd.h"
#include "windows/recovery/UnsavedEditsRecovery.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

[[noreturn]] void exitWithError(const QString& message) {
    std::fprintf(stderr, "artifact-editor: %s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

std::string fileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The demo install in the user's data folder, made first when it is missing.
ae::Globals demoInstall() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/demo");
    if (!QFileInfo::exists(folder)) {
        if (const ae::Status made = ae::demo::makeDemoInstall(fileName(folder)); !made) {
            exitWithError(QString::fromStdString(made.error().message));
        }
    }
    return ae::Globals::fromInstallRoot(fileName(folder));
}

// A folder named on the command line that is none ends the program before it needs a display.
void requireFolder(const std::string& folder) {
    if (const ae::Status isFolder = ae::requireFolder(folder); !isFolder) {
        std::fprintf(stderr, "artifact-editor: %s\n", ae::escapeControls(isFolder.error().message).c_str());
        std::exit(EXIT_FAILURE);
    }
}

// The install to open: DIR, the demo, or the parent of the program's folder when that is an install (the
// editor installed in the game's own folder); else the install opened last. None when there is none of these:
// the program then asks for one.
std::optional<ae::Globals> chosenInstall(const ae::EditorOptions& options) {
    if (options.demo) {
        return demoInstall();
    }
    if (options.folder) {
        return ae::Globals::fromInstallRoot(*options.folder);
    }
    std::vector<std::string> recent;
    for (const QString& folder : ae::EditorSettings::recentInstalls()) {
        recent.push_back(fileName(folder));
    }
    return ae::installBesideOrRecent(ae::runningProgramFolder(), recent);
}

} // namespace

int main(int argc, char* argv[]) {
    ae::prepareProcess();
    ae::Log::setProgramName("artifact-editor");
    // The command line is read before the toolkit starts: help, version and usage errors need no display.
    const ae::EditorCommandLine commandLine =
        ae::parseEditorCommandLine(std::vector<std::string>(argv + 1, argv + argc), AE_VERSION);
    if (const auto* print = std::get_if<ae::EditorCommandLine::PrintAndExit>(&commandLine.outcome)) {
        std::fputs(print->text.c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (const auto* usage = std::get_if<ae::EditorCommandLine::UsageError>(&commandLine.outcome)) {
        std::fprintf(stderr, "%s\n", ae::escapeControls(usage->line).c_str());
        return 2;
    }
    const ae::EditorOptions& options = std::get<ae::EditorOptions>(commandLine.outcome);
    if (options.folder) {
        requireFolder(*options.folder);
    }

    // Caught from here on: a SIGTERM or SIGHUP during the start waits for the event loop, which keeps the
    // user's unsaved edits before the program ends.
    ae::TerminationSignals terminationSignals;
    ae::StartMessages startMessages; // without a display: one line and status 1, not Qt's abort
    QApplication application(argc, argv);
    startMessages.release();
    QApplication::setApplicationName(QStringLiteral("artifact-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Artifact Editor"));
    QApplication::setApplicationVersion(QStringLiteral(AE_VERSION));
    const ae::Translations translations(QLocale::system());
    const ae::ContextMenuKey contextMenuKey; // Shift+F10, in every window

    const std::optional<ae::Globals> install = chosenInstall(options);
    ae::AppController controller(install ? *install : ae::Globals::fromBundlePath(ae::runningProgramFolder()),
                                 ae::NotificationCenter::defaultCenter());
    // Unsaved edits are kept apart from the install while the editor runs, and kept for good when the session
    // ends: a signal or the session manager ends the program without a question, as nobody is there to
    // answer.
    ae::UnsavedEditsRecovery recovery(controller, ae::UnsavedEditsRecovery::defaultFolder(),
                                      [] { QCoreApplication::exit(EXIT_SUCCESS); });
    ae::SessionEnd sessionEnd(terminationSignals);
    QObject::connect(&sessionEnd, &ae::SessionEnd::ending, &recovery, &ae::UnsavedEditsRecovery::endSession);
    ae::QuitWhenPainted quitter;
    if (options.quitWhenShown) {
        controller.window()->installEventFilter(&quitter);
    }
    // The icon's pictures are read after the list window's first paint: the window shows sooner, and every
    // window, that one too, takes the program's icon as it is set.
    ae::AfterFirstPaint::run(*controller.window(),
                             [] { QApplication::setWindowIcon(ae::applicationIcon()); });
    controller.showWindow();
    if (install && !options.quitWhenShown) {
        // What an earlier run kept of its unsaved edits for this install, once the list shows.
        ae::AfterFirstPaint::run(*controller.window(), [&recovery] { recovery.offerCopies(); });
    }
    if (!install && !options.quitWhenShown) {
        // The first run of an editor installed apart from the game: it asks where the install is.
        QTimer::singleShot(0, &controller, [&controller] { controller.askForInstall(); });
    }
    return QApplication::exec();
}
