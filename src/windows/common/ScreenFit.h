#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace ae {

// Where a window goes so that a screen shows it whole: the rule, on rectangles alone, and its use on a
// window about to be shown.
class ScreenFit {
public:
    // The frame rectangle (title bar and borders included) at which to show a window that wants `wanted`, on
    // screens whose available rectangles (without the desktop's panels) are `screens`. `wanted` itself when
    // one of the screens holds it whole; otherwise the screen that holds the most of it, or, when none holds
    // any, the nearest, takes it: shrunk to that screen's size where it is larger, then moved just far enough
    // to lie inside. Without screens, `wanted` as it is.
    static QRect shownRect(const QRect& wanted, const QList<QRect>& screens);

    // Moves and shrinks the window so that a screen shows it whole, by shownRect: for a window about to be
    // shown at its geometry, remembered or its own. The frame's size is an estimate until the window has been
    // shown once.
    static void keepOnScreen(QWidget& window);

    // The room that the window's screen has for the window inside its frame; none without a screen.
    static QSize room(const QWidget& window);

    // Gives a window the size `wanted` (for one that has no remembered geometry: what its contents want),
    // within its screen and never below its least size, and keeps it on the screen.
    static void resizeWithinScreen(QWidget& window, QSize wanted);

    // For a window that the program shows without a remembered place (a dialog, the tags window, a prompt):
    // each time it is shown, it first places itself as it would (a dialog over its parent, at the size that
    // it was given or that its contents want), and is then kept whole on its screen by resizeWithinScreen,
    // keeping the size that the user gave it where that fits.
    static void fitEachShowing(QWidget& window);

private:
    static QList<QRect> availableScreens();
    static QMargins frameMargins(const QWidget& window);
};

} // namespace ae
