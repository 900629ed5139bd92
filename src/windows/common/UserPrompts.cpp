/*
 * Supplies the prompts as modal dialogs and turns texts of the core into window text. messageBoxes
 * fills each function of UserPrompts with a lambda that builds its dialog on the stack, runs it
 * and returns when the user has closed it, so no dialog outlives its call. The core's bytes reach
 * a QString through messageText; errorText goes through translatedMessage, which calls itself for
 * arguments that have a template of their own.
 */
#include "windows/common/UserPrompts.h"

#include "codec/Text.h"
#include "windows/common/ScreenFit.h"
#include "windows/dialogs/NewArtifactDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

namespace ae {

namespace {

// What the icon of a message box says, for a screen reader: Qt shows it as a picture without a name.
QString iconName(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return QCoreApplication::translate("UserPrompts", "Information");
    case QMessageBox::Warning:
        return QCoreApplication::translate("UserPrompts", "Warning");
    case QMessageBox::Critical:
        return QCoreApplication::translate("UserPrompts", "Error");
    case QMessageBox::Question:
        return QCoreApplication::translate("UserPrompts", "Question");
    default:
        return {};
    }
}

// A message box as every prompt shows one: its icon named, and whole on the screen.
void setUpBox(QMessageBox& box) {
    ScreenFit::fitEachShowing(box);
    // Qt keeps the icon in a label of its own, found here as the one that has a pixmap. The icon
    // must be set before this runs, as both callers do through the box's constructor.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            label->setAccessibleName(iconName(box.icon()));
        }
    }
}

} // namespace

UserPrompts UserPrompts::messageBoxes() {
    UserPrompts prompts;
    prompts.ask = [](QWidget* parent, const Question& question) {
        QMessageBox box(QMessageBox::Question, question.title, question.text, question.buttons, parent);
        setUpBox(box);
        box.setInformativeText(question.details);
        box.setDefaultButton(question.defaultButton);
        for (const auto& [button, text] : question.buttonTexts) {
            // button() gives null for a button that the question does not show, so a text for such
            // a button is passed over.
            if (QAbstractButton* shown = box.button(button)) {
                shown->setText(text);
            }
        }
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    prompts.tell = [](QWidget* parent, const Notice& notice) {
        QMessageBox box(notice.icon, notice.title, notice.text, QMessageBox::Ok, parent);
        setUpBox(box);
        box.setInformativeText(notice.details);
        box.exec();
    };
    prompts.askNewArtifact = [](QWidget* parent, const Tags& catalogue,
                                const QString& sourceName) -> std::optional<NewArtifactNames> {
        NewArtifactDialog dialog(catalogue, sourceName, parent);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.names();
    };
    prompts.askQueryName = [](QWidget* parent, const QString& query) -> std::optional<QString> {
        QInputDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("saveQuery"));
        dialog.setWindowTitle(QCoreApplication::translate("UserPrompts", "Save Current Query"));
        dialog.setLabelText(
            QCoreApplication::translate("UserPrompts", "A name for the query %1:").arg(query));
        ScreenFit::fitEachShowing(dialog);
        // A name of spaces only counts as a cancel; "  my query " comes back as "my query".
        if (dialog.exec() != QDialog::Accepted || dialog.textValue().trimmed().isEmpty()) {
            return std::nullopt;
        }
        return dialog.textValue().trimmed();
    };
    return prompts;
}

QString messageText(const std::string& message) {
    return QString::fromStdString(utf8WithReplacement(message));
}

QString translatedMessage(const char* context, const TextTemplate& textTemplate, const std::string& filled) {
    if (textTemplate.text == nullptr) {
        return messageText(filled);
    }
    const char* ownContext = textTemplate.context != nullptr ? textTemplate.context : context;
    // Each "%N" of the translated template in one pass, so that an argument that holds a "%1" stays as it is.
    const QString translated = QCoreApplication::translate(ownContext, textTemplate.text);
    const std::vector<TemplateArgument>& arguments = textTemplate.arguments;
    QString text;
    for (qsizetype at = 0; at < translated.size(); ++at) {
        // Position in `arguments` named by the digit after this character: "%1" gives 0, while
        // "%0" gives -1 and a non-digit -2, which the test below turns down. One digit is read, so
        // "%12" is the first argument followed by a "2".
        const qsizetype argument = at + 1 < translated.size() ? translated[at + 1].digitValue() - 1 : -1;
        // A placeholder without an argument is not replaced: with two arguments, "%3" stays in the
        // text as written.
        if (translated[at] == u'%' && argument >= 0 && argument < std::ssize(arguments)) {
            const TemplateArgument& shown = arguments[static_cast<std::size_t>(argument)];
            // A nested template without a context inherits this one, which is why ownContext and
            // not `context` is handed down.
            text += shown.nested() != nullptr
                        ? translatedMessage(ownContext, *shown.nested(), shown.english())
                        : messageText(shown.english());
            // Together with the loop's own step this passes both the "%" and its digit.
            ++at;
        } else {
            text += translated[at];
        }
    }
    return text;
}

QString errorText(const Error& error) {
    return translatedMessage("ae::Error", error.textTemplate, error.message);
}

} // namespace ae
