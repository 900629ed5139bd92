/*
 * Drives a WindowController through a first showing, a refused close, a close and a second
 * showing, with a subclass that counts the windows built and lets the test decide the rest.
 */
#include "windows/common/WindowController.h"

#include "session/NotificationCenter.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace ae {
namespace {

// A controller whose window and awakeFromNib the test chooses.
class ProbeController : public WindowController {
public:
    using WindowController::WindowController;

    // Must be set before the first showWindow: awakeFromNib calls it unchecked, and an empty
    // std::function throws std::bad_function_call.
    std::function<void()> onAwake;
    bool mayClose = true;
    int windowsBuilt = 0;

protected:
    std::unique_ptr<QWidget> buildWindow() override {
        ++windowsBuilt;
        auto panel = std::make_unique<QDialog>();
        // The panel is the field's Qt parent and deletes it.
        new QLineEdit(panel.get());
        return panel;
    }
    void awakeFromNib() override { onAwake(); }
    bool windowShouldClose() override { return mayClose; }
};

TEST(WindowControllerTest, TheFirstShowWindowBuildsTheWindowAndLaterOnesOnlyShowIt) {
    NotificationCenter center;
    ProbeController panel(QStringLiteral("EffectModifiers"), center);
    int awakenings = 0;
    panel.onAwake = [&] {
        ++awakenings;
        ASSERT_NE(panel.window(), nullptr); // the window is built before awakeFromNib
        // Not yet visible: awakeFromNib runs between building and showing.
        EXPECT_FALSE(panel.window()->isVisible());
    };
    EXPECT_FALSE(panel.isWindowLoaded()); // making the controller builds nothing
    EXPECT_EQ(panel.windowsBuilt, 0);

    panel.showWindow();
    ASSERT_TRUE(panel.isWindowLoaded());
    EXPECT_TRUE(panel.window()->isVisible());

    panel.mayClose = false;
    panel.performClose();
    EXPECT_TRUE(panel.window()->isVisible());
    panel.mayClose = true;
    panel.performClose();
    EXPECT_FALSE(panel.window()->isVisible());

    // The close only hid the window. The pointer is kept to show that the next showWindow brings
    // back the same object.
    QWidget* const built = panel.window();
    panel.showWindow();
    EXPECT_EQ(panel.window(), built);
    EXPECT_TRUE(built->isVisible());
    EXPECT_EQ(awakenings, 1);
    EXPECT_EQ(panel.windowsBuilt, 1);
}

} // namespace
} // namespace ae
