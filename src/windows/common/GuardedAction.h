#pragma once

#include "windows/common/UserPrompts.h"

#include <QString>
#include <QWidget>

#include <exception>
#include <new>

namespace ae {

// Runs a window action so that a failed allocation, or any other exception thrown inside it, ends as an
// error dialog that leaves the window and its edits as they were. Qt cannot carry an exception through its
// event loop, so every action that a control or a timer starts is run through this.
template <class Action>
void runGuarded(QWidget* parent, const UserPrompts& prompts, const QString& doing, Action&& action) {
    QString why;
    try {
        action();
        return;
    } catch (const std::bad_alloc&) {
        why = QStringLiteral("There was not enough memory.");
    } catch (const std::exception& error) {
        why = QString::fromUtf8(error.what());
    }
    prompts.tell(
        parent != nullptr && parent->isVisible() ? parent : nullptr,
        {QMessageBox::Critical, QStringLiteral("Something Went Wrong"),
         QStringLiteral("Could not %1. Nothing was written, and your changes are still in the window.")
             .arg(doing),
         why});
}

} // namespace ae
