#pragma once

#include "NotificationCenter.h"
#include "Outlets.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>

namespace ae {

// A controller of one window that is built from a nib. Making the controller builds nothing: the first
// showWindow builds the window from the nib, points the outlets at its widgets, calls awakeFromNib and then
// shows the window. Later calls only show the window and bring it to the front. Closing the window hides it;
// the window and its widgets stay until the controller goes.
class WindowController : public QObject {
    Q_OBJECT

public:
    WindowController(QString nibName, NotificationCenter& center);
    ~WindowController() override;

    // Throws NibError, and builds nothing, when the nib is unknown or lacks an outlet; the next call tries
    // again.
    void showWindow();

    // Closes the window as its close button would, after asking windowShouldClose. True when the window is
    // closed (or was never built), false when it stays open.
    bool performClose();

    const QString& windowNibName() const { return nibName_; }
    bool isWindowLoaded() const { return window_ != nullptr; }
    // The window; none before the first showWindow.
    QWidget* window() const { return window_.get(); }

    NotificationCenter& notificationCenter() const { return center_; }

protected:
    // Declares an outlet: from awakeFromNib on, `slot` points at the nib's `Object` named `objectName`.
    // Subclasses declare their outlets in their constructors.
    template <class Object>
    void outlet(Object*& slot, QString objectName) {
        outlets_.add(slot, std::move(objectName));
    }

    // Runs once, when the window has been built and every outlet is set, before it is first shown.
    virtual void awakeFromNib() {}

    // Asked before the window closes; false keeps it open.
    virtual bool windowShouldClose() { return true; }

    // Runs when the window has agreed to close, before it is hidden.
    virtual void windowWillClose() {}

    // Destroys the window and its widgets now. A subclass whose members the widgets use (their models) calls
    // this in its destructor, so that no widget outlives what it shows.
    void discardWindow();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadWindow();

    QString nibName_;
    NotificationCenter& center_;
    Outlets outlets_;
    std::unique_ptr<QWidget> window_;
};

} // namespace ae
