#include <gtest/gtest.h>

#include "content/autopilot/AutopilotDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include <cstdio>
#include <memory>
#include <optional>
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

// A car standing across the lane that waits for the taxi once the taxi has pulled up close in
// front of it, and moves off only when the taxi has backed 1.5 m away from where it stood, as
// traffic turning across the taxi's nose does.
class WaitingCar final : public Component {
public:
    Ref<VehicleController> taxi;
    bool gone = false;

protected:
    void FixedUpdate() override {
        const VehicleController* car = taxi.get();
        if (gone || !car) return;
        const float z = car->transform().position().z;
        if (!stoodAt_ && transform().position().z - z < 10.0f && std::abs(car->speed()) < 0.5f) stoodAt_ = z;
        if (stoodAt_ && z < *stoodAt_ - 1.5f) {
            transform().setPosition({30.0f, 1.0f, transform().position().z});
            gone = true;
        }
    }

private:
    std::optional<float> stoodAt_;
};

class AutopilotStandoff : public ::testing::Test {
protected:
    testkit::TestWorld world;
    VehicleController* car = nullptr;
    std::unique_ptr<AutopilotDriver> driver;
    WaitingCar* blocker = nullptr;

    void SetUp() override {
        GameObject::Create("Ground").AddComponent<BoxCollider>(Vector3(200.0f, 1.0f, 200.0f), Vector3(0, -0.5f, 0));
        car = &BuildCar(CarMeasures{}, {0.0f, 0.05f, 0.0f});
        car->SelectBehaviourPreset(3);
        car->StartEngine();
        GameObject& other = GameObject::Create("Traffic");
        other.transform().setPosition({0.0f, 1.0f, 20.0f});
        other.AddComponent<BoxCollider>(Vector3(4.0f, 1.6f, 2.0f));
        other.AddComponent<Rigidbody>().setIsKinematic(true);
        blocker = &other.AddComponent<WaitingCar>();
        blocker->taxi = *car;
        driver = std::make_unique<AutopilotDriver>(*car);
        car->SetInputSource(driver.get());
        driver->Follow(DrivingLine(std::vector<Vector3>{{0, 0, 0}, {0, 0, 60.0f}}, std::vector<float>{30.0f}, {}));
    }
    void TearDown() override { car->SetInputSource(nullptr); }
};

TEST_F(AutopilotStandoff, BacksOffFromACarThatWaitsForItAndDrivesOn) {
    bool reversed = false;
    for (int frame = 0; frame < 60 * 60 && !driver->arrived(); ++frame) {
        world.Frame(kFrame);
        reversed = reversed || driver->state() == AutopilotDriver::State::Reversing;
    }
    EXPECT_TRUE(reversed);
    EXPECT_TRUE(blocker->gone) << "the waiting car never got its room";
    EXPECT_TRUE(driver->arrived());
    EXPECT_NEAR(car->transform().position().z, 60.0f, 2.0f);
}

TEST_F(AutopilotStandoff, NeverBacksIntoACarQueuedBehind) {
    world.Run(8.0, kFrame);
    const float stoppedAt = car->transform().position().z;
    ASSERT_GT(stoppedAt, 10.0f) << "it drove up to the waiting car";
    // A car pulls up 2 m behind the taxi's tail (the car is 4.6 m long).
    GameObject& behind = GameObject::Create("Queued");
    behind.transform().setPosition({0.0f, 1.0f, stoppedAt - 2.3f - 2.0f - 2.0f});
    behind.AddComponent<BoxCollider>(Vector3(2.0f, 1.6f, 4.0f));
    behind.AddComponent<Rigidbody>().setIsKinematic(true);
    float rearmost = stoppedAt;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        world.Frame(kFrame);
        rearmost = std::min(rearmost, car->transform().position().z);
    }
    EXPECT_FALSE(blocker->gone);
    EXPECT_GT(rearmost, stoppedAt - 0.3f) << "it backed towards the car behind";
}

// A cone pushed into the lane by traffic stays there for ever: the taxi waits for it as for any
// body, then nudges it aside and goes on, where backing off and driving up again would loop.
TEST(AutopilotPush, NudgesAConeLyingInTheLaneAsideAndGoesOn) {
    testkit::TestWorld world;
    GameObject::Create("Ground").AddComponent<BoxCollider>(Vector3(200.0f, 1.0f, 200.0f), Vector3(0, -0.5f, 0));
    VehicleController& car = BuildCar(CarMeasures{}, {0.0f, 0.05f, 0.0f});
    car.SelectBehaviourPreset(3);
    car.StartEngine();
    GameObject& cone = GameObject::Create("Cone");
    cone.setTag("Cone");
    cone.transform().setPosition({0.0f, 0.45f, 25.0f});
    cone.AddComponent<BoxCollider>(Vector3(0.5f, 0.9f, 0.5f));
    cone.AddComponent<Rigidbody>().setMass(4.0f);
    AutopilotDriver driver(car);
    car.SetInputSource(&driver);
    driver.Follow(DrivingLine(std::vector<Vector3>{{0, 0, 0}, {0, 0, 60.0f}}, std::vector<float>{30.0f}, {}));
    bool waited = false;
    for (int frame = 0; frame < 60 * 60 && !driver.arrived(); ++frame) {
        world.Frame(kFrame);
        waited = waited || driver.state() == AutopilotDriver::State::Blocked;
    }
    car.SetInputSource(nullptr);
    EXPECT_TRUE(waited) << "it drove into the cone without slowing";
    EXPECT_TRUE(driver.arrived()) << "still held by the cone at z = " << car.transform().position().z;
    EXPECT_NEAR(car.transform().position().z, 60.0f, 2.0f);
}

