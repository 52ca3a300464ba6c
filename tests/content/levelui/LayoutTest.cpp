// The level screens on landscape phones and tablets: every control is on screen, large enough for a
// thumb, clear of the others, and the middle of the screen stays open for the road.
#include <vector>

#include "game/ui/HoldButton.h"
#include "game/level/SteeringWheelControl.h"
#include "packages/joystick/Joystick.h"
#include "packages/vehicle/VehiclePackage.h"
#include "tests/content/levelui/LevelUiFixture.h"

namespace cabbie::levelui::test {
namespace {

// Runs the same geometry checks on a range of screen shapes, for the driving controls and for each
// listed panel. The screen size is set before the level is built, then the objects to press are
// collected and their rectangles compared with the screen, its middle, a minimum height and one
// another. The limits come from screen_, so a test that changes it must also pass the new size to
// the UI and run a frame before measuring. Screen y grows downwards.
struct Screen {
    float width, height;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: x from 0 to
// 100 beside x from 100 to 200 gives 100 < 100, which is false.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class Layout : public LevelUiTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        screen_ = GetParam();
        ui.SetScreenSize({screen_.width, screen_.height});
        BuildLevel();
    }
    UiRect ScreenBox() const { return {{0.0f, 0.0f}, {screen_.width, screen_.height}}; }
    // The middle of the screen: 40% of the width, 30% of the height.
    UiRect Centre() const {
        // On 1280x720 this is x from 384 to 896 and y from 252 to 468.
        const float w = screen_.width, h = screen_.height;
        return {{w * 0.3f, h * 0.35f}, {w * 0.7f, h * 0.65f}};
    }
    // 96 px on a screen 1080 high, scaled by height alone: 64 px at 720 and about 136.5 px at
    // 1536. Width plays no part, so a wider phone of the same height has the same limit.
    float MinimumButton() const { return 96.0f * screen_.height / 1080.0f; }
    Screen screen_{};

    // Everything the player presses on the driving layer that is showing now.
    std::vector<GameObject*> Pressables(GameObject& root) const {
        std::vector<GameObject*> out;
        // The four kinds of control are told apart by cast, so the search asks for the general
        // Component type. A new kind of control must be added to this condition, or the layout
        // checks will pass over it.
        for (Component* c : root.GetComponentsInChildren<Component>()) {
            if (!dynamic_cast<Button*>(c) && !dynamic_cast<ui::HoldButton*>(c) &&
                !dynamic_cast<joystick::Joystick*>(c) && !dynamic_cast<SteeringWheelControl*>(c))
                continue;
            out.push_back(&c->gameObject());
        }
        return out;
    }

    // The scheme is set before the driving state is entered, and the extra panels are shown after
    // it. The closing frame lets the UI take in both before any rectangle is measured.
    void DriveWithEverythingShown(MobileController scheme) {
        VehicleSettings& s = VehiclePackage::Current().settings();
        s.controllerType = ControllerType::Mobile;
        s.mobileController = scheme;
        Driving();
        for (const Ref<GameObject>* g : {&gm->startMessageAndCallPanel, &gm->levelTimer().timerObject, &gm->MidAndCompleteMessagePanel,
                                         &gm->warningMessageObject, &gm->seatBeltBtn})
            Show(*g);
        Show(gm->levelStartMessage[0]);
        Show(gm->nextPickPointMessage);
        world.Frame(kFrame);
    }

