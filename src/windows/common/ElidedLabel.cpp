/*
 * Keeps the whole text apart from the shortened one that QLabel shows, and shortens it anew from
 * the whole at each new text or resize, so that a wider label shows more again.
 */
#include "windows/common/ElidedLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ae {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    // The layout ignores the width hint, so the text's length cannot push the window wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setFullText(const QString& text) {
    fullText_ = text;
    setToolTip(text);
    setAccessibleDescription(text);
    elide();
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 20, QLabel::sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide() {
    setText(fontMetrics().elidedText(fullText_, Qt::ElideRight, width()));
}

void ElidedLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit activated();
    }
    QLabel::mouseReleaseEvent(event);
}

void ElidedLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit activated();
        // Returns without the base class, which could pass the key on to the parent.
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace ae
