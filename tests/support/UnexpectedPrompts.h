#pragma once

#include "windows/common/UserPrompts.h"

#include <gtest/gtest.h>

#include <optional>

namespace ae::test {

// Prompts for a test that expects none: each question, notice or request fails the test with what it said
// and is answered at once (Cancel, none), so that a window that fails to build, say, ends the test instead of
// waiting in a modal loop for a click that never comes.
inline UserPrompts unexpectedPrompts() {
    UserPrompts prompts;
    prompts.ask = [](QWidget*, const Question& question) {
        ADD_FAILURE() << "unexpected question: " << question.text.toStdString() << " "
                      << question.details.toStdString();
        return QMessageBox::Cancel;
    };
    prompts.tell = [](QWidget*, const Notice& notice) {
        ADD_FAILURE() << "unexpected notice: " << notice.text.toStdString() << " "
                      << notice.details.toStdString();
    };
    prompts.askNewArtifact = [](QWidget*, const Tags&, const QString&) -> std::optional<NewArtifactNames> {
        ADD_FAILURE() << "unexpected request for a new artifact's name";
        return std::nullopt;
    };
    prompts.askQueryName = [](QWidget*, const QString&) -> std::optional<QString> {
        ADD_FAILURE() << "unexpected request for a query's name";
        return std::nullopt;
    };
    return prompts;
}

} // namespace ae::test
