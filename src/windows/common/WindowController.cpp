/*
 * Builds the window on first need and keeps it afterwards, hidden or shown. The controller filters
 * the window's events, so a close by its button or by performClose passes through the same two
 * hooks, windowShouldClose and then windowWillClose.
 */
#include "windows/common/WindowController.h"

#include <QCloseEvent>

namespace ae {

WindowController::WindowController(QString nibName, NotificationCenter& center)
    : nibName_(std::move(nibName)), center_(center) {}

WindowController::~WindowController() = default;

void WindowController::showWindow() {
    loadWindow();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void WindowController::loadWindow() {
    if (window_) {
        return;
    }
    window_ = buildWindow();
    // The program ends when its main window closes, whatever other windows are open.
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    window_->installEventFilter(this);
    awakeFromNib();
}

bool WindowController::performClose() {
    return !window_ || window_->close();
}

void WindowController::discardWindow() {
    window_.reset();
}

bool WindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::Close) {
        if (!windowShouldClose()) {
            // The ignored event makes close(), and so performClose, return false; returning true
            // keeps the event from the window itself.
            event->ignore();
            return true;
        }
        windowWillClose();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ae
