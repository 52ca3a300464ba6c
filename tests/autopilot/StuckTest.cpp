#include <gtest/gtest.h>

#include "content/autopilot/AutopilotDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "packages/vehicle/CarBuilder.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

constexpr double kFrame = 0.02;

// A car nose-up against a wall, told to go round the corner to its right: it cannot make the
// turn from there, so it has to back out and try again.
TEST(AutopilotStuck, BacksOutOfAWallAndGoesOn) {
    testkit::TestWorld world;
    GameObject::Create("Ground").AddComponent<BoxCollider>(Vector3(200.0f, 1.0f, 200.0f), Vector3(0, -0.5f, 0));
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().setPosition({0.0f, 1.0f, 2.6f});
    wall.AddComponent<BoxCollider>(Vector3(10.0f, 2.0f, 0.4f));
    VehicleController& car = BuildCar(CarMeasures{}, {0.0f, 0.05f, 0.0f});
    car.SelectBehaviourPreset(3);
    car.StartEngine();
    AutopilotDriver driver(car);
    car.SetInputSource(&driver);
    // Straight into the wall first, then right along it on the near side.
    const std::vector<Vector3> line{{0, 0, 0}, {0, 0, 1.0f}, {3.0f, 0, -2.0f}, {40.0f, 0, -2.0f}};
    driver.Follow(DrivingLine(line, std::vector<float>{20.0f}, {}));

    bool reversed = false;
    for (int frame = 0; frame < 60 * 50 && !driver.arrived(); ++frame) {
        world.Frame(kFrame);
        reversed = reversed || driver.state() == AutopilotDriver::State::Reversing;
    }
    EXPECT_TRUE(reversed);
    EXPECT_TRUE(driver.arrived());
    EXPECT_NEAR(car.transform().position().x, 40.0f, 2.0f);
}

}  // namespace
}  // namespace cabbie
