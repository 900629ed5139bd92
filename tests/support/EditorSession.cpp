/*
 * Runs the application on a temporary demo install, with queued answers in place of its dialogs.
 * Tests queue answers before they act; the prompt callbacks take them from the front and log what
 * was asked or told, while observers log the notifications. A restart keeps the install, the
 * queues and the logs.
 */
#include "EditorSession.h"

#include "session/WindowNotifications.h"

#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace ae::test {

// Prompts and observers are set up before start(), so they already cover whatever happens while
// the application comes up.
EditorSession::EditorSession(const demo::InstallModel& model) : fixture_(model) {
    UserPrompts& prompts = prompts_;
    prompts.ask = [this](QWidget*, const Question& question) {
        questions.push_back(question);
        // Runs before the answer is taken, so the hook can look at the state behind an open
        // question or still queue its answer.
        if (whileAsked) {
            whileAsked(question);
        }
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << question.text.toStdString();
            return QMessageBox::Cancel;
        }
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    };
    prompts.tell = [this](QWidget*, const Notice& notice) {
        notices.push_back(notice);
    };
    prompts.askNewArtifact = [this](QWidget*, const Tags&,
                                    const QString& sourceName) -> std::optional<NewArtifactNames> {
        newArtifactSources.push_back(sourceName);
        if (newArtifactAnswers.empty()) {
            ADD_FAILURE() << "unexpected request for a new artifact's name";
            return std::nullopt;
        }
        std::optional<NewArtifactNames> answer = newArtifactAnswers.front();
        newArtifactAnswers.pop_front();
        return answer;
    };
    center_.addObserver(
        this, [this](const Notification&) { ++windowClosedPosts; }, "KAVWindowClosed");
    center_.addObserver(
        this,
        [this](const Notification& notification) {
            modifierPosts.push_back(notification.objectForKey<Bytes>("modifierData"));
        },
        "KAVCloseEffectModifiers");
    center_.addObserver(
        this,
        [this](const Notification& notification) {
            opened.push_back(notification.objectForKey<HeaderArray>("headerArray"));
        },
        "KAVWindowOpened");
    start();
}

void EditorSession::start() {
    app_ = std::make_unique<AppController>(fixture_.globals(), center_, prompts_);
    app_->showWindow();
    if (!QTest::qWaitForWindowExposed(app_->window())) {
        ADD_FAILURE() << "the list window did not show";
    }
}

void EditorSession::restart() {
    // The old controller must go first: assigning in start() alone would construct the new one
    // while the old one still lived.
    app_.reset();
    start();
}

// The application goes before the observers, so notifications posted during its teardown still
// reach live members. The observers capture this and must not outlive the session.
EditorSession::~EditorSession() {
    app_.reset();
    center_.removeObserver(this);
}

QTableView& EditorSession::table() {
    return *app_->window()->findChild<QTableView*>(QStringLiteral("tableView"));
}

void EditorSession::open(int row) {
    doubleClickRow(table(), row);
}

ArtiController& EditorSession::editor() {
    if (app_->editor() == nullptr) {
        throw std::logic_error("no editor has been opened");
    }
    return *app_->editor();
}

// Null when the editor has no panel, but throws through editor() when no editor is open.
QWidget* EditorSession::panelWindow() {
    EffectModifiers* panel = editor().effectModifiers();
    return panel == nullptr ? nullptr : panel->window();
}

// Sends key events because QLineEdit::setText would not emit textEdited. Backspace deletes the
// selection, so an empty text leaves the field empty.
void EditorSession::retype(QWidget* field, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(field);
    if (line == nullptr) {
        throw std::logic_error("not a line edit");
    }
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

} // namespace ae::test