// A car that stands in the lane for good (the player's taxi waiting at its start, a parked car)
// is given the way once like any other; still there after that, it is passed a lane to the
// side, and the taxi is back on its lane beyond it. A wall on the left (the side it passes on
// by choice) leaves the right.
class AutopilotPass : public ::testing::Test {
protected:
    testkit::TestWorld world;
    VehicleController* car = nullptr;
    GameObject* standing = nullptr;
    std::unique_ptr<AutopilotDriver> driver;
    bool gaveWay = false;  // it backed off for the standing car
    float widest = 0.0f;   // m to the right
    double driven = 0.0;  // s since it set off
    double arrivedAt = -1.0;

    void SetUp() override {
        GameObject::Create("Ground").AddComponent<BoxCollider>(Vector3(200.0f, 1.0f, 200.0f), Vector3(0, -0.5f, 0));
        GameObject& wall = GameObject::Create("Wall");
        wall.transform().setPosition({-3.0f, 1.0f, 30.0f});
        wall.AddComponent<BoxCollider>(Vector3(0.4f, 2.0f, 60.0f));
        car = &BuildCar(CarMeasures{}, {0.0f, 0.05f, 0.0f});
        car->SelectBehaviourPreset(3);
        car->StartEngine();
        standing = &GameObject::Create("Standing");
        standing->transform().setPosition({0.0f, 0.8f, 25.0f});
        standing->AddComponent<BoxCollider>(Vector3(1.8f, 1.6f, 4.4f));
        standing->AddComponent<Rigidbody>().setMass(1250.0f);
        AutopilotTuning passing;
        passing.passStanding = true;
        driver = std::make_unique<AutopilotDriver>(*car, passing);
        car->SetInputSource(driver.get());
        driver->Follow(DrivingLine(std::vector<Vector3>{{0, 0, 0}, {0, 0, 70.0f}}, std::vector<float>{30.0f}, {}));
    }
    void TearDown() override { car->SetInputSource(nullptr); }
    void Drive(double seconds) {
        for (int frame = 0; frame < seconds / kFrame && !driver->arrived(); ++frame) {
            world.Frame(kFrame);
            driven += kFrame;
            gaveWay = gaveWay || driver->state() == AutopilotDriver::State::Reversing;
            widest = std::max(widest, car->transform().position().x);
            if (driver->arrived()) arrivedAt = driven;
        }
    }
};

TEST_F(AutopilotPass, GoesRoundACarThatStandsInTheLaneForGood) {
    Drive(50.0);
    EXPECT_TRUE(gaveWay) << "it passed without giving the car its chance to move off";
    EXPECT_TRUE(driver->arrived()) << "still behind the standing car at z = " << car->transform().position().z;
    EXPECT_GT(widest, 2.0f) << "it did not go round on the open side";
    EXPECT_NEAR(car->transform().position().x, 0.0f, 1.0f) << "back on its lane";
    EXPECT_NEAR(standing->transform().position().z, 25.0f, 0.5f) << "it shoved the car out of its way";
    std::printf("[ pass     ] arrived %.1f s after setting off\n", arrivedAt);
}

// The car being passed drives off after all, into the lane the taxi pulled out into (traffic
// that stood waiting for the taxi): the taxi stops for it instead of driving into it.
TEST_F(AutopilotPass, StopsForTheCarItPassesWhenThatDrivesIntoItsWay) {
    for (int frame = 0; frame < 50.0 / kFrame && widest < 1.0f; ++frame) Drive(kFrame);
    ASSERT_GT(widest, 1.0f) << "it never pulled out to pass";
    Rigidbody& body = *standing->GetComponent<Rigidbody>();
    body.setIsKinematic(true);
    const Vector3 at = car->transform().position();
    const Vector3 ahead{at.x, 0.8f, at.z + 20.0f};
    body.MovePosition(ahead);
    standing->transform().setPosition(ahead);
    Drive(5.0);  // less than the wait before it would give way
    // Each car is 4.4-4.6 m long: 5.5 m between their middles leaves a metre nose to tail.
    EXPECT_GT(ahead.z - car->transform().position().z, 5.5f) << "it drove into the car it was passing";
    EXPECT_EQ(driver->state(), AutopilotDriver::State::Blocked);
}

// Traffic waits behind the taxi as it waits for the car ahead: with no room to back off, the
// taxi holds where it stands for the give-way's time, then goes round the car still standing.
TEST_F(AutopilotPass, BoxedInByACarQueuedBehindItStillGoesRound) {
    Drive(6.0);
    const float stoppedAt = car->transform().position().z;
    ASSERT_GT(stoppedAt, 15.0f) << "it drove up to the standing car";
    ASSERT_FALSE(gaveWay) << "it backed off before the car behind pulled up";
    GameObject& behind = GameObject::Create("Queued");
    behind.transform().setPosition({0.0f, 1.0f, stoppedAt - 2.3f - 2.0f - 2.0f});
    behind.AddComponent<BoxCollider>(Vector3(2.0f, 1.6f, 4.0f));
    behind.AddComponent<Rigidbody>().setIsKinematic(true);
    Drive(50.0);
    EXPECT_FALSE(gaveWay) << "it backed into the car queued behind";
    EXPECT_TRUE(driver->arrived()) << "still boxed in at z = " << car->transform().position().z;
    EXPECT_GT(widest, 2.0f) << "it did not go round on the open side";
    EXPECT_NEAR(standing->transform().position().z, 25.0f, 0.5f) << "it shoved the car out of its way";
}

}  // namespace
}  // namespace cabbie
