// The on-screen controls: the chosen scheme's widgets show, and each widget drives the input
// the taxi reads.
#include "engine/input/Input.h"
#include "game/level/ControlSchemeView.h"
#include "game/ui/HoldButton.h"
#include "game/level/SteeringWheelControl.h"
#include "packages/joystick/Joystick.h"
#include "packages/vehicle/InputVehicleSource.h"
#include "packages/vehicle/VehiclePackage.h"
#include "tests/content/levelui/LevelUiFixture.h"

namespace cabbie::levelui::test {
namespace {

// The level is built and already driving when a test body starts, because the widgets under test
// belong to the driving canvas.
class Controls : public LevelUiTest {
protected:
    void SetUp() override {
        BuildLevel();
        Driving();
    }
    // Writes the vehicle settings directly, without the scheme buttons, then runs one frame so
    // that the widgets can follow the new scheme before the caller looks at them. The mobile
    // argument has no meaning for Keyboard, which is why it has a default.
    void Choose(ControllerType type, MobileController mobile = MobileController::TouchScreen) {
        VehicleSettings& s = VehiclePackage::Current().settings();
        s.controllerType = type;
        s.mobileController = mobile;
        world.Frame(kFrame);
    }
    GameObject& Widget(const std::string& path) {
        GameObject* g = GameObject::Find("Canvas_controls/Controls/" + path);
        EXPECT_NE(g, nullptr) << path;
        return *g;
    }
    // An object that cannot be found counts as hidden, just like an inactive one. A false answer
    // does not tell the two apart, so a path should also be seen visible in some case, as the
    // paths in Schemes are.
    bool Visible(const std::string& path) {
        GameObject* g = GameObject::Find("Canvas_controls/Controls/" + path);
        return g && g->activeInHierarchy();
    }
    // Pointer events are sent in screen coordinates, so the widget's rectangle is converted first.
    Vector2 Centre(const std::string& path) { return ScreenRect(Widget(path)).center(); }
};

struct SchemeCase {
    const char* name;
    ControllerType type;
    MobileController mobile;
    // Which groups are expected on screen. Gas and brake share one flag, as do left and right.
    bool pedals, steerButtons, wheel, joystick;
};

class Schemes : public Controls, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(Schemes, OnlyTheChosenSchemesWidgetsShow) {
    const SchemeCase c = GetParam();
    // From every other scheme, so a stale widget of the last one is caught.
    for (auto from : {MobileController::TouchScreen, MobileController::Joystick}) {
        // Touch puts up the pedals and steer buttons, the joystick puts up the stick. Starting
        // from both means that a widget left over from either shows up: coming from touch, the
        // "stick" row fails if the pedals stay.
        Choose(ControllerType::Mobile, from);
        Choose(c.type, c.mobile);
        EXPECT_EQ(Visible("Pedals/GasButton"), c.pedals) << c.name;
        EXPECT_EQ(Visible("Pedals/BrakeButton"), c.pedals) << c.name;
        EXPECT_EQ(Visible("SteerButtons/LeftButton"), c.steerButtons) << c.name;
        EXPECT_EQ(Visible("SteerButtons/RightButton"), c.steerButtons) << c.name;
        EXPECT_EQ(Visible("SteeringWheel"), c.wheel) << c.name;
        EXPECT_EQ(Visible("Joystick"), c.joystick) << c.name;
    }
}

// The pedals go with touch, tilt and wheel, which differ in how they steer; tilt needs no steering
// widget. The stick covers both jobs, so it stands alone, and keys need nothing on screen.
INSTANTIATE_TEST_SUITE_P(
    All, Schemes,
    ::testing::Values(SchemeCase{"touch", ControllerType::Mobile, MobileController::TouchScreen, true, true, false, false},
                      SchemeCase{"tilt", ControllerType::Mobile, MobileController::Gyro, true, false, false, false},
                      SchemeCase{"wheel", ControllerType::Mobile, MobileController::SteeringWheel, true, false, true, false},
                      SchemeCase{"stick", ControllerType::Mobile, MobileController::Joystick, false, false, false, true},
                      SchemeCase{"keys", ControllerType::Keyboard, MobileController::TouchScreen, false, false, false,
                                 false}));

TEST_F(Controls, HoldButtonsHoldTheirDrivingButtonUntilLifted) {
    Choose(ControllerType::Mobile, MobileController::TouchScreen);
    struct Case {
        const char* path;
        const char* input;
    };
    for (const Case c : {Case{"Pedals/GasButton", InputVehicleSource::kAccelerate},
                         Case{"Pedals/BrakeButton", InputVehicleSource::kBrake},
                         Case{"SteerButtons/LeftButton", InputVehicleSource::kLeft},
                         Case{"SteerButtons/RightButton", InputVehicleSource::kRight}}) {
        // Down and up use the same pointer id, 3, so that the release belongs to this press.
        ui.PointerDown(3, Centre(c.path));
        world.Frame(kFrame);
        EXPECT_TRUE(Input::GetButton(c.input)) << c.path;
        // The other three inputs must stay up, which catches a button wired to the wrong input or
        // to more than one.
        for (const char* other : {InputVehicleSource::kAccelerate, InputVehicleSource::kBrake, InputVehicleSource::kLeft,
                                  InputVehicleSource::kRight})
            if (std::string(other) != c.input) {
                EXPECT_FALSE(Input::GetButton(other)) << c.path << " holds " << other;
            }
        ui.PointerUp(3, Centre(c.path));
        world.Frame(kFrame);
        EXPECT_FALSE(Input::GetButton(c.input)) << c.path;
    }
}

TEST_F(Controls, GasAndSteerHeldTogetherByTwoFingers) {
    Choose(ControllerType::Mobile, MobileController::TouchScreen);
    ui.PointerDown(1, Centre("Pedals/GasButton"));
    // A second pointer id, so this is another finger and not a move of the first. Neither is
    // lifted before the checks.
    ui.PointerDown(2, Centre("SteerButtons/RightButton"));
    world.Frame(kFrame);
    EXPECT_TRUE(Input::GetButton(InputVehicleSource::kAccelerate));
    EXPECT_TRUE(Input::GetButton(InputVehicleSource::kRight));
}

TEST_F(Controls, ChangingSchemeWhileHoldingGasLetsGo) {
    Choose(ControllerType::Mobile, MobileController::TouchScreen);
    ui.PointerDown(1, Centre("Pedals/GasButton"));
    world.Frame(kFrame);
    ASSERT_TRUE(Input::GetButton(InputVehicleSource::kAccelerate));
    // The finger is never lifted in this test. The release has to come from the change of scheme,
    // or the taxi would keep accelerating with no pedal left on screen to let go of.
    Choose(ControllerType::Mobile, MobileController::Joystick);
    world.Frame(kFrame);
    EXPECT_FALSE(Input::GetButton(InputVehicleSource::kAccelerate));
}

TEST_F(Controls, TheJoystickDrivesBothNamedAxesAndRecentresOnRelease) {
    Choose(ControllerType::Mobile, MobileController::Joystick);
    const UiRect base = ScreenRect(Widget("Joystick"));
    const Vector2 centre = base.center();
    // Half the base's width, so the offsets below are fractions of the distance from centre to
    // edge.
    const float radius = base.width() * 0.5f;
    ui.PointerDown(4, centre);
    ui.PointerMove(4, centre + Vector2(radius * 0.6f, -radius * 0.4f));  // right and up (y down on screen)
    // No frame runs between the move and this check, so the axis has to be written by the pointer
    // event itself and must agree with the stick's own value.
    EXPECT_NEAR(Input::GetAxis(joystick::kHorizontalAxis), built.joystick->Horizontal(), 1e-5f);
    // The finger is 0.6 of the radius to the right and 0.4 up. The limits of 0.4 and 0.2 lie below
    // that, so the test checks direction and rough size without fixing the exact response.
    EXPECT_GT(Input::GetAxis(joystick::kHorizontalAxis), 0.4f);
    EXPECT_GT(Input::GetAxis(joystick::kVerticalAxis), 0.2f);
    // The taxi's joystick source reads them as throttle and steering.
    InputVehicleSource source(InputVehicleSource::Scheme::Joystick);
    const VehicleInputs in = source.Read(Time::time());
    EXPECT_GT(in.steer, 0.4f);
    EXPECT_GT(in.throttle, 0.2f);
    // Lifted at the same off-centre point, so the zeros below can only come from the release and
    // not from the finger's position.
    ui.PointerUp(4, centre + Vector2(radius * 0.6f, -radius * 0.4f));
    EXPECT_EQ(Input::GetAxis(joystick::kHorizontalAxis), 0.0f);
    EXPECT_EQ(Input::GetAxis(joystick::kVerticalAxis), 0.0f);
}

TEST_F(Controls, TheSteeringWheelTurnsTheWheelAxisAndSpringsBack) {
    Choose(ControllerType::Mobile, MobileController::SteeringWheel);
    const UiRect r = ScreenRect(Widget("SteeringWheel"));
    const Vector2 c = r.center();
    // 0.45 of the width is nine tenths of the way from the centre to the edge, which keeps the
    // finger on the widget.
    const float radius = r.width() * 0.45f;
    ui.PointerDown(5, c + Vector2(0.0f, -radius));  // the top of the rim
    // A quarter turn clockwise, round the rim.
    for (int step = 1; step <= 6; ++step) {
        // Steps of 15 degrees; six of them make 90. Small steps leave no doubt about the direction
        // of a turn, which a jump of half a circle would.
        const float a = static_cast<float>(step) * 15.0f * 3.14159265f / 180.0f;
        // The angle is measured from the top of the rim. At 0 the offset is (0, -radius), the top;
        // at 90 degrees it is (radius, 0), the right side. With y growing downwards that is
        // clockwise.
        ui.PointerMove(5, c + Vector2(std::sin(a), -std::cos(a)) * radius);
    }
    EXPECT_NEAR(built.wheel->angle(), 90.0f, 1.0f);
    // The axis is the wheel's angle as a fraction of maxAngle, so full lock reads 1.
    EXPECT_NEAR(Input::GetAxis(InputVehicleSource::kWheelAxis), 90.0f / built.wheel->maxAngle, 0.01f);
    // Past full lock it stops.
    for (int step = 7; step <= 22; ++step) {
        // Carries on from 90 to 22 * 15 = 330 degrees without lifting the finger. The axis must
        // end at 1, so the angle has to be held at full lock instead of growing with the finger.
        const float a = static_cast<float>(step) * 15.0f * 3.14159265f / 180.0f;
        ui.PointerMove(5, c + Vector2(std::sin(a), -std::cos(a)) * radius);
    }
    EXPECT_NEAR(Input::GetAxis(InputVehicleSource::kWheelAxis), 1.0f, 1e-4f);
    ui.PointerUp(5, c);
    // The wheel is given a second to turn back, unlike the joystick, which is checked at once. The
    // axis must then be exactly 0, not merely close to it.
    Run(1.0);
    EXPECT_EQ(Input::GetAxis(InputVehicleSource::kWheelAxis), 0.0f);
}

TEST_F(Controls, TurningTheWheelLeftSteersLeft) {
    Choose(ControllerType::Mobile, MobileController::SteeringWheel);
    const UiRect r = ScreenRect(Widget("SteeringWheel"));
    const Vector2 c = r.center();
    const float radius = r.width() * 0.45f;
    ui.PointerDown(5, c + Vector2(0.0f, -radius));
    // One move of 45 degrees to the left of the top: 0.7071 is the sine and the cosine of 45
    // degrees. The expected axis is negative.
    ui.PointerMove(5, c + Vector2(-radius * 0.7071f, -radius * 0.7071f));
    EXPECT_NEAR(Input::GetAxis(InputVehicleSource::kWheelAxis), -45.0f / built.wheel->maxAngle, 0.01f);
}

TEST_F(Controls, LockedControlsHideEveryWidget) {
    Choose(ControllerType::Mobile, MobileController::TouchScreen);
    GameManager::isControls = true;  // a passenger boarding
    Run(0.1);
    EXPECT_FALSE(Visible("Pedals/GasButton"));
    // The lock takes the pause button away along with the scheme's widgets.
    EXPECT_FALSE(Shown(gm->pauseBtn));
    GameManager::isControls = false;
    Run(0.1);
    // The pedals come back without a new choice, so the lock must leave the chosen scheme as it
    // was.
    EXPECT_TRUE(Visible("Pedals/GasButton"));
}

}  // namespace
}  // namespace cabbie::levelui::test
