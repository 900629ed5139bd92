// screenshot_tour FOLDER [--dark] [--dialogs] [--suffix TEXT] [--only NAME,...]: opens the list window, an
// artifact in the editor, the marks of values that Save would refuse, the effect modifiers panel, the
// differences from the archive copy and the bytes view on a fresh demo install, then makes a new artifact
// from one and shows the list with the columns of a query's fields, and saves a PNG picture of each window in
// FOLDER, as a new user meets them: no settings of earlier runs (the user's folders are a temporary folder of
// the tour's own), every window at the size that the editor gives it on the screen. --dark shows them in a
// dark palette, --suffix adds TEXT to each picture's name ("-dark": "bytes-view-dark.png") and --only saves
// only the pictures named (without ".png"). scripts/screenshots runs it under a virtual X server for the
// README's pictures, also at a scale of 2, on a screen of 800x600 and in German. The windows speak the
// language of the system's locale, as the editor's do.
//
// --dialogs takes, in place of those, the pictures of the windows and dialogs that the README does not show,
// for looking at them in each language, scale and palette: the tags window with a tag's users, View > Saved
// Queries with its name dialog, and the questions Unsaved Changes, Revert to Archive Copy, Install Busy and
// Changed on Disk, Install Problems and Restore Unsaved Edits, on a demo install with two problems.
//
// --install DIR takes only the list window and its first artifact in the editor, on the install DIR (one of
// 100,000 artifacts, say), which it only reads.

#include "artifact/InstallLock.h"
#include "cli/ArtifactTool.h"
#include "demo/DemoInstall.h"
#include "demo/DemoNames.h"
#include "session/NotificationCenter.h"
#include "support/Palettes.h"
#include "support/PrivateUserFolders.h"
#include "windows/common/ScreenFit.h"
#include "windows/common/Translations.h"
#include "windows/dialogs/InstallProblemsDialog.h"
#include "windows/dialogs/NewArtifactDialog.h"
#include "windows/list/AppController.h"
#include "windows/recovery/RestoreEditsDialog.h"
#include "windows/recovery/UnsavedEditsRecovery.h"
#include "windows/tags/TagsWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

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

// Pictures the first modal dialog that `open` shows, once it has painted, then answers it with `answer`
// (by default it is closed, which a question takes as Cancel). The dialog runs its own modal loop, so it is
// looked for while that loop runs.
bool saveModal(
    const char* name, const std::function<void()>& open,
    const std::function<void(QWidget*)>& answer = [](QWidget* dialog) { dialog->close(); }) {
    bool seen = false;
    bool saved = false;
    QTimer look;
    look.setInterval(50);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || seen) {
            return;
        }
        seen = true;
        look.stop();
        saved = save(dialog, name);
        answer(dialog);
    });
    look.start();
    open();
    if (!seen) {
        std::fprintf(stderr, "screenshot_tour: no dialog showed for %s\n", name);
    }
    return seen && saved;
}

// The install of the dialogs' tour: the demo with two problems, an archive TagId that two artifacts have
// and an artifact whose projectile is not in the catalogue.
ae::Status makeTroubledInstall(const std::string& root) {
    ae::demo::InstallModel model = ae::demo::demoModel();
    model.tags(ae::TagKind::Arti)[9].id = ae::demo::demoTagId(ae::TagKind::Arti, 8);
    ae::demo::ArtifactValues values;
    values.projectile = ae::TagId::fromText("gone");
    model.tags(ae::TagKind::Arti)[2].data = ae::demo::artifactDefinition(values);
    return ae::demo::writeInstall(model, root);
}

// As another program changes an artifact: the tool sets one of its fields.
bool toolSets(const std::string& root, const std::string& artifact, const std::string& edit) {
    const char* const argv[] = {"artifact-tool", "--root",         root.c_str(),
                                "set",           artifact.c_str(), edit.c_str()};
    std::ostringstream out;
    std::ostringstream err;
    if (ae::runArtifactTool(6, argv, out, err) != 0) {
        std::fprintf(stderr, "screenshot_tour: the tool did not set %s: %s\n", edit.c_str(),
                     err.str().c_str());
        return false;
    }
    return true;
}

