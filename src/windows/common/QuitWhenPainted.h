#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace ae {

// Ends the program once a watched window has been painted for the first time: how the start-up benchmark
// times a program from its start to its window on the screen.
class QuitWhenPainted : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace ae
