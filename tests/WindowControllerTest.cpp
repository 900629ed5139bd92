/*
 * Checks how a window controller loads its nib: on the first showWindow the nib is built by name,
 * the registered outlets are looked up in it and set, awakeFromNib runs, and the window appears.
 * Closing asks windowShouldClose first and only hides the window, so a later showWindow brings
 * back the same one. A nib that lacks an outlet, or has it with another type, ends in a NibError
 * before awakeFromNib, and the editor's controller must not have registered for notifications by
 * then.
 */
#include "windows/WindowController.h"

#include "windows/ArtiController.h"
#include "windows/NibRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace ae {
namespace {

// A controller whose outlets and awakeFromNib the test chooses.
class ProbeController : public WindowController {
public:
    using WindowController::outlet;
    using WindowController::WindowController;

    // Has to be set before a showWindow that is expected to load the nib: calling an empty
    // std::function throws std::bad_function_call.
    std::function<void()> onAwake;
    bool mayClose = true;

protected:
    void awakeFromNib() override { onAwake(); }
    bool windowShouldClose() override { return mayClose; }
};

TEST(WindowControllerTest, TheFirstShowWindowBuildsTheNibAndLaterOnesOnlyShowIt) {
    NotificationCenter center;
    ProbeController panel(QStringLiteral("EffectModifiers"), center);
    // The outlets start as null, and the controller fills in these variables themselves when it
    // loads the nib, so a value that is not null shows that the lookup took place.
    QDialog* efWindow = nullptr;
    QLineEdit* slashingDamage = nullptr;
    panel.outlet(efWindow, QStringLiteral("EFWindow"));
    panel.outlet(slashingDamage, QStringLiteral("slashingDamage"));
    int awakenings = 0;
    panel.onAwake = [&] {
        ++awakenings;
        EXPECT_NE(slashingDamage, nullptr); // every outlet is set before awakeFromNib
        EXPECT_FALSE(panel.window()->isVisible());
    };
    EXPECT_FALSE(panel.isWindowLoaded()); // making the controller builds nothing

    panel.showWindow();
    ASSERT_TRUE(panel.isWindowLoaded());
    EXPECT_EQ(efWindow, panel.window()); // the nib's top-level object is an outlet like any other
    EXPECT_TRUE(panel.window()->isVisible());

    panel.mayClose = false;
    panel.performClose();
    EXPECT_TRUE(panel.window()->isVisible());
    panel.mayClose = true;
    panel.performClose();
    EXPECT_FALSE(panel.window()->isVisible());

    // Kept to show that the window after a close is the same object, not a rebuilt one; the count
    // of awakenings below confirms it.
    QWidget* const built = panel.window();
    panel.showWindow();
    EXPECT_EQ(panel.window(), built);
    EXPECT_TRUE(built->isVisible());
    EXPECT_EQ(awakenings, 1);
}

TEST(WindowControllerTest, AnOutletThatTheNibLacksIsAnErrorAtTheFirstShowWindow) {
    NotificationCenter center;
    ProbeController panel(QStringLiteral("EffectModifiers"), center);
    QCheckBox* stone = nullptr;
    QLineEdit* poison = nullptr;
    // The nib has a "stone", but as a QLineEdit, so this outlet fails by its type, while "poison"
    // below fails by its name.
    panel.outlet(stone, QStringLiteral("stone"));
    panel.outlet(poison, QStringLiteral("poison"));
    panel.onAwake = [] {
        ADD_FAILURE() << "awakeFromNib ran for a nib that lacks outlets";
    };
    try {
        panel.showWindow();
        ADD_FAILURE() << "showWindow built a nib that lacks outlets";
    } catch (const NibError& error) {
        // One error lists both faults, so the first does not hide the second.
        EXPECT_STREQ(error.what(),
                     "The nib \"EffectModifiers\" cannot serve its controller: it has no QCheckBox "
                     "\"stone\" (it is a QLineEdit), no QLineEdit \"poison\"");
    }
    EXPECT_FALSE(panel.isWindowLoaded());
    // A failed load leaves the outlets unset and the controller not loaded.
    EXPECT_EQ(stone, nullptr);

    ProbeController unknown(QStringLiteral("Inventory"), center);
    EXPECT_THROW(unknown.showWindow(), NibError);
}

TEST(WindowControllerTest, TheEditorControllerChecksItsOutletsBeforeItRegisters) {
    NibRegistry::shared().add(QStringLiteral("ArtifactsWithoutProjectile"), [] {
        std::unique_ptr<QWidget> window = NibRegistry::shared().build(QStringLiteral("Artifacts"));
        // Deleting a child widget takes it out of its parent, so the controller's lookup no longer
        // finds it. The rest of the window is the real one.
        delete window->findChild<QComboBox*>(QStringLiteral("projectile"));
        return window;
    });
    NotificationCenter center;
    LiveCatalogue catalogue(Globals::fromInstallRoot("/no/install"));
    ArtiController editor(QStringLiteral("ArtifactsWithoutProjectile"), catalogue, center);
    try {
        editor.showWindow();
        ADD_FAILURE() << "showWindow built a nib without the projectile box";
    } catch (const NibError& error) {
        EXPECT_STREQ(error.what(),
                     "The nib \"ArtifactsWithoutProjectile\" cannot serve its controller: it has no "
                     "QComboBox \"projectile\"");
    }
    // The editor's controller observes nothing after the failure, so no notification can reach an
    // editor whose outlets are not set.
    EXPECT_EQ(center.observerCount("KAVWindowOpened"), 0);
    EXPECT_EQ(center.observerCount("KAVCloseEffectModifiers"), 0);
}

} // namespace
} // namespace ae
