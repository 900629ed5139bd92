/*
 * Puts an icon at the end of a line edit and one reason on a set of controls, and later gives the
 * controls their own texts back. show() saves a control's tooltip and accessible description
 * before it writes the reason over them, and clear() restores them. Both tell the control's own
 * text from the mark's by comparing it with reason_, so reason_ may change only after their loops.
 * The icon is made at the first show(), then hidden and reused, and drawn again for a new kind or
 * palette.
 */
#include "windows/common/FieldMark.h"

#include "windows/common/ContrastColours.h"

#include <QAction>
#include <QEvent>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace ae {

namespace {

// A disc with a bar and a dot in it, drawn at whatever size and pixel ratio it is asked for: "!" with the
// bar above the dot, "i" with the dot above the bar.
class MarkIconEngine : public QIconEngine {
public:
    MarkIconEngine(QColor disc, QColor glyph, bool barAbove)
        : disc_(disc), glyph_(glyph), barAbove_(barAbove) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        draw(*painter, QRectF(rect));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        QPixmap drawn(size * scale);
        // The ratio is set before the painter opens, so that painting is in logical units: a size
        // of 16 by 16 at scale 2 gives 32 by 32 pixels, while draw() still gets a room of 16 by
        // 16.
        drawn.setDevicePixelRatio(scale);
        // A new pixmap's pixels are undefined until they are filled.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        return drawn;
    }

    QIconEngine* clone() const override { return new MarkIconEngine(*this); }

private:
    void draw(QPainter& painter, const QRectF& room) const {
        const qreal side = std::min(room.width(), room.height()) * 0.9;
        const QRectF disc(room.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc_);
        painter.drawEllipse(disc);
        painter.setBrush(glyph_);
        // The shapes are placed by shares of the disc's side. A room of 20 by 20 gives a side of
        // 18 and a stroke of 2.88. With barAbove_ the bar spans the shares 0.2 to 0.58 and the dot
        // 0.66 to 0.82; without it the dot spans 0.2 to 0.36 and the bar 0.42 to 0.8.
        const qreal stroke = side * 0.16;
        const qreal x = disc.center().x() - stroke / 2;
        const auto at = [&](qreal share) {
            return disc.top() + side * share;
        };
        const QRectF bar(x, at(barAbove_ ? 0.2 : 0.42), stroke, side * 0.38);
        const QRectF dot(x, at(barAbove_ ? 0.66 : 0.2), stroke, stroke);
        painter.drawRoundedRect(bar, stroke / 2, stroke / 2);
        painter.drawEllipse(dot);
        painter.restore();
    }

    QColor disc_;
    QColor glyph_;
    bool barAbove_;
};

} // namespace

FieldMark::FieldMark(QLineEdit& field, QList<QWidget*> controls) : QObject(&field), field_(&field) {
    for (QWidget* control : controls) {
        said_.push_back({control, {}, {}});
    }
    field.installEventFilter(this);
}

FieldMark::~FieldMark() = default;

QColor FieldMark::colour(Kind kind, const QPalette& palette) {
    return ContrastColours::markOnBase(palette, kind == Kind::Refused ? ContrastColours::refusedHue()
                                                                      : ContrastColours::archiveHue());
}

void FieldMark::show(Kind kind, const QString& reason) {
    if (field_ == nullptr) {
        return;
    }
    for (Said& said : said_) {
        if (said.control == nullptr) {
            continue;
        }
        // What the control says while it is not the mark's reason is its own: another part of the window
        // may have changed it under the mark.
        if (!isShown() || said.control->toolTip() != reason_) {
            said.toolTip = said.control->toolTip();
        }
        if (!isShown() || said.control->accessibleDescription() != reason_) {
            said.description = said.control->accessibleDescription();
        }
        // setToolTip() sends a change event even for an equal text, so repeating the same reason
        // sends none.
        if (said.control->toolTip() != reason) {
            said.control->setToolTip(reason);
        }
        if (said.control->accessibleDescription() != reason) {
            said.control->setAccessibleDescription(reason);
        }
    }
    // Compared before kind_ is overwritten: a new reason of the same kind keeps the icon as drawn.
    const bool redraw = kind_ != kind || icon_ == nullptr;
    kind_ = kind;
    reason_ = reason;
    if (icon_ == nullptr) {
        icon_ = new QAction(field_);
        icon_->setObjectName(QStringLiteral("fieldMark"));
        field_->addAction(icon_, QLineEdit::TrailingPosition);
    }
    if (redraw) {
        drawIcon();
    }
    icon_->setToolTip(reason);
    icon_->setText(reason);
    icon_->setVisible(true);
}

void FieldMark::clear() {
    if (!isShown()) {
        return;
    }
    for (const Said& said : said_) {
        if (said.control == nullptr) {
            continue;
        }
        // A text that was set under the mark differs from reason_ and stays as it is.
        if (said.control->toolTip() == reason_) {
            said.control->setToolTip(said.toolTip);
        }
        if (said.control->accessibleDescription() == reason_) {
            said.control->setAccessibleDescription(said.description);
        }
    }
    kind_.reset();
    reason_.clear();
    if (icon_ != nullptr) {
        icon_->setVisible(false);
    }
}

void FieldMark::drawIcon() {
    if (icon_ == nullptr || field_ == nullptr || !kind_) {
        return;
    }
    const QPalette& palette = field_->palette();
    // The QIcon owns the engine. The glyph takes the field's active Base colour, the one that the
    // disc's colour is chosen against.
    icon_->setIcon(QIcon(new MarkIconEngine(
        colour(*kind_, palette), palette.color(QPalette::Active, QPalette::Base), *kind_ == Kind::Refused)));
}

bool FieldMark::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::PaletteChange && isShown()) {
        drawIcon(); // a light palette became a dark one, say
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ae
