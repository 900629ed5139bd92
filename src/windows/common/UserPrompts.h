#pragma once

#include "codec/Result.h"
#include "codec/Translatable.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace ae {

class Tags;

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

// The name and the TagId that the user gave a new artifact, in ISO 8859-1; no TagId when one is to be chosen.
struct NewArtifactNames {
    std::string name;
    std::optional<std::string> tagId;
};

// How the windows ask and tell the user. The program uses modal message boxes; tests put in functions that
// answer at once and record what was said, since they cannot run a modal loop.
struct UserPrompts {
    std::function<QMessageBox::StandardButton(QWidget* parent, const Question& question)> ask;
    std::function<void(QWidget* parent, const Notice& notice)> tell;
    // The name and the TagId of a new artifact made from the one named `sourceName`, checked against
    // `catalogue`; none when the user cancels.
    std::function<std::optional<NewArtifactNames>(QWidget* parent, const Tags& catalogue,
                                                  const QString& sourceName)>
        askNewArtifact;
    // A name for the list's query `query` (View > Saved Queries > Save Current Query...); none when the user
    // cancels.
    std::function<std::optional<QString>(QWidget* parent, const QString& query)> askQueryName;

    static UserPrompts messageBoxes();
};

// A message of the core (paths and reasons, UTF-8 where the file system's names are) as window text.
QString messageText(const std::string& message);

// A text of the core in the user's language: `filled` is its English, and `textTemplate` what it was filled
// from, translated under `context`, its arguments as messageText shows them. `filled` as it is, without a
// template. An argument with a template of its own is translated so in turn, under its own context if it
// names one.
QString translatedMessage(const char* context, const TextTemplate& textTemplate, const std::string& filled);

// An Error of the core in the user's language, inner errors included: what a window shows of a save, a load
// or a revert that failed. The system's own words, paths and numbers stay as they are; an Error without a
// template is its English. The log keeps the English `message`.
QString errorText(const Error& error);

} // namespace ae
