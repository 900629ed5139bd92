#pragma once

#include <QLabel>

namespace ae {

// A one-line label that shows as much of its text as fits and ends it with "…": a long text never widens the
// window that holds it. The whole text is its tooltip. A click, or Enter or Space when it has the focus, says
// `activated`.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    const QString& fullText() const { return fullText_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    void activated();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void elide();

    QString fullText_;
};

} // namespace ae
