#pragma once

class QLineEdit;

namespace ae {

// Names the clear button of a filter field, which Qt draws as an icon alone, with no text for a screen reader
// to read, and gives it a tooltip. For a field whose clear button is on; the button shows while the field
// holds a text.
void nameClearButton(QLineEdit& filter);

} // namespace ae
