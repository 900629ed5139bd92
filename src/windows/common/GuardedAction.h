#pragma once

#include "windows/common/UserPrompts.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <exception>
#include <new>

namespace ae {

// The texts of a failed action, for the translators under one context.
struct GuardedActionText {
    Q_DECLARE_TR_FUNCTIONS(GuardedActionText)
};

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
        why = GuardedActionText::tr("There was not enough memory.");
    } catch (const std::exception& error) {
        why = QString::fromUtf8(error.what());
    }
    prompts.tell(
        parent != nullptr && parent->isVisible() ? parent : nullptr,
        {QMessageBox::Critical, GuardedActionText::tr("Something Went Wrong"),
         //: %1 is what the action was doing, as "reload the artifact".
         GuardedActionText::tr("Could not %1. Nothing was written, and your changes are still in the window.")
             .arg(doing),
         why});
}

} // namespace ae
