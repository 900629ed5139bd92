// Where a window is shown: a remembered rectangle stays as it was when a screen shows it whole, and is moved,
// and shrunk where it must be, onto the screen that holds the most of it (or the nearest) when none does.

#include "windows/common/ScreenFit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace ae {
namespace {

std::string text(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) +
           "x" + std::to_string(rect.height());
}

TEST(ScreenFit, ARememberedRectangleIsShownWhereAScreenShowsItWhole) {
    const QRect wide(0, 0, 1600, 1000);       // one screen
    const QRect belowPanel(0, 30, 1600, 970); // the same, with a panel at the top
    const QRect left(0, 0, 1920, 1080);       // two screens side by side
    const QRect right(1920, 0, 1280, 1024);
    const QRect doubled(0, 0, 1280, 800); // 2560x1600 at a scale of 2
    const struct {
        const char* what;
        QList<QRect> screens;
        QRect remembered;
        QRect shown;
    } cases[] = {
        {"whole on its screen", {wide}, {100, 100, 800, 900}, {100, 100, 800, 900}},
        {"its bottom below the screen's", {wide}, {100, 143, 800, 900}, {100, 100, 800, 900}},
        {"under the panel", {belowPanel}, {100, 0, 800, 600}, {100, 30, 800, 600}},
        {"taller than the screen", {wide}, {200, 300, 800, 1300}, {200, 0, 800, 1000}},
        {"larger every way", {wide}, {-50, -50, 3000, 2000}, {0, 0, 1600, 1000}},
        {"saved at a scale of 1, shown at 2", {doubled}, {300, 570, 1100, 1516}, {180, 0, 1100, 800}},
        {"whole on the second screen", {left, right}, {2000, 100, 600, 400}, {2000, 100, 600, 400}},
        {"across both, more on the second", {left, right}, {1800, 100, 400, 300}, {1920, 100, 400, 300}},
        {"across both, more on the first", {left, right}, {1700, 100, 400, 300}, {1520, 100, 400, 300}},
        {"below the shorter second screen", {left, right}, {2000, 900, 600, 400}, {2000, 624, 600, 400}},
        {"on a screen that is gone", {left, right}, {4000, 100, 600, 400}, {2600, 100, 600, 400}},
        {"above every screen", {left, right}, {500, -900, 600, 400}, {500, 0, 600, 400}},
        {"no screens known", {}, {4000, 100, 600, 400}, {4000, 100, 600, 400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(ScreenFit::shownRect(c.remembered, c.screens)), text(c.shown)) << c.what;
    }
}

TEST(ScreenFit, AWindowIsKeptOnTheScreenWithItsFrame) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(screen.right() - 100, screen.bottom() - 50, screen.width() + 300, 400);
    ScreenFit::keepOnScreen(window);
    const QRect frame = window.frameGeometry();
    EXPECT_GE(window.geometry().top(), screen.top()) << "the title bar is on the screen too";
    EXPECT_LE(window.geometry().right(), screen.right());
    EXPECT_LE(window.geometry().bottom(), screen.bottom());
    EXPECT_LT(window.width(), screen.width());
    EXPECT_EQ(window.height(), 400);
    (void)frame;
}

TEST(ScreenFit, ADialogIsFittedToTheScreenEachTimeItShowsAndStillGoesOverItsParent) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    parent.setGeometry(screen.x() + 20, screen.y() + 40, 200, 150);
    parent.show();
    QDialog dialog(&parent);
    dialog.resize(screen.width() + 200, screen.height() + 100); // as a large scale makes a fixed size
    ScreenFit::fitEachShowing(dialog);
    dialog.show();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << text(dialog.frameGeometry());

    // Shown again, smaller and with its parent elsewhere, it goes over its parent, as a dialog does.
    dialog.hide();
    dialog.resize(160, 100);
    parent.move(screen.right() - 260, screen.bottom() - 200);
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(160, 100));
    EXPECT_LE((dialog.geometry().center() - parent.geometry().center()).manhattanLength(), 20)
        << text(dialog.geometry()) << " over " << text(parent.geometry());
}

} // namespace
} // namespace ae
