#pragma once

#include "session/NotificationCenter.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>

namespace ae {

// A controller of one window that is built from a nib, the Designer file of its name. Making the controller
// builds nothing: the first showWindow builds the window (buildWindow, where the controller sets up the class
// that uic generates from its Designer file, so that a control the file lacks is a compile error), calls
// awakeFromNib and then shows the window. Later calls only show the window and bring it to the front. Closing
// the window hides it; the window and its widgets stay until the controller goes.
class WindowController : public QObject {
    Q_OBJECT

public:
    WindowController(QString nibName, NotificationCenter& center);
    ~WindowController() override;

    void showWindow();

    // Closes the window as its close button would, after asking windowShouldClose. True when the window is
    // closed (or was never built), false when it stays open.
    bool performClose();

    const QString& windowNibName() const { return nibName_; }
    bool isWindowLoaded() const { return window_ != nullptr; }
    // The window; none before it is built.
    QWidget* window() const { return window_.get(); }

    NotificationCenter& notificationCenter() const { return center_; }

protected:
    // The window with the widgets of the controller's Designer file set up inside it.
    virtual std::unique_ptr<QWidget> buildWindow() = 0;

    // Builds the window now, unless it is built; for a controller whose window must exist before it is shown.
    void loadWindow();

    // Runs once, when the window has been built, before it is first shown.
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
    QString nibName_;
    NotificationCenter& center_;
    std::unique_ptr<QWidget> window_;
};

} // namespace ae
