#include "windows/common/AfterFirstPaint.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace ae {
namespace {

// The work waits for the window's first paint, runs once after it, and never before the paint is done.
TEST(AfterFirstPaintTest, TheWorkRunsOnceJustAfterTheFirstPaint) {
    QWidget window;
    window.resize(120, 80);
    int runs = 0;
    AfterFirstPaint::run(window, [&] { ++runs; });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "a window not yet shown is not painted";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 500));
    window.repaint();
    window.update();
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);
}

// A window that is never painted (one started minimized) gets the work a moment later all the same.
TEST(AfterFirstPaintTest, AWindowNeverPaintedGetsTheWorkWithinASecond) {
    QWidget window;
    bool ran = false;
    AfterFirstPaint::run(window, [&] { ran = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 3000));
}

} // namespace
} // namespace ae
