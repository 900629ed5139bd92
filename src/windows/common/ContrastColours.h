#pragma once

#include <QColor>
#include <QPalette>

namespace ae {

// The colours of our own that the windows draw, made from the palette of the moment (light or dark) so that
// text stays readable on them, or as them: a contrast of at least kLeastContrast with what they meet.
class ContrastColours {
public:
    // WCAG's least contrast for body text.
    static constexpr double kLeastContrast = 4.5;

    // WCAG's contrast ratio of two opaque colours, from 1 (the same) to 21 (black and white).
    static double contrast(const QColor& first, const QColor& second);

    // A background that marks a cell in `hue`: the hue mixed into the palette's Base, as strongly as the
    // palette's Text keeps the least contrast on it.
    static QColor markBackground(const QPalette& palette, const QColor& hue);

    // Text in `hue` on the palette's Window (a notice that must stand out), moved toward the palette's
    // WindowText as far as the least contrast asks.
    static QColor noticeText(const QPalette& palette, const QColor& hue);

    // A mark drawn in `hue` inside a field (a shape on the palette's Base, around a glyph in Base), moved
    // toward the palette's Text as far as the least contrast asks.
    static QColor markOnBase(const QPalette& palette, const QColor& hue);

    // The hues of the bytes view's marks and of the windows' notices.
    static QColor refusedHue() { return {0xD3, 0x2F, 0x2F}; } // red: a value that a save refuses
    static QColor changedHue() { return {0xFF, 0xB3, 0x00}; } // amber: changed from what was loaded
    static QColor archiveHue() { return {0x1E, 0x88, 0xE5}; } // blue: other than the archive copy
};

} // namespace ae
