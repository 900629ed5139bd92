#pragma once

#include "catalogue/Tags.h"
#include "windows/common/UserPrompts.h"

#include <QDialog>
#include <QString>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace ae {

// Asks the name and, if the user wants one of their own, the TagId of a new artifact made from another. What
// is wrong with the typed texts shows under them as they are typed, and OK waits until nothing is. The
// catalogue is the one that the list shows; the TagId is checked again when the file is written.
class NewArtifactDialog : public QDialog {
    Q_OBJECT

public:
    NewArtifactDialog(const Tags& catalogue, const QString& sourceName, QWidget* parent);

    // What keeps OK from taking the texts; none when they can be a new artifact's.
    std::optional<QString> problem() const;
    // The typed texts, when they can be a new artifact's.
    std::optional<NewArtifactNames> names() const;

    QLineEdit* nameField() const { return name_; }
    // What the dialog says of a name that other artifacts have; empty when none has it.
    QString nameWarning() const;
    QLineEdit* tagIdField() const { return tagId_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void textsChanged();
    void showProblemColour();
    // Tall enough for every line of the texts shown now.
    void fitHeight();

    const Tags& catalogue_;
    QLineEdit* name_;
    QLabel* nameWarning_; // another artifact has the name: allowed, but said
    QLineEdit* tagId_;
    QLabel* tagIdHint_;
    QLabel* problem_;
    QDialogButtonBox* buttons_;
};

} // namespace ae
