// The window tests: real widgets on Qt's offscreen platform, so that they need no display, also when
// gtest_discover_tests lists them during the build.

#include "platform/Process.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    ae::prepareProcess(); // as the editor's own start does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The user's own folders stay out of reach: the home folder, settings, data and the trash that a revert
    // moves files to are all in one temporary folder.
    const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString folder = home.filePath(QString::fromLatin1(variable));
        QDir().mkpath(folder);
        qputenv(variable, QFile::encodeName(folder));
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // Tests close the list window, as quitting does; that must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
