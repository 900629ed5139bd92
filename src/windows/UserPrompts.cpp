/*
 * Supplies the modal message boxes behind UserPrompts, and turns core messages into window text.
 */
#include "UserPrompts.h"

#include "codec/Text.h"

namespace ae {

UserPrompts UserPrompts::messageBoxes() {
    UserPrompts prompts;
    prompts.ask = [](QWidget* parent, const Question& question) {
        QMessageBox box(QMessageBox::Question, question.title, question.text, question.buttons, parent);
        box.setInformativeText(question.details);
        box.setDefaultButton(question.defaultButton);
        // exec blocks until the user answers, and returns the chosen standard button as an int.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    prompts.tell = [](QWidget* parent, const Notice& notice) {
        QMessageBox box(notice.icon, notice.title, notice.text, QMessageBox::Ok, parent);
        box.setInformativeText(notice.details);
        box.exec();
    };
    return prompts;
}

// Bytes that are not UTF-8 are replaced first, so a badly encoded file name can still be shown.
QString messageText(const std::string& message) {
    return QString::fromStdString(utf8WithReplacement(message));
}

} // namespace ae
