/*
 * Ties field names to a window's controls through their object names, and turns a list of refused
 * values into text and focus for the user. Labelling, naming and focusing all look the control up
 * in the same way, and a name with no match is passed over or named from the field table or its
 * own words. Nothing is kept between calls.
 */
#include "windows/common/ControlNames.h"

#include "artifact/DefinitionLayout.h"
#include "windows/common/UserPrompts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace ae {

QWidget* controlOfField(const QWidget& window, const std::string& field) {
    return window.findChild<QWidget*>(QString::fromStdString(field));
}

namespace {

// Starts a new word at each capital after the first letter. An underscore is dropped and adds no
// space itself: "max_Damage" gives "Max damage", and "max_damage" gives "Maxdamage".
QString inWords(const std::string& field) {
    QString words;
    for (const char c : field) {
        if (c == '_') {
            continue;
        }
        if (c >= 'A' && c <= 'Z' && !words.isEmpty()) {
            words += QLatin1Char(' ');
            words += QLatin1Char(static_cast<char>(c - 'A' + 'a'));
        } else {
            words += QLatin1Char(c);
        }
    }
    if (!words.isEmpty()) {
        words[0] = words[0].toUpper();
    }
    return words;
}

} // namespace

void labelFieldControls(QWidget& window) {
    for (const Field& named : kFields) {
        QWidget* control = controlOfField(window, std::string(named.name));
        if (control == nullptr) {
            continue;
        }
        const std::string label(named.label);
        const QString english = QString::fromLatin1(label.c_str());
        const QString translated = QCoreApplication::translate("ae::Field", label.c_str());
        // Only a control that still bears the exact English label is changed, so a name or text
        // set otherwise stays.
        if (control->accessibleName() == english) {
            control->setAccessibleName(translated);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control);
                   button != nullptr && button->text() == english) {
            button->setText(translated);
        }
    }
}

QString controlLabel(const QWidget& window, const std::string& field) {
    const QWidget* control = controlOfField(window, field);
    if (control != nullptr && !control->accessibleName().isEmpty()) {
        return control->accessibleName();
    }
    // The cast of a null control gives null, so a missing control falls through to the field
    // table.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control); button != nullptr) {
        return QString(button->text()).remove(QLatin1Char('&'));
    }
    // A field without a control here, as the panel's modifiers are in the editor window: in English the
    // words of its name, which say more than its label does away from its panel ("Slashing damage", not
    // "Slashing"); in a language of its own, its label as translated, for those words have no translation.
    if (const std::optional<FieldId> id = fieldNamed(field)) {
        const std::string label(ae::field(*id).label);
        const QString translated = QCoreApplication::translate("ae::Field", label.c_str());
        // translate() hands back its source text when it finds no translation, so an equal text
        // leads to the words of the name.
        if (translated != QLatin1String(label)) {
            return translated;
        }
    }
    return inWords(field);
}

QString problemText(const FieldError& error) {
    return translatedMessage("ae::FieldError",
                             {error.problemTemplate, {error.arguments.begin(), error.arguments.end()}},
                             error.problem);
}

QString describeFieldErrors(const QWidget& window, const std::vector<FieldError>& errors) {
    QStringList lines;
    for (const FieldError& error : errors) {
        // Both texts go in with one arg() call, so a "%1" or "%2" inside a label is not taken for
        // a place to fill.
        lines << QStringLiteral("%1: %2").arg(controlLabel(window, error.field), problemText(error));
    }
    return lines.join(QLatin1Char('\n'));
}

// Looks at the first error alone: when its field has no control here, the focus stays where it is,
// even if a later one has a control.
void focusFirstError(const QWidget& window, const std::vector<FieldError>& errors) {
    if (errors.empty()) {
        return;
    }
    QWidget* control = controlOfField(window, errors.front().field);
    if (control == nullptr) {
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QComboBox*>(control); box != nullptr && box->lineEdit() != nullptr) {
        // A box that is not editable has no line edit and gets the focus alone.
        box->lineEdit()->selectAll();
    } else if (auto* field = qobject_cast<QLineEdit*>(control); field != nullptr) {
        field->selectAll();
    }
}

} // namespace ae
