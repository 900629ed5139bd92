// artifact-editor [DIR] | --demo: the artifact list of an install, with the editor window behind it.
//
// A hidden option, --quit-when-shown, ends the program as soon as the list window has first been painted:
// the start benchmark times the program's start with it.

#include "demo/DemoInstall.h"
#include "install/Globals.h"
#include "install/InstallLocation.h"
#include "install/Log.h"
#include "install/ProcessSetup.h"
#include "windows/AppController.h"
#include "windows/NotificationCenter.h"
#include "windows/QuitWhenPainted.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <optional>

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

// The install that the command line names: DIR, the demo, or the parent of the program's folder.
ae::Globals chosenInstall(const QCommandLineParser& parser, const QCommandLineOption& demo) {
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1) {
        exitWithError(QStringLiteral("give one install folder, not %1").arg(folders.size()));
    }
    if (parser.isSet(demo)) {
        if (!folders.isEmpty()) {
            exitWithError(QStringLiteral("give either an install folder or --demo, not both"));
        }
        return demoInstall();
    }
    if (folders.isEmpty()) {
        return ae::Globals::fromBundlePath(ae::runningProgramFolder());
    }
    const QFileInfo folder(folders.front());
    if (!folder.isDir()) {
        exitWithError(QStringLiteral("%1: %2").arg(folders.front(), folder.exists()
                                                                        ? QStringLiteral("not a folder")
                                                                        : QStringLiteral("no such folder")));
    }
    return ae::Globals::fromInstallRoot(fileName(folders.front()));
}

} // namespace

int main(int argc, char* argv[]) {
    ae::keepRunningPastFileSizeLimits();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("artifact-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Artifact Editor"));
    QApplication::setApplicationVersion(QStringLiteral(AE_VERSION));
    ae::Log::setProgramName("artifact-editor");

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists and edits the artifacts of a game install. Without DIR, the install is the parent "
        "of the folder that holds this program."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Open the demo install, made first when it is missing."));
    parser.addOption(demo);
    QCommandLineOption quitWhenShown(QStringLiteral("quit-when-shown"),
                                     QStringLiteral("Quit as soon as the list window has been shown."));
    quitWhenShown.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(quitWhenShown);
    parser.addPositionalArgument(QStringLiteral("DIR"),
                                 QStringLiteral("The install folder: it holds \"tags\" and \"local\"."),
                                 QStringLiteral("[DIR]"));
    parser.process(application);

    ae::AppController controller(chosenInstall(parser, demo), ae::NotificationCenter::defaultCenter());
    ae::QuitWhenPainted quitter;
    if (parser.isSet(quitWhenShown)) {
        controller.window()->installEventFilter(&quitter);
    }
    controller.showWindow();
    return QApplication::exec();
}
