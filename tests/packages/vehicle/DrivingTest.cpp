/*
 * Drives a simulated car and checks its handling against physical limits: top speed, braking,
 * cornering, suspension, gear changes, lockouts and engine torque. Each test spawns a car, holds
 * an input and advances the world in fixed steps, since neither input nor settings act until steps
 * are run. Speeds are in km/h and negative in reverse. Loops that wait for a condition also have a
 * step or time limit, so a car that never gets there fails its test instead of hanging it.
 */
#include <algorithm>
#include <cstring>
#include <functional>

#include "tests/packages/vehicle/VehicleFixture.h"

namespace cabbie::testkit {
namespace {

using DrivingTest = VehicleTest;

// The parameter is the speed limit under test, in km/h.
class TopSpeedTest : public VehicleTest, public ::testing::WithParamInterface<float> {};

TEST_P(TopSpeedTest, ReachesItsTopSpeedAndNoMore) {
    SpawnCar(kOpenGround + Vector3(150.0f, 0.0f, -600.0f));
    car->maxspeed = GetParam();
    input.Hold({1.0f, 0.0f, 0.0f, 0.0f});
    float fastest = 0.0f;
    float heldFor = 0.0f;
    // At most 3000 steps, or 60 s, ending early once the speed has been held for 5 s.
    for (int i = 0; i < 3000 && heldFor < 5.0f; ++i) {
        Steps(1);
        fastest = std::max(fastest, speed());
        // Time counts only while speed stays above 97% of the limit (145.5 for 150) and restarts
        // at zero on any dip, so a brief peak does not pass.
        heldFor = speed() > GetParam() * 0.97f ? heldFor + static_cast<float>(kStep) : 0.0f;
    }
    EXPECT_GE(heldFor, 5.0f) << "fastest " << fastest << " km/h";
    EXPECT_LE(fastest, GetParam() + 1.0f);
    EXPECT_LT(position().z, testground::Layout::kWallZ);
}

INSTANTIATE_TEST_SUITE_P(Limits, TopSpeedTest, ::testing::Values(60.0f, 150.0f));

TEST_F(DrivingTest, BrakesFrom80KmhWithinASaneDistanceAndStaysStraight) {
    SpawnCar();
    ASSERT_TRUE(AccelerateTo(80.0f));
    const Vector3 start = position();
    input.Hold({0.0f, 1.0f, 0.0f, 0.0f});
    int steps = 0;
    // Stops at 0.5 km/h rather than zero because a brake held at standstill puts the car into
    // reverse.
    while (speed() > 0.5f && steps < 1000) {
        Steps(1);
        ++steps;
    }
    const float distance = glm::length(position() - start);
    EXPECT_GT(distance, 15.0f);  // no tyre stops a car harder than about 1.5 g
    // 80 km/h is 22.2 m/s, so stopping within 40 m needs an average of about 6.2 m/s².
    EXPECT_LT(distance, 40.0f);
    EXPECT_LT(std::abs(position().x - start.x), 1.0f);
    EXPECT_LT(steps * kStep, 5.0);
}

TEST_F(DrivingTest, FullLockAt60KmhTurnsWithoutRollingOver) {
    SpawnCar(kOpenGround);
    ASSERT_TRUE(AccelerateTo(60.0f));
    const Vector3 startForward = car->transform().forward();
    float lowestUp = 1.0f;
    float turned = 0.0f;
    Vector3 previous = startForward;
    for (int i = 0; i < 300; ++i) {  // 6 s at full lock, foot holding 60 km/h
        // HoldSpeed() advances the simulation itself, so the loop has no Steps() call.
        HoldSpeed(60.0f, 1.0f);
        const Vector3 f = car->transform().forward();
        lowestUp = std::min(lowestUp, car->transform().up().y);
        // Adds up the signed turn of each step, positive to the right. One angle between the first
        // and last heading could not exceed 180 degrees, so a longer turn would be misread.
        turned += glm::degrees(std::atan2(glm::cross(previous, f).y, glm::dot(previous, f)));
        previous = f;
    }
    // up().y is the cosine of the tilt; 0.9 allows about 26 degrees.
    EXPECT_GT(lowestUp, 0.9f);   // leans a little, never tips
    EXPECT_GT(turned, 180.0f);  // steering right turns clockwise seen from above
    for (const auto& w : car->wheels()) EXPECT_TRUE(w.collider->isGrounded());
}

TEST_F(DrivingTest, SuspensionSettlesAtItsTravelAndFollowsAChange) {
    SpawnCar();
    Steps(150);
    for (const auto& w : car->wheels()) {
        // At rest the springs sit at half their travel: 0.05 m of 0.1 m.
        EXPECT_NEAR(w.collider->compression(), 0.05f, 0.01f) << w.collider->gameObject().name();
        EXPECT_NEAR(w.collider->suspensionDistance, 0.1f, 1e-6f);
    }
    const float lowHeight = position().y;

    car->SetFrontSuspensionDistances(0.3f);
    car->SetRearSuspensionDistances(0.3f);
    Steps(150);
    for (const auto& w : car->wheels())
        EXPECT_NEAR(w.collider->compression(), 0.15f, 0.02f) << w.collider->gameObject().name();
    // Half of the extra 0.2 m of travel hangs below: the body rides 0.1 m higher.
    EXPECT_NEAR(position().y - lowHeight, 0.1f, 0.02f);
    EXPECT_LT(glm::length(body().velocity()), 0.05f);
}

TEST_F(DrivingTest, FrontAndRearSuspensionAreSetApart) {
    SpawnCar();
    car->SetFrontSuspensionDistances(0.25f);
    car->SetRearSuspensionDistances(0.05f);
    Steps(150);
    for (const auto& w : car->wheels())
        EXPECT_NEAR(w.collider->compression(), w.front ? 0.125f : 0.025f, 0.015f);
    // Half of each travel hangs below the body, 0.125 m in front against 0.025 m behind, which
    // lifts the nose.
    EXPECT_GT(car->transform().forward().y, 0.01f);  // the nose sits higher
}

TEST_F(DrivingTest, GearboxShiftsUpAndReversesFromAStandstill) {
    SpawnCar();
    car->maxspeed = 150.0f;
    std::vector<int> gears;
    input.Hold({1.0f, 0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 1500; ++i) {
        Steps(1);
        // Records changes only, so a gearbox that hunted between two gears would leave repeats in
        // the list and fail the exact comparison.
        if (gears.empty() || gears.back() != car->currentGear()) gears.push_back(car->currentGear());
    }
    EXPECT_EQ(gears, (std::vector<int>{1, 2, 3, 4, 5}));
    input.Hold({0.0f, 1.0f, 0.0f, 0.0f});
    // The brake input first stops the car, then selects reverse and drives it backwards.
    for (int i = 0; i < 1500 && car->currentGear() != Gearbox::kReverse; ++i) Steps(1);
    EXPECT_EQ(car->currentGear(), Gearbox::kReverse);
    Steps(400);
    EXPECT_LT(speed(), -car->maxReverseSpeed * 0.8f);
    EXPECT_GE(speed(), -car->maxReverseSpeed - 1.0f);
}

// One way to immobilise the car; `name` becomes the test's suffix, so it must be unique and usable
// in a test name.
struct LockoutCase {
    const char* name;
    std::function<void(VehicleController&)> apply;
};

class LockoutTest : public VehicleTest, public ::testing::WithParamInterface<LockoutCase> {};

TEST_P(LockoutTest, CarDoesNotDriveAway) {
    SpawnCar();
    GetParam().apply(*car);
    input.Hold({1.0f, 0.0f, 0.5f, 0.0f});
    Steps(100);
    // Takes the absolute value so that creeping backwards fails too.
    EXPECT_LT(std::abs(speed()), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LockoutTest,
    ::testing::Values(LockoutCase{"engine_off", [](VehicleController& c) { c.KillEngine(); }},
                      LockoutCase{"no_control", [](VehicleController& c) { c.SetCanControl(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrivingTest, MoreEngineTorqueAcceleratesHarder) {
    auto timeTo100 = [&](float torque) {
        // The helper runs twice within one test, so each run clears the fixture before spawning
        // its own car.
        VehicleTest::TearDown();
        SpawnCar(kOpenGround + Vector3(torque * 0.01f, 0.0f, 0.0f));
        car->maxEngineTorque = torque;
        float t = 0.0f;
        input.Hold({1.0f, 0.0f, 0.0f, 0.0f});
        while (speed() < 100.0f && t < 60.0f) {
            Steps(1);
            t += static_cast<float>(kStep);
        }
        Destroy(car->gameObject());
        Steps(1);
        return t;
    };
    const float slow = timeTo100(500.0f);
    const float quick = timeTo100(1200.0f);
    // Shows that the weaker car really reached 100 km/h and did not just run into the 60 s limit,
    // which would make the comparison below meaningless.
    EXPECT_LT(slow, 60.0f);
    EXPECT_LT(quick, slow * 0.8f);
}

}  // namespace
}  // namespace cabbie::testkit
