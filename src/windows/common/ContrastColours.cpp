#include "windows/common/ContrastColours.h"

#include <algorithm>
#include <cmath>

namespace ae {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// `from` moved toward `to` by `share` (0 to 1).
QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](float a, float b) {
        return static_cast<float>(a + (b - a) * share);
    };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

// In steps of a twentieth: fine enough that a mark is as strong as the contrast allows, give or take little.
constexpr int kSteps = 20;

// `hue` moved toward `text` until it keeps the least contrast with `ground`.
QColor readableOn(const QColor& ground, const QColor& text, const QColor& hue) {
    for (int step = 0; step <= kSteps; ++step) {
        const QColor moved = mixed(hue, text, static_cast<double>(step) / kSteps);
        if (ContrastColours::contrast(moved, ground) >= ContrastColours::kLeastContrast) {
            return moved;
        }
    }
    return text;
}

} // namespace

double ContrastColours::contrast(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ContrastColours::markBackground(const QPalette& palette, const QColor& hue) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    // A third of the hue shows the mark plainly on a light or a dark base; less where the text needs it.
    constexpr int kStrongest = kSteps / 3 + 1;
    for (int step = kStrongest; step > 0; --step) {
        const QColor mark = mixed(base, hue, static_cast<double>(step) / kSteps);
        if (contrast(mark, text) >= kLeastContrast) {
            return mark;
        }
    }
    return base; // a palette whose text is unreadable on its own base: no mark could help it
}

QColor ContrastColours::noticeText(const QPalette& palette, const QColor& hue) {
    return readableOn(palette.color(QPalette::Active, QPalette::Window),
                      palette.color(QPalette::Active, QPalette::WindowText), hue);
}

QColor ContrastColours::markOnBase(const QPalette& palette, const QColor& hue) {
    return readableOn(palette.color(QPalette::Active, QPalette::Base),
                      palette.color(QPalette::Active, QPalette::Text), hue);
}

} // namespace ae
