/*
 * Checks how button axes, sticks, the mouse, on-screen controls and tilt turn into the values the
 * game reads. The first cases call the shaping functions directly with hand-made axes; the fixture
 * cases go through the script, a world frame and then Input. A change to the script shows only
 * after the next world.Frame(), so each case sets the script, steps and then reads. Virtual axes
 * differ, being readable as soon as they are set.
 */
#include <cmath>

#include "tests/engine/input/InputFixture.h"

namespace cabbie {
namespace {

using testkit::InputFixture;

// Gravity and sensitivity differ on purpose: in 0.1 s the axis rises by 0.4 but falls by 0.2, so a
// case shows which rate was used.
InputAxis KeyAxis(bool snap) {
    InputAxis a;
    a.name = "Test";
    a.negativeButton = KeyCode::LeftArrow;
    a.positiveButton = KeyCode::RightArrow;
    a.gravity = 2.0f;
    a.sensitivity = 4.0f;
    a.snap = snap;
    return a;
}

// One step of a button axis: value is where it stands before the step, target is the direction the
// keys ask for (-1, 0 or 1), and dt is in seconds.
struct StepCase {
    const char* what;
    bool snap;
    float value, target, dt, expected;
};

class StepButtonAxisCases : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepButtonAxisCases, MovesByTheRightRate) {
    const StepCase& c = GetParam();
    EXPECT_NEAR(StepButtonAxis(KeyAxis(c.snap), c.value, c.target, c.dt), c.expected, 1e-6f)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Axis, StepButtonAxisCases,
    ::testing::Values(
        StepCase{"rises by sensitivity", true, 0.0f, 1.0f, 0.1f, 0.4f},
        StepCase{"stops at the target", true, 0.9f, 1.0f, 0.1f, 1.0f},
        StepCase{"falls by gravity", true, 0.5f, 0.0f, 0.1f, 0.3f},
        StepCase{"falls from below by gravity", true, -0.5f, 0.0f, 0.1f, -0.3f},
        StepCase{"gravity stops at zero", true, 0.1f, 0.0f, 0.1f, 0.0f},
        StepCase{"snap restarts a reversal from zero", true, 0.5f, -1.0f, 0.1f, -0.4f},
        StepCase{"without snap a reversal sweeps through", false, 0.5f, -1.0f, 0.1f, 0.1f},
        StepCase{"zero time holds the value", true, 0.3f, 1.0f, 0.0f, 0.3f}));

struct DeadZoneCase {
    float raw, expected;
};

TEST(Axis, StickDeadZoneRescalesTheLiveRange) {
    InputAxis stick;
    stick.type = AxisType::GamepadAxis;
    stick.dead = 0.2f;
    stick.sensitivity = 1.0f;
    // What lies beyond the dead zone is stretched to fill 0 to 1, so there is no jump at its edge:
    // (0.6 - 0.2) / (1 - 0.2) = 0.5, with the sign kept.
    for (auto [raw, expected] :
         {DeadZoneCase{0.1f, 0.0f}, DeadZoneCase{-0.19f, 0.0f}, DeadZoneCase{0.6f, 0.5f},
          DeadZoneCase{-0.6f, -0.5f}, DeadZoneCase{1.0f, 1.0f}})
        EXPECT_NEAR(ShapeGamepadAxis(stick, raw), expected, 1e-6f) << raw;
    stick.invert = true;
    stick.sensitivity = 2.0f;
    // Shaping comes first, then sensitivity and inversion: 0.5 * 2 * -1 = -1.
    EXPECT_NEAR(ShapeGamepadAxis(stick, 0.6f), -1.0f, 1e-6f);
}

TEST_F(InputFixture, HorizontalRisesWithSensitivityAndFallsWithGravity) {
    script.Hold(KeyCode::RightArrow);
    world.Frame();
    // The default "Horizontal" keys: sensitivity 3/s, gravity 3/s.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f * kDt, 1e-5f);
    // The raw value skips the smoothing and is full in the first frame.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    world.Frames(9);
    // Ten frames in all, at 0.05 each, have brought the axis to 0.5.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 30.0f * kDt, 1e-5f);
    world.Frames(20);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);  // held at full, never beyond

    script.Release(KeyCode::RightArrow);
    world.Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f - 3.0f * kDt, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    world.Frames(20);
    // Twenty-one frames of fall would cover 1.05, so the axis must stop at exactly zero and not
    // swing to the other side.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputFixture, ReversingSnapsThroughZero) {
    script.Hold(KeyCode::D);  // the alternative key of "Horizontal"
    world.Frames(10);
    ASSERT_GT(Input::GetAxis("Horizontal"), 0.4f);
    script.Release(KeyCode::D);
    script.Hold(KeyCode::A);
    world.Frame();
    // The axis stood at 0.5; without the snap it would still be positive here, at 0.45.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f * kDt, 1e-5f);
}

TEST_F(InputFixture, BothDirectionsHeldCancelOut) {
    script.Hold(KeyCode::UpArrow);
    // One direction comes from the main pair of keys and the other from the alternative pair, so
    // the two pairs have to be summed before the axis moves.
    script.Hold(KeyCode::S);
    world.Frames(5);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputFixture, AxisSmoothingRunsWhileGameTimeIsStopped) {
    // With the scale at zero, scaled time does not advance, so the axis has to be stepped by real
    // frame time, or menus over a paused game would get no movement.
    Time::setTimeScale(0.0f);
    script.Hold(KeyCode::RightArrow);
    world.Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f * kDt, 1e-5f);
}

