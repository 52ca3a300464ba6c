/*
 * Checks what surrounds the driven car: the camera rig that follows it, the lean of its visual
 * wheels, the choice of input source, the sound hooks and the on-screen buttons. Tests spawn a car
 * through the shared fixture, attach or configure the part under test, then advance fixed steps of
 * 0.02 s before reading poses or recorded callbacks. The package settings pick which source drives
 * the car, but only once the car's own source has been cleared.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehiclePackage.h"
#include "tests/packages/vehicle/VehicleFixture.h"

namespace cabbie::testkit {
namespace {

class CameraTest : public VehicleTest {
protected:
    // Call SpawnCar() first: the rig takes its target from `car`, which is dereferenced here.
    VehicleCamera& Rig() {
        GameObject& rig = GameObject::Create("CameraRig");
        auto& cam = rig.AddComponent<VehicleCamera>();
        cam.target = Ref<GameObject>(car->gameObject());
        return cam;
    }
};

TEST_F(CameraTest, CameraButtonCyclesTheViewsAndReportsEachCounter) {
    SpawnCar();
    VehicleCamera& cam = Rig();
    std::vector<int> reported;
    cam.onViewChanged = [&](int counter) { reported.push_back(counter); };
    for (int i = 0; i < 5; ++i) cam.ChangeCamera();
    // Four views, so the counter wraps: from 0, five presses give 1, 2, 3, 0, 1.
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(cam.viewCounter(), 1);
    // A swing or a restore by game code sets the view without touching the stored choice.
    cam.SetView(VehicleCamera::View::Chase);
    cam.SetView(VehicleCamera::View::FirstPerson);
    EXPECT_EQ(cam.viewCounter(), 2);
    // SetView() moves the counter but does not call onViewChanged, so the list still holds just
    // the five presses.
    EXPECT_EQ(reported.size(), 5u);
    // The button goes on from the view set by code, 2 to 3, not from the last one it chose itself.
    cam.ChangeCamera();
    EXPECT_EQ(reported.back(), 3);
}

TEST_F(CameraTest, ChaseViewSitsBehindAtItsDistanceAndHeight) {
    SpawnCar({0.0f, 0.0f, 0.0f}, 90.0f);  // facing +x
    VehicleCamera& cam = Rig();
    cam.TPSDistance = 18.0f;
    cam.TPSHeight = 5.0f;
    Steps(10);
    const Vector3 eye = cam.transform().position();
    const Vector3 carAt = position();
    // Facing +x, behind means -x, so the distance shows up as a negative x offset and z stays
    // level with the car.
    EXPECT_NEAR(eye.x - carAt.x, -18.0f, 0.1f);
    EXPECT_NEAR(eye.y - carAt.y, 5.0f, 0.1f);
    EXPECT_NEAR(eye.z - carAt.z, 0.0f, 0.1f);
    // An eye 18 m back and 5 m up that aims at the car's origin looks down about 15.5 degrees, a
    // dot product near 0.96; the 0.9 limit leaves room for that tilt.
    EXPECT_GT(glm::dot(cam.transform().forward(), Vector3(1.0f, 0.0f, 0.0f)), 0.9f);

    // Orbiting half way round puts the camera in front, looking back at the car.
    cam.orbitX = 180.0f;
    // A single step is enough, since a change of orbit is applied at once rather than eased.
    Steps(1);
    EXPECT_NEAR(cam.transform().position().x - position().x, 18.0f, 0.2f);
    EXPECT_LT(glm::dot(cam.transform().forward(), Vector3(1.0f, 0.0f, 0.0f)), -0.9f);
}

// A wall behind the car, 3 m back, and what stands in the way when it is no wall.
TEST_F(CameraTest, ChaseViewStaysOnTheCarsSideOfAWallAndSeesThroughWhatMoves) {
    SpawnCar(kOpenGround);  // facing +z: the chase eye stands 6 m back along -z
    VehicleCamera& cam = Rig();
    Steps(10);
    const float open = position().z - cam.transform().position().z;
    EXPECT_NEAR(open, cam.TPSDistance, 0.2f) << "nothing in the way";

    const Vector3 wallAt = position() + Vector3(0.0f, 2.0f, -3.0f);
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().setPosition(wallAt);
    wall.AddComponent<BoxCollider>(Vector3(12.0f, 8.0f, 0.5f));
    // Only one step: the eye has to be pulled in immediately, or it would spend frames inside or
    // behind the wall.
    Steps(1);
    // The wall is 0.5 m thick and centred 3 m behind the car, so its near face is 2.75 m behind.
    const float wallFace = wallAt.z + 0.25f;
    EXPECT_GT(cam.transform().position().z, wallFace + 0.2f) << "the eye is kept clear of the wall's face";
    EXPECT_LT(cam.transform().position().z, position().z) << "still behind the car";

    // Swinging round the car (the stop's camera swing) keeps it out of the wall all the way.
    for (float orbit = 0.0f; orbit <= 180.0f; orbit += 15.0f) {
        // Unblocked, the eye would sit 6 * cos(orbit) behind the car: 3 m at 60 degrees, still in
        // the wall, but about 1.55 m at 75 degrees, clear of it. The sweep therefore covers both
        // the blocked part and the way out.
        cam.orbitX = orbit;
        Steps(1);
        EXPECT_GT(cam.transform().position().z, wallFace) << "orbit " << orbit;
    }
    cam.orbitX = 0.0f;

    // A moving body in the same place (a traffic car) is seen through.
    Destroy(wall);
    GameObject& traffic = GameObject::Create("Traffic");
    traffic.transform().setPosition(wallAt);
    traffic.AddComponent<BoxCollider>(Vector3(12.0f, 8.0f, 0.5f));
    // The collider has the same size and place as the wall's; the Rigidbody is the only
    // difference, and even a kinematic one marks the object as something that moves.
    traffic.AddComponent<Rigidbody>().setIsKinematic(true);
    // Unlike pulling in, easing back out takes time; 60 steps give it 1.2 s.
    Steps(60);
    EXPECT_NEAR(position().z - cam.transform().position().z, cam.TPSDistance, 0.2f)
        << "eased back out past what moves";
}

TEST_F(CameraTest, InCarViewsRideWithTheCar) {
    SpawnCar();
    VehicleCamera& cam = Rig();
    cam.SetView(VehicleCamera::View::FirstPerson);
    // Full throttle with some steering, so the car is moving and turning when the camera is
    // compared with it; a camera one step behind would show up.
    input.Hold({1.0f, 0.0f, 0.3f, 0.0f});
    Steps(100);
    // In the car's local space the eye must equal the offset, whatever the car's heading or pitch.
    const Vector3 local = car->transform().InverseTransformPoint(cam.transform().position());
    EXPECT_NEAR(glm::length(local - cam.firstPersonOffset), 0.0f, 1e-3f);
    EXPECT_GT(glm::dot(cam.transform().forward(), car->transform().forward()), 0.999f);

    cam.SetView(VehicleCamera::View::Top);
    Steps(1);
    EXPECT_NEAR(cam.transform().position().y - position().y, cam.topHeight, 1e-3f);
    EXPECT_LT(cam.transform().forward().y, -0.999f);
}

TEST_F(VehicleTest, CamberLeansTheVisualWheelsInwards) {
    SpawnCar();
    car->SetFrontCambers(3.0f);
    car->SetRearCambers(6.0f);
    Steps(5);
    for (const auto& w : car->wheels()) {
        const Vector3 axleUp = w.visual->transform().rotation() * math::kUp;
        // The x part of the wheel's up vector is the sine of its lean, as the car points along z.
        // Rounding can push it just past 1, where asin gives NaN, hence the clamp.
        const float lean = glm::degrees(std::asin(std::clamp(axleUp.x, -1.0f, 1.0f)));
        // The top of a left wheel leans to +x (inwards), of a right wheel to -x.
        const float expected = (w.front ? 3.0f : 6.0f) * (w.left ? 1.0f : -1.0f);
        EXPECT_NEAR(lean, expected, 0.5f) << w.visual->name();
        // Leaning must not lift or sink the wheel: its centre stays one radius above the ground.
        EXPECT_NEAR(w.visual->transform().position().y, CarMeasures{}.wheelRadius, 0.01f);
    }
}

TEST_F(VehicleTest, PackageSchemeSelectsItsInputSource) {
    SpawnCar();
    // Clears the fixture's own source, which would otherwise take precedence over the package's
    // choice.
    car->SetInputSource(nullptr);
    VehiclePackage& package = VehiclePackage::Current();
    auto joystick = std::make_shared<ScriptedVehicleInput>();
    joystick->Hold({1.0f, 0.0f, 0.0f, 0.0f});
    auto keyboard = std::make_shared<ScriptedVehicleInput>();  // nothing pressed
    package.SetKeyboardSource(keyboard);
    package.SetMobileSource(MobileController::Joystick, joystick);
    package.settings().controllerType = ControllerType::Keyboard;
    Steps(50);
    // The joystick is held at full throttle all this time, so a car at rest proves that only the
    // selected scheme is read.
    EXPECT_LT(speed(), 0.5f);
    package.settings().controllerType = ControllerType::Mobile;
    package.settings().mobileController = MobileController::Joystick;
    Steps(50);
    EXPECT_GT(speed(), 5.0f);
    EXPECT_EQ(package.ActiveSource(), joystick.get());
    package.settings().mobileController = MobileController::Gyro;
    // No source was registered for Gyro, and the package does not fall back to another one.
    EXPECT_EQ(package.ActiveSource(), nullptr);
}

TEST_F(VehicleTest, SoundHooksHearTheEngineAndTheSkid) {
    SpawnCar();
    std::vector<bool> startStop;
    float loudestSkid = 0.0f, highestRpm = 0.0f;
    car->sounds.engineStartStop = [&](bool on) { startStop.push_back(on); };
    car->sounds.engine = [&](float rpm, float) { highestRpm = std::max(highestRpm, rpm); };
    car->sounds.skid = [&](float s) { loudestSkid = std::max(loudestSkid, s); };
    // The hooks were attached after the car was spawned, so this stop and the following start are
    // the first two events they record.
    car->KillEngine();
    car->StartEngine();
    ASSERT_TRUE(AccelerateTo(70.0f));
    // loudestSkid is a running maximum, so this check has to come before the handbrake is pulled.
    EXPECT_LT(loudestSkid, 0.3f);  // straight-line driving does not squeal
    EXPECT_GT(highestRpm, Gearbox::kIdleRpm * 2.0f);
    input.Hold({0.0f, 0.0f, 0.0f, 1.0f});  // handbrake: the rear wheels slide
    Steps(40);
    EXPECT_GT(loudestSkid, 0.5f);
    EXPECT_EQ(startStop, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace cabbie::testkit

#include "packages/vehicle/MobileButtons.h"

namespace cabbie::testkit {
namespace {

TEST_F(VehicleTest, OnScreenButtonsDriveTheTouchScheme) {
    SpawnCar();
    car->SetInputSource(nullptr);
    VehiclePackage& package = VehiclePackage::Current();
    package.settings().controllerType = ControllerType::Mobile;
    package.settings().mobileController = MobileController::TouchScreen;
    GameObject& ui = GameObject::Create("Controls");
    auto& buttons = ui.AddComponent<MobileButtons>();
    // Adding the component is enough to register the buttons with the package; no source is set by
    // hand.
    EXPECT_TRUE(package.mobileButtonsEnabled());
    EXPECT_NE(package.ActiveSource(), nullptr);

    buttons.SetPressed(MobileButtons::Button::Gas, true);
    buttons.SetPressed(MobileButtons::Button::Right, true);
    Steps(10);
    EXPECT_NEAR(car->inputs().steer, 10 * 0.02f * buttons.steerRate, 0.07f);  // steering ramps
    Steps(50);
    // The ramp stops at full lock instead of growing for as long as the button is held.
    EXPECT_FLOAT_EQ(car->inputs().steer, 1.0f);
    EXPECT_GT(speed(), 5.0f);

    // Gas and Right are still pressed here, so the zero throttle below comes from disabling the
    // component, not from a release.
    buttons.setEnabled(false);  // hidden buttons drive nothing
    EXPECT_FALSE(package.mobileButtonsEnabled());
    Steps(1);
    EXPECT_EQ(car->inputs().throttle, 0.0f);
}

}  // namespace
}  // namespace cabbie::testkit
