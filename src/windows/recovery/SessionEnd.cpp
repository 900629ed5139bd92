/*
 * Turns two sources of a session's end, a readable signal handle and Qt's commit request, into a
 * single emission of ending() that names the cause.
 */
#include "windows/recovery/SessionEnd.h"

#include "platform/TerminationSignals.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace ae {

SessionEnd::SessionEnd(TerminationSignals& caught, QObject* parent) : QObject(parent), signals_(caught) {
    if (signals_.readableHandle() != SystemHandle::kNone) {
        notifier_ = new QSocketNotifier(signals_.readableHandle(), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalArrived);
    }
#if QT_CONFIG(sessionmanager)
    if (qGuiApp != nullptr) {
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { commitDataRequested(); });
    }
#endif
}

void SessionEnd::commitDataRequested() {
    end(QStringLiteral("the session manager"));
}

void SessionEnd::signalArrived() {
    const std::string arrived = signals_.takeArrived();
    if (!arrived.empty()) {
        end(QString::fromStdString(arrived));
    }
}

void SessionEnd::end(const QString& cause) {
    // Set before the emission, so a commit request that follows a signal, or the reverse, stops
    // here.
    if (std::exchange(ended_, true)) {
        return;
    }
    // Released before the emission, so the signals are already given back while the slots of
    // ending() do their work.
    signals_.release();
    emit ending(cause);
}

} // namespace ae
