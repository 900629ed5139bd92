// screenshot_tour FOLDER [--dark] [--suffix TEXT] [--only NAME,...]: opens the list window, an artifact in
// the editor, the effect modifiers panel, the differences from the archive copy and the bytes view on a fresh
// demo install, then makes a new artifact from one, and saves a PNG picture of each window in FOLDER, as a
// new user meets them: no settings of earlier runs (the user's folders are a temporary folder of the tour's
// own), every window at the size that the editor gives it on the screen. --dark shows them in a dark
// palette, --suffix adds TEXT to each picture's name ("-dark": "bytes-view-dark.png") and --only saves only
// the pictures named (without ".png"). scripts/screenshots runs it under a virtual X server for the README's
// pictures, also at a scale of 2, on a screen of 800x600 and in German. The windows speak the language of the
// system's locale, as the editor's do.

#include "demo/DemoInstall.h"
#include "support/Palettes.h"
#include "support/PrivateUserFolders.h"
#include "windows/common/NotificationCenter.h"
#include "windows/common/ScreenFit.h"
#include "windows/common/Translations.h"
#include "windows/dialogs/NewArtifactDialog.h"
#include "windows/list/AppController.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// The row of the demo's revised artifact: a loose file that overrides an archive artifact.
constexpr int kRevisedArtifactRow = 3;

// Where the pictures go, by what name, and which are wanted.
struct Pictures {
    QString folder;
    QString suffix;
    QStringList only; // every picture when empty

    bool wants(const char* name) const {
        return only.isEmpty() || only.contains(QString::fromLatin1(name).remove(QStringLiteral(".png")));
    }
    QString path(const char* name) const {
        return QDir(folder).filePath(
            QString::fromLatin1(name).replace(QStringLiteral(".png"), suffix + ".png"));
    }
};

Pictures pictures;

bool save(QWidget* window, const char* name) {
    if (!pictures.wants(name)) {
        return true;
    }
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "screenshot_tour: the window for %s did not show\n", name);
        return false;
    }
    QTest::qWait(200); // layouts and the first paint
    const QString path = pictures.path(name);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "screenshot_tour: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The screen around the editor window while a reference box suggests the names that hold a typed text.
bool saveSearch(QWidget* editor) {
    if (!pictures.wants("reference-search.png")) {
        return true;
    }
    auto* box = editor->findChild<QComboBox*>(QStringLiteral("projectile"));
    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("lanc"));
    QWidget* suggestions = box->completer()->popup();
    if (!QTest::qWaitForWindowExposed(suggestions)) {
        std::fprintf(stderr, "screenshot_tour: the suggestions did not show\n");
        return false;
    }
    QTest::qWait(200);
    // From the top of the references to the bottom of the suggestions, the editor's width.
    const auto* references = editor->findChild<QWidget*>(QStringLiteral("referencesGroup"));
    const int top = references->mapToGlobal(QPoint(0, 0)).y();
    const QRect window = editor->geometry();
    const QRect shot(window.left(), top, window.width(), suggestions->frameGeometry().bottom() - top + 12);
    const QPixmap screen = editor->screen()->grabWindow(0, shot.x(), shot.y(), shot.width(), shot.height());
    const QString path = pictures.path("reference-search.png");
    if (screen.isNull() || !screen.save(path)) {
        std::fprintf(stderr, "screenshot_tour: cannot take or write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    box->completer()->popup()->hide();
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Made before the tour's user folders: a relative FOLDER is the caller's.
    const QString folder = argc >= 2 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() : QString();
    const ae::test::PrivateUserFolders userFolders; // no settings of the user's, and none left behind
    QApplication application(argc, argv);
    const ae::Translations translations(QLocale::system()); // as the editor's start does: LANG=de_DE.UTF-8
    bool dark = false;
    bool usage = false;
    pictures.folder = folder;
    for (int i = 2; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == QLatin1String("--dark")) {
            dark = true;
        } else if (option == QLatin1String("--suffix") && i + 1 < argc) {
            pictures.suffix = QString::fromLocal8Bit(argv[++i]);
        } else if (option == QLatin1String("--only") && i + 1 < argc) {
            pictures.only = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','));
        } else {
            usage = true;
        }
    }
    if (usage || folder.isEmpty()) {
        std::fprintf(stderr, "usage: screenshot_tour FOLDER [--dark] [--suffix TEXT] [--only NAME,...]\n");
        return EXIT_FAILURE;
    }
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(ae::test::darkPalette());
    }
    QDir().mkpath(folder);
    const QTemporaryDir install;
    const std::string root = QFile::encodeName(install.path() + QStringLiteral("/demo")).toStdString();
    if (const ae::Status made = ae::demo::makeDemoInstall(root); !made) {
        std::fprintf(stderr, "screenshot_tour: %s\n", made.error().message.c_str());
        return EXIT_FAILURE;
    }

    // The new artifact's dialog is shown without its modal loop, filled in, pictured and taken as OK'd.
    ae::UserPrompts prompts = ae::UserPrompts::messageBoxes();
    bool savedDialog = false;
    prompts.askNewArtifact = [&](QWidget* parent, const ae::Tags& catalogue, const QString& sourceName) {
        ae::NewArtifactDialog dialog(catalogue, sourceName, parent);
        dialog.nameField()->setText(QStringLiteral("Ember Lantern of Ages"));
        dialog.show();
        dialog.nameField()->setFocus();
        savedDialog = save(&dialog, "new-artifact.png");
        return dialog.names();
    };
    ae::NotificationCenter center;
    ae::AppController app(ae::Globals::fromInstallRoot(root), center, prompts);
    app.showWindow();
    auto* table = app.window()->findChild<QTableView*>(QStringLiteral("tableView"));
    table->selectRow(kRevisedArtifactRow);
    app.OpenTag();
    ae::ArtiController* editor = app.editor();

    bool saved = save(app.window(), "artifact-list.png");
    saved = save(editor->window(), "artifact-editor.png") && saved;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        saved = saveSearch(editor->window()) && saved;
        editor->ignoreChanges();
        app.OpenTag();
    }
    editor->EditBonusEffectModifier();
    saved = save(editor->effectModifiers()->window(), "effect-modifiers.png") && saved;
    editor->effectModifiers()->Cancel();
    editor->window()->findChild<QAction*>(QStringLiteral("actionShowDifferences"))->trigger();
    saved = save(editor->differencesWindow(), "archive-differences.png") && saved;
    editor->differencesWindow()->hide();

    // The bytes view beside the editor after an edit, which marks the bytes that it changed; the focused
    // check box's byte is selected.
    QWidget* window = editor->window();
    auto* holster = window->findChild<QCheckBox*>(QStringLiteral("cannotBeHolstered"));
    holster->click();
    window->findChild<QAction*>(QStringLiteral("actionShowBytesView"))->trigger();
    ae::ScreenFit::resizeWithinScreen(*window, window->sizeHint());
    window->activateWindow();
    holster->setFocus();
    saved = save(window, "bytes-view.png") && saved;

    // A new artifact made from the first, shown in the list as added.
    editor->ignoreChanges();
    table->selectRow(0);
    app.window()->findChild<QAction*>(QStringLiteral("actionDuplicateArtifact"))->trigger();
    editor->ignoreChanges();
    app.window()->activateWindow();
    saved = savedDialog && save(app.window(), "new-artifact-list.png") && saved;
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
