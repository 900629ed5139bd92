#pragma once

#include "artifact/FieldError.h"

#include <QString>

#include <vector>

class QWidget;

namespace ae {

// The control of `window` that shows the field `field`: controls bear their field's name. None when the
// window has no such control.
QWidget* controlOfField(const QWidget& window, const std::string& field);

// Gives each field's control in `window` its label from the field table, in the user's language: the
// Designer files write a label that is the table's untranslated (notr), as the control's accessible name or
// as a check box's text, so that the label is translated once. A control whose text says more than the
// label (a check box's mnemonic) keeps the text of its Designer file.
void labelFieldControls(QWidget& window);

// What the user calls the control of a field: its accessible name (as its label reads), else a check box's
// text; for a field without a control, its name in words ("specializationRestriction" gives
// "Specialization restriction").
QString controlLabel(const QWidget& window, const std::string& field);

// What is wrong with a refused value, in the user's language.
QString problemText(const FieldError& error);

// The refused values, one a line, each named as the user knows its control.
QString describeFieldErrors(const QWidget& window, const std::vector<FieldError>& errors);

// Gives the first refused value's control the focus, with its text selected, for the user to put right.
void focusFirstError(const QWidget& window, const std::vector<FieldError>& errors);

} // namespace ae
