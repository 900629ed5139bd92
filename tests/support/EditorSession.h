#pragma once

#include "session/LiveCatalogue.h"
#include "support/FormFixture.h"
#include "windows/common/UserPrompts.h"
#include "windows/list/AppController.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ae::test {

// Runs the event loop until `condition` holds or `limit` has passed; whether it held. The windows follow the
// disk through a file-system watcher, whose reports arrive through the event loop.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}

// Runs the event loop until the live catalogue has taken in what changed on disk so far: the watcher's
// reports, and the quiet time after them.
inline void waitForTheDisk() {
    QTest::qWait(static_cast<int>(LiveCatalogue::kSettleTime.count()) * 3);
}

// Reads the whole install again, as F5 does, and runs the event loop until the worker's read is in place.
inline bool readInstallAgain(LiveCatalogue& catalogue) {
    catalogue.rereadAll();
    return waitUntil([&] { return !catalogue.reading(); });
}

// Opens another install in the list window, and runs the event loop until its catalogue is read; false when
// the editor stayed open or the read did not end.
inline bool openInstallAndWait(AppController& app, Globals globals) {
    return app.openInstall(std::move(globals)) && waitUntil([&] { return !app.liveCatalogue().reading(); });
}

// A double click on a row of a view, as a mouse makes it: the first press selects the row.
inline void doubleClickRow(QAbstractItemView& view, int row) {
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    const QPoint centre = view.visualRect(index).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
}

// Clicks the OK button of a panel's button box ("buttonBox").
inline void clickOk(QWidget& panel) {
    panel.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// The editor as a user meets it: the list window on an install (shown), with prompts that answer from a
// queue and record what they were asked and told, and records of the notifications posted.
class EditorSession {
public:
    explicit EditorSession(const demo::InstallModel& model = demo::demoModel());
    ~EditorSession();

    // Double-clicks the list's row of catalogue row `row` (the list is not filtered).
    void open(int row);
    // Ends the program as the end of a session does, its windows going without a question, and starts it
    // again on the same install, with the same prompts and records.
    void restart();

    AppController& app() { return *app_; }
    ArtiController& editor();
    QWidget& editorWindow() { return *editor().window(); }
    QWidget* panelWindow();
    template <class Widget>
    Widget* editorControl(const char* name) {
        return editorWindow().findChild<Widget*>(QString::fromLatin1(name));
    }
    template <class Widget>
    Widget* panelControl(const char* name) {
        return panelWindow()->findChild<Widget*>(QString::fromLatin1(name));
    }
    QTableView& table();

    // Replaces a line edit's text as a user types it.
    static void retype(QWidget* field, const QString& text);

    const FormFixture& fixture() const { return fixture_; }
    FormFixture& fixture() { return fixture_; }
    std::filesystem::path operator/(const std::string& relative) const {
        return fixture_.install() / relative;
    }

    // The answers that the next questions get, in order; a question without one fails the test.
    std::deque<QMessageBox::StandardButton> answers;
    // Runs while a question waits for its answer, as another program would act meanwhile.
    std::function<void(const Question&)> whileAsked;
    std::vector<Question> questions;
    std::vector<Notice> notices;
    // The answers that the next requests for a new artifact's name get, in order; none cancels. The source
    // names that they were asked for are recorded.
    std::deque<std::optional<NewArtifactNames>> newArtifactAnswers;
    std::vector<QString> newArtifactSources;
    int windowClosedPosts = 0;
    std::vector<Bytes> modifierPosts; // "KAVCloseEffectModifiers"
    std::vector<HeaderArray> opened;  // "KAVWindowOpened"

private:
    void start();

    FormFixture fixture_;
    NotificationCenter center_;
    UserPrompts prompts_;
    std::unique_ptr<AppController> app_;
};

} // namespace ae::test
