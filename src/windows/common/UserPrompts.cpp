#include "windows/common/UserPrompts.h"

#include "codec/Text.h"
#include "windows/dialogs/NewArtifactDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace ae {

UserPrompts UserPrompts::messageBoxes() {
    UserPrompts prompts;
    prompts.ask = [](QWidget* parent, const Question& question) {
        QMessageBox box(QMessageBox::Question, question.title, question.text, question.buttons, parent);
        box.setInformativeText(question.details);
        box.setDefaultButton(question.defaultButton);
        for (const auto& [button, text] : question.buttonTexts) {
            if (QAbstractButton* shown = box.button(button)) {
                shown->setText(text);
            }
        }
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    prompts.tell = [](QWidget* parent, const Notice& notice) {
        QMessageBox box(notice.icon, notice.title, notice.text, QMessageBox::Ok, parent);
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
        bool ok = false;
        const QString name = QInputDialog::getText(
            parent, QCoreApplication::translate("UserPrompts", "Save Current Query"),
            QCoreApplication::translate("UserPrompts", "A name for the query %1:").arg(query),
            QLineEdit::Normal, QString(), &ok);
        if (!ok || name.trimmed().isEmpty()) {
            return std::nullopt;
        }
        return name.trimmed();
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
        const qsizetype argument = at + 1 < translated.size() ? translated[at + 1].digitValue() - 1 : -1;
        if (translated[at] == u'%' && argument >= 0 && argument < std::ssize(arguments)) {
            const TemplateArgument& shown = arguments[static_cast<std::size_t>(argument)];
            text += shown.nested() != nullptr
                        ? translatedMessage(ownContext, *shown.nested(), shown.english())
                        : messageText(shown.english());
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
