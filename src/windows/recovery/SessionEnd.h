#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace ae {

class TerminationSignals;

// Tells when the system or the desktop ends the program's session: SIGTERM or SIGHUP (caught by
// TerminationSignals, and seen here through the event loop), or the session manager's request to commit the
// program's data before a logout or a shutdown. Says so once; after that, a second signal ends the program
// the usual way, at once.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(TerminationSignals& caught, QObject* parent = nullptr);

    // What the session manager's commitDataRequest does.
    void commitDataRequested();

signals:
    // `cause`: "SIGTERM", "SIGHUP" or "the session manager", for the log.
    void ending(const QString& cause);

private:
    void signalArrived();
    void end(const QString& cause);

    TerminationSignals& signals_;
    QSocketNotifier* notifier_ = nullptr; // a child
    bool ended_ = false;
};

} // namespace ae