// The screen around `window` and the menus shown over it, down to the lowest menu's bottom.
bool grabWithMenus(QWidget* window, const char* name, const QList<const QWidget*>& shownMenus) {
    QTest::qWait(200);
    QRect shown = window->frameGeometry();
    int bottom = window->frameGeometry().top();
    for (const QWidget* shownMenu : shownMenus) {
        shown = shown.united(shownMenu->geometry());
        bottom = std::max(bottom, shownMenu->geometry().bottom());
    }
    const QRect shot(shown.left(), shown.top(), shown.width(), bottom - shown.top() + 12);
    const QPixmap screen = window->screen()->grabWindow(0, shot.x(), shot.y(), shot.width(), shot.height());
    const QString path = pictures.path(name);
    if (screen.isNull() || !screen.save(path)) {
        std::fprintf(stderr, "screenshot_tour: cannot take or write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The list filtered by a query, with the columns of the fields that it names, and View > Columns open on
// the effect modifiers, the query's fields first.
bool saveFieldColumns(ae::AppController& app) {
    if (!pictures.wants("field-columns.png")) {
        return true;
    }
    QMainWindow* list = app.window();
    if (!QTest::qWaitFor([&] { return app.artifactTables().tables() != nullptr; }, 20000)) {
        std::fprintf(stderr, "screenshot_tour: the definitions were not read\n");
        return false;
    }
    auto* filter = list->findChild<QLineEdit*>(QStringLiteral("filterField"));
    filter->setText(QStringLiteral("stone>1 and cannotBeHolstered"));
    app.showFieldColumn(ae::FieldId::stone, true);
    app.showFieldColumn(ae::FieldId::cannotBeHolstered, true);
    auto* view = list->findChild<QMenu*>(QStringLiteral("viewMenu"));
    auto* columns = list->findChild<QMenu*>(QStringLiteral("menuColumns"));
    const QRect title = list->menuBar()->actionGeometry(view->menuAction());
    view->popup(list->menuBar()->mapToGlobal(title.bottomLeft()));
    if (!QTest::qWaitForWindowExposed(view)) {
        std::fprintf(stderr, "screenshot_tour: the View menu did not show\n");
        return false;
    }
    view->setActiveAction(columns->menuAction());
    QTest::keyClick(view, Qt::Key_Right);
    if (!QTest::qWaitForWindowExposed(columns)) {
        std::fprintf(stderr, "screenshot_tour: View > Columns did not show\n");
        return false;
    }
    const bool saved = grabWithMenus(list, "field-columns.png", {view, columns});
    columns->hide();
    view->hide();
    app.showFieldColumn(ae::FieldId::stone, false);
    app.showFieldColumn(ae::FieldId::cannotBeHolstered, false);
    filter->clear();
    return saved;
}

// The editor with the marks that leaving a field sets: a reference text that fits several monsters, and a
// first charge above the last.
bool saveFieldMarks(QWidget* editor) {
    if (!pictures.wants("field-marks.png")) {
        return true;
    }
    auto* monster = editor->findChild<QComboBox*>(QStringLiteral("monsterOverrideTag"));
    auto* first = editor->findChild<QLineEdit*>(QStringLiteral("initialCharges"));
    auto* last = editor->findChild<QLineEdit*>(QStringLiteral("initialCharges_To"));
    editor->activateWindow();
    if (!QTest::qWaitForWindowActive(editor)) {
        std::fprintf(stderr, "screenshot_tour: the editor window did not become active\n");
        return false;
    }
    // Typed as a user types, and left by the keyboard, so that each field is left as a user leaves it.
    const auto typeAndLeave = [](QLineEdit* line, const QString& text) {
        line->setFocus(Qt::TabFocusReason);
        line->selectAll();
        QTest::keyClicks(line, text);
        if (QCompleter* completer = line->completer();
            completer != nullptr && completer->popup()->isVisible()) {
            QTest::keyClick(completer->popup(), Qt::Key_Escape);
        }
        QTest::keyClick(line, Qt::Key_Tab);
    };
    typeAndLeave(monster->lineEdit(), QStringLiteral("pallid w"));
    typeAndLeave(last, QStringLiteral("15"));
    typeAndLeave(first, QStringLiteral("20"));
    monster->lineEdit()->setFocus(Qt::TabFocusReason);
    return save(editor, "field-marks.png");
}

// View > Saved Queries open over the list window, pictured from the screen with the window's top.
bool saveSavedQueriesMenu(QMainWindow* list, QMenu* menu) {
    if (!pictures.wants("saved-queries-menu.png") && !pictures.wants("saved-queries-remove.png")) {
        return true;
    }
    auto* view = list->findChild<QMenu*>(QStringLiteral("viewMenu"));
    const QRect title = list->menuBar()->actionGeometry(view->menuAction());
    view->popup(list->menuBar()->mapToGlobal(title.bottomLeft()));
    if (!QTest::qWaitForWindowExposed(view)) {
        std::fprintf(stderr, "screenshot_tour: the View menu did not show\n");
        return false;
    }
    view->setActiveAction(menu->menuAction());
    QTest::keyClick(view, Qt::Key_Right);
    if (!QTest::qWaitForWindowExposed(menu)) {
        std::fprintf(stderr, "screenshot_tour: the saved queries did not show\n");
        return false;
    }
    const auto grab = [&](const char* name, const QList<const QWidget*>& shownMenus) {
        QTest::qWait(200);
        QRect shown = list->frameGeometry().united(view->geometry());
        int bottom = view->geometry().bottom();
        for (const QWidget* shownMenu : shownMenus) {
            shown = shown.united(shownMenu->geometry());
            bottom = std::max(bottom, shownMenu->geometry().bottom());
        }
        const QRect shot(shown.left(), shown.top(), shown.width(), bottom - shown.top() + 12);
        const QPixmap screen = list->screen()->grabWindow(0, shot.x(), shot.y(), shot.width(), shot.height());
        const QString path = pictures.path(name);
        std::printf("%s\n", qPrintable(path));
        return !screen.isNull() && screen.save(path);
    };
    bool saved = grab("saved-queries-menu.png", {menu});
    // Its Remove submenu, which names each saved query.
    auto* remove = menu->findChild<QMenu*>(QStringLiteral("menuRemoveQuery"));
    menu->setActiveAction(remove->menuAction());
    QTest::keyClick(menu, Qt::Key_Right);
    if (!QTest::qWaitForWindowExposed(remove)) {
        std::fprintf(stderr, "screenshot_tour: the Remove submenu did not show\n");
        saved = false;
    } else {
        saved = grab("saved-queries-remove.png", {menu, remove}) && saved;
    }
    view->hide();
    return saved;
}

// The windows and dialogs that the README does not show; see the top of this file.
bool tourDialogs(ae::AppController& app, const std::string& root) {
    QMainWindow* list = app.window();
    auto* table = list->findChild<QTableView*>(QStringLiteral("tableView"));
    if (!QTest::qWaitFor([&] { return app.artifactTables().tables() != nullptr; }, 20000)) {
        std::fprintf(stderr, "screenshot_tour: the definitions were not read\n");
        return false;
    }

    // The tags window on the projectiles, with the one that the most artifacts use selected.
    app.showTags();
    ae::TagsWindow* tags = app.tagsWindow();
    tags->showKind(ae::TagKind::Proj);
    int mostUsed = 0;
    int users = -1;
    for (int row = 0; row < tags->tagTable()->model()->rowCount(); ++row) {
        tags->tagTable()->selectRow(row);
        if (tags->usersTable()->rowCount() > users) {
            mostUsed = row;
            users = tags->usersTable()->rowCount();
        }
    }
    tags->tagTable()->selectRow(mostUsed);
    tags->usersTable()->selectRow(0);
    bool saved = save(tags, "tags.png");
    tags->close();

    // A query saved under a name through its dialog, then the menu that lists it.
    list->activateWindow();
    auto* filter = list->findChild<QLineEdit*>(QStringLiteral("filterField"));
    filter->setText(QStringLiteral("initialCharges>3"));
    saved = saveModal(
                "save-query.png", [&] { app.saveCurrentQuery(); },
                [](QWidget* dialog) {
                    dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Charged artifacts"));
                    static_cast<QDialog*>(dialog)->accept();
                }) &&
            saved;
    filter->clear();
    saved = saveSavedQueriesMenu(list, list->findChild<QMenu*>(QStringLiteral("menuSavedQueries"))) && saved;

    // The revised artifact, an override, edited and left for another.
    table->selectRow(kRevisedArtifactRow);
    app.OpenTag();
    ae::ArtiController* editor = app.editor();
    QWidget* window = editor->window();
    auto* holster = window->findChild<QCheckBox*>(QStringLiteral("cannotBeHolstered"));
    holster->click();
    saved = saveModal("unsaved-changes.png",
                      [&] {
                          table->selectRow(0);
                          app.OpenTag();
                      }) &&
            saved;
    editor->ignoreChanges();
    table->selectRow(kRevisedArtifactRow);
    app.OpenTag();
    saved =
        saveModal("revert.png",
                  [&] { window->findChild<QAction*>(QStringLiteral("actionRevertToArchive"))->trigger(); }) &&
        saved;

    // A save while another program holds the install, then one after another program changed the file.
    holster->click();
    {
        ae::Result<ae::InstallLock> held =
            ae::InstallLock::acquire(ae::Globals::fromInstallRoot(root), std::chrono::milliseconds(0));
        if (!held) {
            std::fprintf(stderr, "screenshot_tour: cannot lock the install\n");
            return false;
        }
        saved = saveModal(
                    "install-busy.png",
                    [&] { window->findChild<QPushButton*>(QStringLiteral("saveChangesButton"))->click(); }) &&
                saved;
    }
    if (!toolSets(root, "#" + std::to_string(kRevisedArtifactRow), "vanishesAfterTimePeriod_Seconds=99")) {
        return false;
    }
    auto* bar = window->findChild<QWidget*>(QStringLiteral("diskChangeBar"));
    if (!QTest::qWaitFor([&] { return bar->isVisible(); }, 10000)) {
        std::fprintf(stderr, "screenshot_tour: the editor did not see the change on disk\n");
        return false;
    }
    saved = save(window, "changed-on-disk-bar.png") && saved;
    saved =
        saveModal("changed-on-disk.png",
                  [&] { window->findChild<QPushButton*>(QStringLiteral("saveChangesButton"))->click(); }) &&
        saved;
    editor->ignoreChanges();

    // The install's problems, once the definitions are read: both are listed.
    list->findChild<QAction*>(QStringLiteral("actionShowProblems"))->trigger();
    ae::InstallProblemsDialog* problems = app.problemsWindow();
    if (!QTest::qWaitFor([&] { return problems->problemTable()->rowCount() == 2; }, 10000)) {
        std::fprintf(stderr, "screenshot_tour: the problems were not listed\n");
        return false;
    }
    saved = save(problems, "install-problems.png") && saved;
    problems->close();

    // The unsaved edits that an earlier run kept, offered at the start.
    holster->click();
    const ae::ArtifactDocument& document = *editor->document();
    const ae::RecoveryCopy copy =
        ae::RecoveryCopy::of(root, document.loaded(), document.edited(), {{ae::FieldId::stone, "9.5"}},
                             QDateTime::currentSecsSinceEpoch());
    editor->ignoreChanges();
    const QTemporaryDir copies;
    if (!ae::RecoveryFolder(copies.path().toStdString()).write(copy.fileName("earlier"), copy)) {
        std::fprintf(stderr, "screenshot_tour: cannot write a copy of unsaved edits\n");
        return false;
    }
    ae::UnsavedEditsRecovery recovery(app, copies.path().toStdString(), [] {});
    recovery.offerCopies();
    saved = save(recovery.dialog(), "restore-unsaved-edits.png") && saved;
    recovery.dialog()->close();
    return saved;
}

// The list window and its first artifact in the editor on an install of the caller's, which the tour only
// reads: nothing is saved there.
bool tourExistingInstall(const std::string& root) {
    ae::NotificationCenter center;
    ae::AppController app(ae::Globals::fromInstallRoot(root), center);
    app.showWindow();
    auto* table = app.window()->findChild<QTableView*>(QStringLiteral("tableView"));
    table->selectRow(0);
    app.OpenTag();
    bool saved = save(app.window(), "artifact-list.png");
    saved = save(app.editor()->window(), "artifact-editor.png") && saved;
    app.editor()->ignoreChanges();
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    // Made before the tour's user folders: a relative FOLDER is the caller's.
    const QString folder = argc >= 2 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() : QString();
    const ae::test::PrivateUserFolders userFolders; // no settings of the user's, and none left behind
    QApplication application(argc, argv);
    const ae::Translations translations(QLocale::system()); // as the editor's start does: LANG=de_DE.UTF-8
    bool dark = false;
    bool dialogs = false;
    bool usage = false;
    std::string existingInstall;
    pictures.folder = folder;
    for (int i = 2; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == QLatin1String("--dark")) {
            dark = true;
        } else if (option == QLatin1String("--dialogs")) {
            dialogs = true;
        } else if (option == QLatin1String("--suffix") && i + 1 < argc) {
            pictures.suffix = QString::fromLocal8Bit(argv[++i]);
        } else if (option == QLatin1String("--install") && i + 1 < argc) {
            existingInstall = QFile::encodeName(QString::fromLocal8Bit(argv[++i])).toStdString();
        } else if (option == QLatin1String("--only") && i + 1 < argc) {
            pictures.only = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','));
        } else {
            usage = true;
        }
    }
    if (usage || folder.isEmpty()) {
        std::fprintf(stderr, "usage: screenshot_tour FOLDER [--dark] [--dialogs] [--install DIR] [--suffix "
                             "TEXT] [--only NAME,...]\n");
        return EXIT_FAILURE;
    }
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(ae::test::darkPalette());
    }
    QDir().mkpath(folder);
    if (!existingInstall.empty()) {
        return tourExistingInstall(existingInstall) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const QTemporaryDir install;
    const std::string root = QFile::encodeName(install.path() + QStringLiteral("/demo")).toStdString();
    if (const ae::Status made = dialogs ? makeTroubledInstall(root) : ae::demo::makeDemoInstall(root);
        !made) {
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
    if (dialogs) {
        return tourDialogs(app, root) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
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
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        saved = saveFieldMarks(editor->window()) && saved;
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
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        saved = saveFieldColumns(app) && saved;
    }
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