    // Every scheme's controls with the call, the messages and the countdown shown.
    void CheckDrivingLayout() {
        for (auto scheme : {MobileController::TouchScreen, MobileController::SteeringWheel, MobileController::Joystick}) {
            DriveWithEverythingShown(scheme);
            const std::vector<GameObject*> pressables = Pressables(*gm->Canvas_controls);
            // Without this floor an empty list would pass, since the loops below would have
            // nothing to check.
            ASSERT_GE(pressables.size(), 5u) << "scheme " << static_cast<int>(scheme);
            for (std::size_t i = 0; i < pressables.size(); ++i) {
                GameObject& g = *pressables[i];
                const UiRect r = ScreenRect(g);
                const UiRect screen = ScreenBox();
                EXPECT_TRUE(screen.Contains(r.min) && screen.Contains(r.max)) << g.name() << " leaves the screen";
                // Half a pixel is allowed for rounding, so a 720 high screen accepts 63.5 px and
                // up.
                EXPECT_GE(r.height(), MinimumButton() - 0.5f) << g.name() << " is too small to press";
                EXPECT_FALSE(Overlap(r, Centre())) << g.name() << " sits in the middle of the road";
                // Starting at i + 1 compares each pair once and never a control with itself.
                for (std::size_t j = i + 1; j < pressables.size(); ++j) {
                    // A button inside the card it belongs to (the call panel's) is not a clash.
                    const bool nested = g.transform().IsChildOf(pressables[j]->transform()) ||
                                        pressables[j]->transform().IsChildOf(g.transform());
                    if (!nested) {
                        EXPECT_FALSE(Overlap(r, ScreenRect(*pressables[j]))) << g.name() << " covers " << pressables[j]->name();
                    }
                }
            }
            // These are not all things to press, so the loop above may not cover them, yet they
            // must leave the road clear too.
            for (const Ref<GameObject>* shown : {&gm->miniMap, &gm->levelTimer().timerObject, &gm->startMessageAndCallPanel,
                                                 &gm->MidAndCompleteMessagePanel, &gm->warningMessageObject})
                EXPECT_FALSE(Overlap(ScreenRect(**shown), Centre())) << (*shown)->name() << " sits in the middle";
            // On 1280x720 the map must be wider than 180 px, start right of x = 768 and end above
            // y = 360, which puts it in the upper right.
            const UiRect map = ScreenRect(*gm->miniMap);
            EXPECT_GT(map.width(), screen_.height * 0.25f) << "the map is big enough to read";
            EXPECT_GT(map.min.x, screen_.width * 0.6f) << "the map sits in the right-hand corner";
            EXPECT_LT(map.max.y, screen_.height * 0.5f);
        }
    }
};

TEST_P(Layout, DrivingControlsAreOnScreenLargeApartAndOutOfTheMiddle) { CheckDrivingLayout(); }

// A window resized or a tablet turned between a narrow and a wide shape is laid out anew.
TEST_P(Layout, AResizedScreenIsLaidOutForItsNewShape) {
    // Swaps to the opposite shape: 1440x1080 is 1.33 and 1920x1200 is 1.6, so both go wide, while
    // 1280x720 is 1.78 and goes to 4:3. Either way the size differs from the one the level was
    // built for.
    screen_ = screen_.width / screen_.height < 1.7f ? Screen{2400.0f, 1080.0f} : Screen{1440.0f, 1080.0f};
    ui.SetScreenSize({screen_.width, screen_.height});
    // The level is not built again; this frame is what lets the existing screens take up the new
    // size.
    world.Frame(kFrame);
    CheckDrivingLayout();
}

TEST_P(Layout, EveryPanelsButtonsAreOnScreenAndLarge) {
    for (const Ref<GameObject>* panel : {&built.pausePanel, &gm->resultPanels().revivalPanel, &gm->resultPanels().levelCompletePanel, &gm->resultPanels().levelFailedPanel,
                                         &gm->resultPanels().newCarUnlockPanel, &gm->resultPanels().drivingTestPassedPanel, &gm->resultPanels().videoNotAvailablePanel,
                                         &gm->resultPanels().rankUpPanel}) {
        // Panels are opened one at a time and hidden at the end of the round, so one left open
        // cannot cover the next one's buttons.
        Panel(*panel);
        for (Button* b : (*panel)->GetComponentsInChildren<Button>()) {
            const UiRect r = ScreenRect(b->gameObject());
            const UiRect screen = ScreenBox();
            EXPECT_TRUE(screen.Contains(r.min) && screen.Contains(r.max)) << b->gameObject().name();
            EXPECT_GE(r.height(), MinimumButton() - 0.5f) << (*panel)->name() << "/" << b->gameObject().name();
            // A press on the button's centre must reach the button or something inside it, such as
            // its label. Hitting nothing, or another object, means the player could not press it.
            const GameObject* hit = ui.Raycast(r.center());
            EXPECT_TRUE(hit && (hit == &b->gameObject() || hit->transform().IsChildOf(b->transform())))
                << (*panel)->name() << "/" << b->gameObject().name() << " is covered";
        }
        Show(*panel, false);
    }
}

// Phones, and 4:3 and 16:10 tablets.
INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         ::testing::Values(Screen{1280.0f, 720.0f}, Screen{1920.0f, 1080.0f}, Screen{2400.0f, 1080.0f},
                                           Screen{1440.0f, 1080.0f}, Screen{2048.0f, 1536.0f}, Screen{1920.0f, 1200.0f}),
                         [](const auto& info) {
                             // Test names may not hold a dot, so the sizes are cut to whole
                             // numbers, as in 1280x720.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
}  // namespace cabbie::levelui::test