TEST_F(InputFixture, StickAndKeysShareANameAndTheStrongerWins) {
    script.SetGamepadAxis(GamepadAxis::LeftY, -1.0f);  // pushed fully up
    world.Frame();
    // Stick up is -1 on the device but +1 on "Vertical", so the default stick axis is inverted.
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-6f);
    script.Hold(KeyCode::DownArrow);
    world.Frame();
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-6f);  // the key has only reached -0.05
    script.SetGamepadAxis(GamepadAxis::LeftY, 0.1f);       // inside the dead zone
    // With the stick reading zero, any key value is the stronger, and a full second is ample for
    // it to reach -1.
    world.Frames(60);
    EXPECT_EQ(Input::GetAxis("Vertical"), -1.0f);
}

TEST_F(InputFixture, JumpIsAButtonOnSpaceAndGamepadA) {
    script.Tap(KeyCode::Space);
    world.Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Jump"));
    world.Frame();
    // The script lets a tapped key go by itself, so the release edge comes in the next frame.
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    script.Hold(JoystickButton(0));
    world.Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

TEST_F(InputFixture, MouseAxesFollowTheMotionOfTheFrame) {
    script.SetMousePosition({100.0f, 100.0f});
    world.Frame();
    script.SetMousePosition({130.0f, 90.0f});
    world.Frame();
    // The axis gives a tenth of the motion since the last frame: 30 across reads 3, and 10 down
    // reads -1.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -1.0f, 1e-5f);
    world.Frame();
    // Motion is not smoothed or kept: a frame without it reads zero at once.
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputFixture, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    input.SetUnknownNamesFatal(false);  // as in play
    world.Frame();
    EXPECT_EQ(Input::GetAxis("Steer"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Steer"));
    // The axis read and the button read above share a single report for the name.
    EXPECT_EQ(world.engine().Log().CountContaining("\"Steer\""), 1);
}

TEST_F(InputFixture, VirtualAxisIsReadAtOnceAndCompetesWithTheKeys) {
    input.SetUnknownNamesFatal(false);  // as in play, where a removed widget's axis reads 0
    Input::SetVirtualAxis("HorizontalJoystick", 0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("HorizontalJoystick"), 0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("HorizontalJoystick"), 0.4f);

    Input::SetVirtualAxis("Horizontal", -0.3f);
    script.Hold(KeyCode::RightArrow);
    world.Frame();
    // The value farther from zero wins whatever its sign, so -0.3 beats 0.05 until the keys have
    // risen past 0.3.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);  // keys only at 0.05
    world.Frames(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    input.RemoveVirtualAxis("HorizontalJoystick");
    EXPECT_EQ(Input::GetAxis("HorizontalJoystick"), 0.0f);
}

TEST_F(InputFixture, VirtualHoldButtonHasEdgesFromTheNextFrame) {
    Input::SetVirtualButton("Brake", true);
    // Unlike a virtual axis, a virtual button is latched with the frame, so that each reader in a
    // frame sees the same edges.
    EXPECT_FALSE(Input::GetButton("Brake"));  // set by a widget after this frame's Update
    world.Frame();
    EXPECT_TRUE(Input::GetButtonDown("Brake"));
    EXPECT_TRUE(Input::GetButton("Brake"));
    world.Frame();
    EXPECT_FALSE(Input::GetButtonDown("Brake"));
    EXPECT_TRUE(Input::GetButton("Brake"));
    Input::SetVirtualButton("Brake", false);
    world.Frame();
    EXPECT_TRUE(Input::GetButtonUp("Brake"));
    EXPECT_FALSE(Input::GetButton("Brake"));
    // A tap shorter than a frame is not lost.
    Input::SetVirtualButton("Brake", true);
    Input::SetVirtualButton("Brake", false);
    world.Frame();
    EXPECT_TRUE(Input::GetButtonDown("Brake"));
    EXPECT_TRUE(Input::GetButtonUp("Brake"));
}

TEST_F(InputFixture, TiltComesFromTheAccelerometerWhenThereIsOne) {
    world.Frame();
    EXPECT_FALSE(input.accelerometerPresent());
    EXPECT_NEAR(Input::acceleration().z, -1.0f, 1e-6f);  // lying flat, face up

    script.Hold(KeyCode::RightArrow);
    world.Frames(30);
    // Tilting turns the gravity vector without changing its length: at full tilt x is the sine of
    // the angle, and z shrinks to match, which is why the length is checked as well.
    const float reach = std::sin(glm::radians(InputModule::kMaximumStandInTilt));
    const Vector3 g = Input::acceleration();
    EXPECT_NEAR(g.x, reach, 1e-5f);
    EXPECT_NEAR(g.y, 0.0f, 1e-6f);
    EXPECT_NEAR(glm::length(g), 1.0f, 1e-5f);

    script.SetAcceleration({-0.3f, 0.1f, -0.9f});
    // The right arrow is still held here, so this frame shows that a real reading replaces the
    // tilt made from the keys and is not added to it.
    world.Frame();
    EXPECT_TRUE(input.accelerometerPresent());
    EXPECT_NEAR(Input::acceleration().x, -0.3f, 1e-6f);  // the keys no longer tilt
}

}  // namespace
}  // namespace cabbie
