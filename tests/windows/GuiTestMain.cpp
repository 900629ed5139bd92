// The window tests: real widgets on Qt's offscreen platform, so that they need no display, also when
// gtest_discover_tests lists them during the build.

#include "platform/Process.h"
#include "support/PrivateUserFolders.h"
#include "windows/common/ContextMenuKey.h"
#include "windows/common/Translations.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    ae::prepareProcess(); // as the editor's own start does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    // The user's own folders stay out of reach: the home folder, settings, data and the trash that a revert
    // moves files to are all in one temporary folder.
    const ae::test::PrivateUserFolders folders;
    QApplication application(argc, argv);
    // The texts as the editor shows them in English, with the singular and plural forms of counts.
    const ae::Translations english{QLocale(QLocale::English)};
    const ae::ContextMenuKey contextMenuKey; // as the editor's start makes it
    // Tests close the list window, as quitting does; that must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
