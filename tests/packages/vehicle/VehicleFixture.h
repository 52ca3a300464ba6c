#pragma once
// The test ground with one car on it, preset 3 as the game selects it, driven by a script.
#include <gtest/gtest.h>

#include <cmath>

#include "content/testground/TestGround.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/vehicle/CarBuilder.h"
#include "packages/vehicle/ScriptedVehicleInput.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/support/TestWorld.h"

namespace cabbie::testkit {

class VehicleTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;  // s
    TestWorld world;
    testground::TestGround ground = testground::BuildTestGround();
    ScriptedVehicleInput input;
    VehicleController* car = nullptr;

    // An open stretch of the ground, clear of the ramp, kerb and cones.
    static constexpr Vector3 kOpenGround{-150.0f, 0.0f, 600.0f};

    VehicleController& SpawnCar(Vector3 at = {0.0f, 0.0f, 0.0f}, float headingDegrees = 0.0f) {
        car = &BuildCar(CarMeasures{}, at, math::AngleAxis(headingDegrees, math::kUp));
        car->SelectBehaviourPreset(3);
        car->SetCanControl(true);
        car->StartEngine();
        car->SetInputSource(&input);
        return *car;
    }
    void Steps(int n) { world.Frames(n, kStep); }
    Rigidbody& body() { return *car->rigidbody(); }
    Vector3 position() { return car->transform().position(); }
    float speed() { return car->speed(); }  // km/h
    // Drives until the car reaches `kmh` or `seconds` pass; returns whether it got there.
    bool AccelerateTo(float kmh, float seconds = 30.0f, float steer = 0.0f) {
        input.Hold({1.0f, 0.0f, steer, 0.0f});
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            Steps(1);
            if (speed() >= kmh) return true;
        }
        return false;
    }
    // Throttle that holds a speed (a driver's foot), steering as given, for one step.
    void HoldSpeed(float kmh, float steer) {
        const float error = kmh - speed();
        input.Hold({std::clamp(error * 0.3f, 0.0f, 1.0f), error < -5.0f ? 0.3f : 0.0f, steer, 0.0f});
        Steps(1);
    }
};

}  // namespace cabbie::testkit
