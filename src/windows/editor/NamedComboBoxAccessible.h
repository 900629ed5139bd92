#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace ae {

// What a screen reader is told of a reference box: its own name, as its label reads ("Collection"), its role,
// and as its value the item or text that it shows ("Collection, combo box, Cedar Keep"). Qt's own interface
// of a combo box gives its current text as its name on Linux, where it leaves the label to a relation, and a
// reader that takes the name alone says just "Cedar Keep".
class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* box);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes `box` known to screen readers in this way. Boxes not marked keep Qt's own interface.
    static void nameBox(QComboBox& box);

private:
    QComboBox* box() const;
};

} // namespace ae
