#include "windows/common/FittingScrollArea.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace ae {

namespace {

// The least height, in rows of text: enough to see where one is and to scroll.
constexpr int kLeastRows = 4;

} // namespace

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QSize FittingScrollArea::chrome() const {
    const int frame = 2 * frameWidth();
    return {frame + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), frame};
}

QSize FittingScrollArea::sizeHint() const {
    if (widget() == nullptr) {
        return QScrollArea::sizeHint();
    }
    // QScrollArea would cut its hint to some 24 rows of text, whatever the screen.
    const QSize contents = widget()->sizeHint();
    return {contents.width() + chrome().width(), contents.height() + chrome().height()};
}

QSize FittingScrollArea::minimumSizeHint() const {
    if (widget() == nullptr) {
        return QScrollArea::minimumSizeHint();
    }
    const int leastHeight = kLeastRows * fontMetrics().height();
    const QSize contents = widget()->minimumSizeHint();
    return {contents.width() + chrome().width(),
            std::min(contents.height(), leastHeight) + chrome().height()};
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // A change of the controls' wishes (a bar that shows, a longer text) is a change of this area's.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace ae
