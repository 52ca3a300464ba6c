/*
 * Drives an on-screen joystick with pointer events sent through the UI module, the way fingers
 * would. The fixture builds a canvas holding a base 200 units wide with a knob inside it, and each
 * test presses, drags and releases around the base's centre. One drag shows up in several places:
 * in the stick's direction, the knob's position and the output callback at once, and in the input
 * layer's named axes from the next frame. Screen pixels count y downwards while the stick counts
 * up as positive, so the tests negate y.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiModule.h"
#include "packages/joystick/Joystick.h"
#include "tests/support/TestWorld.h"

namespace cabbie::joystick {
namespace {

class JoystickTest : public ::testing::Test {
protected:
    // ui is bound to a module of world's engine, so world has to be declared before ui: members
    // are initialised in the order of their declaration.
    JoystickTest() : ui(world.engine().EnsureModule<UiModule>()) {
        ui.SetScreenSize({1920, 1080});
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& base = GameObject::Create("Joystick", &canvas.transform());
        auto& rt = base.AddComponent<RectTransform>();
        // With both anchors in the bottom left corner and the pivot in the middle,
        // anchoredPosition is the base's centre measured from that corner. (300, 300) is therefore
        // pixel (300, 780) on a screen 1080 high.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0.5f, 0.5f};
        rt.anchoredPosition = {300, 300};
        rt.sizeDelta = {200, 200};
        base.AddComponent<Image>();
        GameObject& knob = GameObject::Create("Handle", &base.transform());
        auto& knobRect = knob.AddComponent<RectTransform>();
        knobRect.sizeDelta = {80, 80};
        knob.AddComponent<Image>();
        stick = &base.AddComponent<Joystick>();
        stick->handle = knobRect;
        stick->output = [this](float h, float v) { outputs.emplace_back(h, v); };
        world.Frame();
        centre = {300, 1080 - 300};  // screen pixels, y down
    }
    std::vector<Vector2> outputs;  // before the world: the stick reports its release at teardown
    testkit::TestWorld world;
    UiModule& ui;
    Joystick* stick = nullptr;
    Vector2 centre;
};

TEST_F(JoystickTest, DragGivesTheOffsetAsAFractionOfTheRadius) {
    ui.PointerDown(0, centre);
    EXPECT_EQ(stick->Direction(), Vector2(0.0f));
    ui.PointerMove(0, centre + Vector2{50, 0});  // right, half the radius
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-4f);
    ui.PointerMove(0, centre + Vector2{0, -80});  // up on screen
    EXPECT_NEAR(stick->Vertical(), 0.8f, 1e-4f);
    EXPECT_NEAR(stick->GetAxis(kVerticalAxis), 0.8f, 1e-4f);
    EXPECT_NEAR(stick->GetAxis(kHorizontalAxis), 0.0f, 1e-4f);
    EXPECT_EQ(stick->GetAxis("Horizontal"), 0.0f);
    // The knob follows, in the base's canvas units.
    EXPECT_NEAR(stick->handle->anchoredPosition.y, 80.0f, 1e-3f);
    ASSERT_FALSE(outputs.empty());
    EXPECT_NEAR(outputs.back().y, 0.8f, 1e-4f);
    // Game code reads the stick through the input layer's named axes, from the next frame.
    world.Frame();
    EXPECT_NEAR(Input::GetAxis(kVerticalAxis), 0.8f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis(kHorizontalAxis), 0.0f, 1e-4f);
}

TEST_F(JoystickTest, FarDragsClampToTheUnitCircleAndReleaseRecentres) {
    ui.PointerDown(0, centre);
    // The drag is about 424 pixels long against a radius of 100. It is shortened along its own
    // direction, giving -0.7071 on both axes; clamping each axis by itself would give (-1, -1) and
    // a length of 1.41.
    ui.PointerMove(0, centre + Vector2{-300, 300});  // far down-left
    EXPECT_NEAR(glm::length(stick->Direction()), 1.0f, 1e-4f);
    EXPECT_NEAR(stick->Horizontal(), -0.7071f, 1e-3f);
    EXPECT_NEAR(stick->Vertical(), -0.7071f, 1e-3f);
    ui.PointerUp(0, centre + Vector2{-300, 300});
    EXPECT_EQ(stick->Direction(), Vector2(0.0f));
    EXPECT_EQ(stick->handle->anchoredPosition, Vector2(0.0f));
    // The release is reported through the callback too. A listener that only follows the callback
    // would otherwise keep the last drag.
    EXPECT_EQ(outputs.back(), Vector2(0.0f));
}

TEST_F(JoystickTest, DeadZoneAxisLockAndASecondFinger) {
    stick->deadZone = 0.2f;
    // 10 of 100 pixels is 0.1, inside the dead zone of 0.2, so the stick is held but reads exactly
    // 0.
    ui.PointerDown(0, centre + Vector2{10, 0});
    EXPECT_EQ(stick->Horizontal(), 0.0f);
    ui.PointerDown(1, centre + Vector2{90, 0});  // another finger on the stick is ignored
    EXPECT_EQ(stick->Horizontal(), 0.0f);
    stick->axes = Joystick::Axes::HorizontalOnly;
    // The drag is within the circle, with a length of about 85 pixels, so nothing is clamped.
    // Beyond the dead zone the raw fraction is kept: 0.6, and not (0.6 - 0.2) / 0.8 = 0.5.
    ui.PointerMove(0, centre + Vector2{60, -60});
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-4f);
    EXPECT_EQ(stick->Vertical(), 0.0f);
    // Lifting the ignored finger must not release the stick, which belongs to pointer 0.
    ui.PointerUp(1, centre);
    EXPECT_TRUE(stick->held());
    ui.PointerUp(0, centre);
    EXPECT_FALSE(stick->held());
}

TEST_F(JoystickTest, APressOnAButtonLyingOnTheStickStillDrivesIt) {
    GameObject& label = GameObject::Create("Arrow", &stick->gameObject().transform());
    auto& rt = label.AddComponent<RectTransform>();
    rt.anchoredPosition = {0, 60};
    rt.sizeDelta = {40, 40};
    label.AddComponent<Image>();
    label.AddComponent<Button>();  // takes the press itself
    world.Frame();
    const Vector2 arrow = centre + Vector2{0, -60};
    ui.PointerDown(0, arrow);
    // The button gets the press, so the stick takes hold only with the first move.
    EXPECT_FALSE(stick->held());
    ui.PointerMove(0, arrow + Vector2{50, 0});
    EXPECT_TRUE(stick->held());
    // The offset is measured from the stick's centre and not from where the finger landed: 50
    // right and 60 up of 100 gives (0.5, 0.6).
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.6f, 1e-4f);
    ui.PointerUp(0, arrow + Vector2{50, 0});
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->Direction(), Vector2(0.0f));
}

TEST_F(JoystickTest, HidingTheStickReleasesIt) {
    ui.PointerDown(0, centre);
    ui.PointerMove(0, centre + Vector2{70, 0});
    // No PointerUp follows, so the stick has to let go by itself when it is switched off, or the
    // last drag would go on steering.
    stick->gameObject().SetActive(false);
    EXPECT_EQ(stick->Horizontal(), 0.0f);
    EXPECT_FALSE(stick->held());
}

}  // namespace
}  // namespace cabbie::joystick
