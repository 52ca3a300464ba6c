/*
 * Drives the car and the bike through throttle, braking, gears, nitro, steering and water, and
 * checks speed, gear and posture after simulated time. Input goes in through GameControl's static
 * fields, which the vehicles read as frames run, so a test changes a field and then steps the
 * world. Driven supplies a car that is already settled and under player control, while tests of
 * parked or manual behaviour set up their own. Speeds on the vehicles are in km/h, body velocities
 * in m/s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/game/openworld/VehicleRigFixture.h"

namespace cabbie::openworld {
namespace {

using testing::DrivingWorld;
using testing::TestBike;
using testing::TestCar;

// The car is created after the world, and the body and brain are references to its components, so
// the order of these members matters.
struct Driven {
    DrivingWorld w;
    VehicleControl& car = TestCar({0.0f, 0.0f, 0.0f});
    Rigidbody& body = *car.GetComponent<Rigidbody>();
    AIVehicle& brain = *car.GetComponent<AIVehicle>();

    Driven() {
        // Player control is recorded in two places, the brain's status and the car's own flag, and
        // both are set before the settling second.
        brain.vehicleStatus = VehicleStatus::Player;
        car.player = true;
        w.world.Run(1.0);  // settle on its springs
    }
    // Both pedals are written on each call, so a phase that brakes also releases the throttle of
    // the phase before. Pulling back is negative, with -1 as full.
    void Throttle(float fwd, float back = 0.0f) {
        GameControl::accelFwd = fwd;
        GameControl::accelBack = back;
    }
    // A dot product above 0.9 means a tilt of less than about 26 degrees.
    bool Upright() const { return glm::dot(car.transform().up(), math::kUp) > 0.9f; }
};

TEST(VehicleControl, ParkedCarStandsStillOnItsWheelsWithThePartsFriction) {
    DrivingWorld w;
    VehicleControl& car = TestCar({0.0f, 0.0f, 0.0f});
    w.world.Run(3.0);
    const Rigidbody& body = *car.GetComponent<Rigidbody>();
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
    EXPECT_NEAR(car.transform().position().y, 0.0f, 0.15f);  // on its tyres, not sunk or bounced off
    // Much tighter than Upright: 0.999 allows a tilt of about 2.6 degrees.
    EXPECT_GT(glm::dot(car.transform().up(), math::kUp), 0.999f);
    for (const WheelComponent& wheel : car.wheels) {
        ASSERT_TRUE(wheel.collider);
        EXPECT_TRUE(wheel.collider->isGrounded());
        EXPECT_EQ(wheel.collider->brakeTorque, 60000.0f);  // parked and off: held
    }
}

TEST(VehicleControl, FullThrottleClimbsTheGearsStaysUprightAndStopsWhenBraked) {
    Driven d;
    d.Throttle(1.0f);
    int highest = 0;
    for (int i = 0; i < 10 * 60; ++i) {
        d.w.world.Frame();
        // The highest gear is kept over the whole run, so the check does not depend on which gear
        // the car happens to hold in the last frame.
        highest = std::max(highest, d.car.currentGear);
        ASSERT_TRUE(std::isfinite(d.car.speed));
        ASSERT_TRUE(d.Upright()) << "frame " << i;
    }
    EXPECT_GT(d.car.speed, 80.0f);
    EXPECT_LE(d.car.speed, 220.0f);
    EXPECT_GE(highest, 3);
    EXPECT_EQ(d.brain.currentGear, d.car.currentGear);  // reported to the brain
    // Steering at speed is held to 11 degrees.
    GameControl::steerAmount = 1.0f;
    d.w.world.Run(0.5);
    ASSERT_GT(d.car.speed, 70.0f);
    // All wheels are checked, steered or not. The small addition only absorbs rounding.
    for (const WheelComponent& wheel : d.car.wheels) EXPECT_LE(std::abs(wheel.collider->steerAngle), 11.0f + 1e-4f);
    GameControl::steerAmount = 0.0f;
    d.Throttle(0.0f, -1.0f);
    float stopping = 0.0f;
    // The 5 s bound ends the loop if the car fails to stop, so the test fails at the 3 s check and
    // does not hang. Leaving at 2 km/h matters because the same pedal backs the car away once it
    // has stopped.
    while (d.car.speed > 2.0f && stopping < 5.0f) {
        d.w.world.Frame();
        stopping += testkit::TestWorld::kFrame;
        ASSERT_TRUE(d.Upright());
    }
    EXPECT_LT(stopping, 3.0f);
    EXPECT_TRUE(d.Upright());
}

TEST(VehicleControl, PullingBackAtAStandstillShiftsToReverseAndBacksAway) {
    Driven d;
    ASSERT_EQ(d.car.currentGear, 0);
    // Gear 0 is also the starting gear, so the car is first driven into gear 1. Otherwise finding
    // 0 at the end would not show that a shift took place.
    d.Throttle(1.0f);
    d.w.world.Run(0.5);
    EXPECT_EQ(d.car.currentGear, 1);
    d.Throttle(0.0f, -1.0f);
    d.w.world.Run(6.0);
    EXPECT_EQ(d.car.currentGear, 0);
    // The velocity is projected onto the car's nose, so the sign gives the direction: below -2 m/s
    // is more than 7 km/h backwards.
    EXPECT_LT(glm::dot(d.body.velocity(), d.car.transform().forward()), -2.0f);  // rolling backwards
    EXPECT_LE(d.car.speed, 60.0f + 1.0f);
}

TEST(VehicleControl, GearChangesWaitForTheShiftDelay) {
    DrivingWorld w;
    VehicleControl& car = TestCar({0.0f, 0.0f, 0.0f});
    w.world.Run(2.0);
    car.carSetting.automaticGear = false;  // a manual box: only these calls change gear
    car.NeutralGear = false;
    car.currentGear = 1;
    // A zero delay lets the first shift through at once. From here the waits between calls decide
    // which shifts are accepted.
    car.shiftDelay = 0.0f;
    car.ShiftUp();
    EXPECT_EQ(car.currentGear, 2);
    car.ShiftUp();  // within a second of the last change
    EXPECT_EQ(car.currentGear, 2);
    w.world.Run(1.05);
    car.ShiftUp();
    EXPECT_EQ(car.currentGear, 3);
    w.world.Run(0.5);
    car.ShiftDown();  // a second must pass after going up
    EXPECT_EQ(car.currentGear, 3);
    // Together with the half second before, 1.05 s have passed since the shift up. The refused
    // attempt in between must not have restarted the wait.
    w.world.Run(0.55);
    car.ShiftDown();
    EXPECT_EQ(car.currentGear, 2);
    w.world.Run(0.15);  // a tenth after going down
    car.ShiftDown();
    EXPECT_EQ(car.currentGear, 1);
    w.world.Run(0.15);
    car.ShiftDown();  // out of first: neutral
    EXPECT_EQ(car.currentGear, 0);
    EXPECT_TRUE(car.NeutralGear);
    w.world.Run(1.05);
    car.ShiftUp();  // from neutral into first
    EXPECT_EQ(car.currentGear, 1);
    EXPECT_FALSE(car.NeutralGear);
    car.currentGear = 5;
    // Waits out the delay so that the refusal can only come from gear 5 being the last one.
    w.world.Run(1.05);
    car.ShiftUp();  // the top gear
    EXPECT_EQ(car.currentGear, 5);
}

TEST(VehicleControl, ANitroReserveBurnsForTwoAndAHalfSecondsAndRefillsInFive) {
    Driven d;
    d.Throttle(1.0f);
    d.w.world.Run(6.0);
    ASSERT_GT(d.car.speed, 50.0f);
    // Checked before the button is pressed, so a car that is too slow or in too low a gear fails
    // here and not as a wrong burning time.
    ASSERT_GT(d.car.currentGear, 1);
    ASSERT_FLOAT_EQ(d.car.powerShift, 100.0f);
    GameControl::shift = true;
    float burnt = 0.0f;
    // The loop runs until the car withdraws the nitro by itself. A reserve of 100 gone in 2.5 s is
    // 40 a second, and refilling in 5 s is 20 a second.
    while (d.car.shifmotor && burnt < 5.0f) {
        d.w.world.Frame();
        burnt += testkit::TestWorld::kFrame;
    }
    EXPECT_NEAR(burnt, 2.5f, 0.05f);  // spent: no nitro until it has some reserve again
    EXPECT_LT(d.car.powerShift, 1.0f);
    // The button is still held at this point, so the torque falling back to the ordinary power
    // comes from the empty reserve.
    EXPECT_FLOAT_EQ(d.car.curTorque, d.car.carSetting.carPower);
    GameControl::shift = false;
    float refill = 0.0f;
    while (d.car.powerShift < 100.0f && refill < 10.0f) {
        d.w.world.Frame();
        refill += testkit::TestWorld::kFrame;
    }
    EXPECT_NEAR(refill, 5.0f, 0.1f);
    EXPECT_TRUE(d.car.shifmotor);
}

TEST(VehicleControl, ASuddenStopLoosensTheTyres) {
    Driven d;
    // A stop is judged by comparing the last speed with the present one. Pretending it was 80
    // while the body moves at 60 gives a drop of 20 km/h within one step.
    d.car.lastSpeed = 80.0f;
    d.car.slip = 1.0f;
    d.body.setVelocity(d.car.transform().forward() * (60.0f / 3.6f));
    // Exactly one physics step, because later ones tighten the tyres again. 80 / 15 is about 5.33,
    // and the lower bound of 4.8 allows for the tightening within this step.
    d.w.world.Frames(1, Time::fixedDeltaTime());
    // Loosened to 80 / 15, then the step's four wheels begin to tighten it again.
    EXPECT_GT(d.car.slip, 0.9f * 80.0f / 15.0f);
    EXPECT_LE(d.car.slip, 80.0f / 15.0f);
    d.w.world.Run(3.0);
    EXPECT_LT(d.car.slip, 80.0f / 15.0f - 1.0f);  // recovering
}

TEST(VehicleControl, EngineSpeedPastTheRedLineReadsAsItsCeiling) {
    // 5600 reads as 5200 while 5500 passes unchanged, so past the red line the reading drops back
    // below it and does not rest on it.
    EXPECT_EQ(VehicleControl::ShownRPM(5600.0f), 5200.0f);
    EXPECT_EQ(VehicleControl::ShownRPM(5500.0f), 5500.0f);
    EXPECT_EQ(VehicleControl::ShownRPM(3000.0f), 3000.0f);
}

TEST(BikeControl, StaysUprightGoingStraightAndLeansIntoATurn) {
    DrivingWorld w;
    BikeControl& bike = TestBike({0.0f, 0.0f, 0.0f});
    w.world.Run(1.0);
    EXPECT_GT(glm::dot(bike.transform().up(), math::kUp), 0.999f);  // parked, upright on two wheels
    bike.GetComponent<AIVehicle>()->vehicleStatus = VehicleStatus::Player;
    // The bike needs its own driving flag in addition to the player status on its brain.
    bike.driving = true;
    GameControl::accelFwd = 1.0f;
    w.world.Run(5.0);
    EXPECT_GT(bike.speed, 40.0f);
    EXPECT_NEAR(bike.lean, 0.0f, 2.0f);
    GameControl::steerAmount = 1.0f;
    // The throttle is eased for the turn, and the steepest lean of the next three seconds is kept,
    // as the bike may straighten before they end.
    GameControl::accelFwd = 0.3f;
    float most = 0.0f;
    for (int i = 0; i < 3 * 60; ++i) {
        w.world.Frame();
        most = std::max(most, bike.lean);
        // 0.5 allows a tilt of up to 60 degrees, far more than for the car, because leaning is
        // expected here and only a fall should fail.
        ASSERT_GT(glm::dot(bike.transform().up(), math::kUp), 0.5f) << "fell over at frame " << i;
    }
    EXPECT_GT(most, 10.0f);  // into the right-hand turn
    EXPECT_LE(most, bike.maxLean + 3.0f);
    GameControl::steerAmount = 0.0f;
    GameControl::accelFwd = 0.0f;
    GameControl::accelBack = -1.0f;  // brakes, and from a standstill backs away at a crawl
    float stopping = 0.0f;
    while (bike.speed > 3.0f && stopping < 6.0f) {
        w.world.Frame();
        stopping += testkit::TestWorld::kFrame;
    }
    EXPECT_LT(stopping, 4.0f);
    EXPECT_GT(glm::dot(bike.transform().up(), math::kUp), 0.95f);
    // The brake stays on after the stop, so the bike must now be moving against its own forward
    // direction, at no more than about 12 km/h.
    w.world.Run(4.0);
    EXPECT_LT(glm::dot(bike.GetComponent<Rigidbody>()->velocity(), bike.transform().forward()), 0.0f);
    EXPECT_LE(bike.speed, 12.0f + 1.0f);
}

}  // namespace
}  // namespace cabbie::openworld

namespace cabbie::openworld {
namespace {

// A scene of its own: the floor, water at the bumper (a solid body or a trigger volume, as
// the city's river is) and a car rolling into it at 30 km/h.
TEST(VehicleControl, OnlyThePlayersCarInTheWaterReloadsTheWorld) {
    for (bool trigger : {false, true})
    for (VehicleStatus mode : {VehicleStatus::EmptyOn, VehicleStatus::Player}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        // A plain world is used because floor, water and car must all be made by the scene's
        // builder; reloading the scene then rebuilds them and raises the counter.
        testkit::TestWorld w;
        int builds = 0;
        w.engine().Scenes().Register({"Riverbank", 4, {[&builds, mode, trigger] {
                                          ++builds;
                                          GameObject& floor = GameObject::Create("Floor");
                                          for (int k = -1; k <= 1; ++k)
                                              floor.AddComponent<BoxCollider>(Vector3(60.0f, 1.0f, 60.0f),
                                                                              Vector3(0.0f, -0.5f, 60.0f * k));
                                          GameObject& water = GameObject::Create("River");
                                          water.setTag("Water");
                                          // The water is 4 m deep around z = 4.25, so its near
                                          // side is at 2.25, just ahead of a car standing at the
                                          // origin.
                                          water.transform().setPosition({0.0f, 0.0f, 4.25f});
                                          water.AddComponent<BoxCollider>(Vector3(20.0f, 2.0f, 4.0f), Vector3(0.0f, 1.0f, 0.0f))
                                              .setIsTrigger(trigger);
                                          VehicleControl& car = testing::TestCar(Vector3(0.0f));
                                          car.GetComponent<AIVehicle>()->vehicleStatus = mode;
                                          // Rolling only the first time: the reloaded world starts at rest.
                                          if (builds == 1) car.GetComponent<Rigidbody>()->setVelocity({0.0f, 0.0f, 30.0f / 3.6f});
                                      }}});
        SceneManager::LoadScene(4);
        w.Frame();
        // Confirms that loading built the scene once and that nothing has reloaded it before the
        // car has had time to roll.
        ASSERT_EQ(builds, 1);
        w.Run(2.0);
        // With the player's car, entering the water adds a second build, and the car at rest in
        // that one adds no third. An empty car rolls in the same way and the count stays at 1.
        EXPECT_EQ(builds, mode == VehicleStatus::Player ? 2 : 1) << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace cabbie::openworld
