#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace ae {

// A question that the user answers with one of its buttons.
struct Question {
    QString title;
    QString text;
    QString details; // the smaller text under `text`; may be empty
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Buttons that say what they do in words of their own ("Apply My Changes" on the Apply button).
    std::vector<std::pair<QMessageBox::StandardButton, QString>> buttonTexts = {};
};

// Something the user is told and acknowledges: a failed save, an artifact that cannot be opened.
struct Notice {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title;
    QString text;
    QString details;
};

// How the windows ask and tell the user. The program uses modal message boxes; tests put in functions that
// answer at once and record what was said, since they cannot run a modal loop.
struct UserPrompts {
    std::function<QMessageBox::StandardButton(QWidget* parent, const Question& question)> ask;
    std::function<void(QWidget* parent, const Notice& notice)> tell;

    static UserPrompts messageBoxes();
};

// A message of the core (paths and reasons, UTF-8 where the file system's names are) as window text.
QString messageText(const std::string& message);

} // namespace ae
