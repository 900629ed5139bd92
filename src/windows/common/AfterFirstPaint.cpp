#include "windows/common/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace ae {

namespace {
constexpr int kLatestMilliseconds = 1000;
}

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> work)
    : QObject(&window), work_(std::move(work)) {
    window.installEventFilter(this);
    QTimer::singleShot(kLatestMilliseconds, this, &AfterFirstPaint::runSoon);
}

void AfterFirstPaint::run(QWidget& window, std::function<void()> work) {
    new AfterFirstPaint(window, std::move(work)); // a child of the window, gone once the work is done
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        runSoon();
    }
    return QObject::eventFilter(watched, event);
}

// Queued: the paint that called goes on to draw the window's widgets and show the picture first.
void AfterFirstPaint::runSoon() {
    if (due_) {
        return;
    }
    due_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            work_();
            deleteLater();
        },
        Qt::QueuedConnection);
}

} // namespace ae
