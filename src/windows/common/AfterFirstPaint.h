#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace ae {

// Runs a piece of work once, just after a window's first paint: for what the program needs soon but not in
// the window's first picture (the window icon's pictures, for one), so that the window shows sooner. A window
// that is not painted within a second (one started minimized) gets the work then.
class AfterFirstPaint : public QObject {
public:
    static void run(QWidget& window, std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstPaint(QWidget& window, std::function<void()> work);
    void runSoon();

    std::function<void()> work_;
    bool due_ = false;
};

} // namespace ae
