#pragma once

#include <QScrollArea>

namespace ae {

// A scroll area for the controls of a window that must fit small screens: it asks for the room that its
// controls want, so that a window that has that room shows them without a scroll bar, and for as little
// height as a few rows at the least, so that on a small screen the window still fits and scrolls. It is never
// narrower than its controls: they scroll up and down only.
class FittingScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit FittingScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The room of the frame and of a vertical scroll bar.
    QSize chrome() const;
};

} // namespace ae
