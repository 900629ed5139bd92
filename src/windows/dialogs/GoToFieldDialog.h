#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <vector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace ae {

// Goes to a control of a window by its label, for the controls that no mnemonic reaches in one step: the user
// types any part of a label, a list suggests the labels that hold it, and OK gives the focus to the one
// control that the text names (a label in any case, else the one label that holds the text). What the text
// names, or why it names none, shows under it as it is typed.
class GoToFieldDialog : public QDialog {
    Q_OBJECT

public:
    struct Target {
        QString label; // as the window shows it, without its mnemonic
        QPointer<QWidget> control;
    };

    GoToFieldDialog(std::vector<Target> targets, QWidget* parent);

    // The control that the typed text names; none while it names no single one.
    QWidget* chosen() const;

    QLineEdit* labelField() const { return label_; }
    // What the text names, or why it names none.
    QString status() const;

private:
    void textChanged();
    // The targets whose labels the text names.
    std::vector<const Target*> named() const;

    std::vector<Target> targets_;
    QLineEdit* label_;
    QLabel* status_;
    QDialogButtonBox* buttons_;
};

} // namespace ae
