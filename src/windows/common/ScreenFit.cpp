#include "windows/common/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ae {

namespace {

std::int64_t area(const QRect& rect) {
    return rect.isEmpty() ? 0 : std::int64_t{rect.width()} * rect.height();
}

// How far apart two rectangles are: the squared gap between them, 0 when they touch or overlap.
std::int64_t squaredGap(const QRect& a, const QRect& b) {
    const auto gap = [](int firstEnd, int secondStart, int secondEnd, int firstStart) {
        return std::max({0, secondStart - firstEnd, firstStart - secondEnd});
    };
    const std::int64_t dx = gap(a.x() + a.width(), b.x(), b.x() + b.width(), a.x());
    const std::int64_t dy = gap(a.y() + a.height(), b.y(), b.y() + b.height(), a.y());
    return dx * dx + dy * dy;
}

// The position that keeps a run of `length` inside [start, start + room), moved as little as it can be.
int keptInside(int position, int length, int start, int room) {
    return std::clamp(position, start, start + room - length);
}

// Fits its window to the screen at each showing, once the window has handled the showing itself.
class FitEachShowing : public QObject {
public:
    explicit FitEachShowing(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::Show || event->spontaneous()) {
            return false;
        }
        // The window's own handling first: there a dialog moves over its parent and a message box takes the
        // size of its texts. The window system has not shown it yet, so it appears where it is put here.
        watched->event(event);
        // A place given here is no place of the user's: a dialog shown again goes over its parent again.
        const bool placed = window_.testAttribute(Qt::WA_Moved);
        ScreenFit::resizeWithinScreen(window_, window_.size());
        window_.setAttribute(Qt::WA_Moved, placed);
        return true;
    }

private:
    QWidget& window_;
};

} // namespace

QRect ScreenFit::shownRect(const QRect& wanted, const QList<QRect>& screens) {
    if (screens.isEmpty()) {
        return wanted;
    }
    for (const QRect& screen : screens) {
        if (screen.contains(wanted)) {
            return wanted;
        }
    }
    const QRect* best = &screens.front();
    std::int64_t mostShown = -1;
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (const QRect& screen : screens) {
        const std::int64_t shown = area(screen.intersected(wanted));
        const std::int64_t gap = squaredGap(screen, wanted);
        if (shown > mostShown || (shown == 0 && mostShown == 0 && gap < nearest)) {
            best = &screen;
            mostShown = shown;
            nearest = gap;
        }
    }
    const QSize size = wanted.size().boundedTo(best->size());
    return {keptInside(wanted.x(), size.width(), best->x(), best->width()),
            keptInside(wanted.y(), size.height(), best->y(), best->height()), size.width(), size.height()};
}

QList<QRect> ScreenFit::availableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens << screen->availableGeometry();
    }
    return screens;
}

QMargins ScreenFit::frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    if (frame != inner) {
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    }
    // Not shown yet: the frame is the window system's, and unknown. A title bar and thin borders, as most
    // desktops draw them.
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window) + 2;
    const int title = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                               2 * window.fontMetrics().height());
    return {border, title, border, border};
}

void ScreenFit::keepOnScreen(QWidget& window) {
    if (window.isMaximized() || window.isFullScreen()) {
        return; // the window system keeps these on their screen
    }
    const QMargins frame = frameMargins(window);
    const QRect inner = window.geometry();
    const QRect shown = shownRect(inner.marginsAdded(frame), availableScreens()).marginsRemoved(frame);
    if (shown != inner) {
        window.setGeometry(QRect(shown.topLeft(), shown.size().expandedTo(window.minimumSize())));
    }
}

QSize ScreenFit::room(const QWidget& window) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    return screen->availableGeometry().marginsRemoved(frameMargins(window)).size();
}

void ScreenFit::resizeWithinScreen(QWidget& window, QSize wanted) {
    const QSize space = room(window);
    if (space.isEmpty()) {
        return;
    }
    window.resize(wanted.boundedTo(space).expandedTo(window.minimumSizeHint()));
    keepOnScreen(window);
}

void ScreenFit::fitEachShowing(QWidget& window) {
    new FitEachShowing(window); // a child of the window, and gone with it
}

} // namespace ae
