#pragma once
// An open-world bike: two wheel colliders in line under a body that is kept upright and leant
// into its turns (the lean grows with steering and speed). The rider's input drives it while
// its brain says the player rides and `driving` is set; otherwise it stands braked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"
#include "game/openworld/VehicleStatus.h"

namespace cabbie {
class Rigidbody;
}

namespace cabbie::openworld {

class AIVehicle;

class BikeControl : public Component {
public:
    Ref<AIVehicle> AIVScript;
    Ref<Rigidbody> myRigidbody;
    Ref<WheelCollider> frontWheel, rearWheel;
    Ref<Transform> frontVisual, rearVisual, handlebars;
    bool driving = false;  // the rider is seated and in control

    float power = 420.0f;         // N·m on the rear wheel at full throttle
    float brakePower = 1800.0f;   // N·m on both wheels
    float maxSteerAngle = 30.0f;  // degrees at a standstill, less with speed
    float maxLean = 35.0f;        // degrees into a full-lock turn at speed
    float topSpeed = 130.0f;      // km/h
    float uprightRate = 6.0f;     // 1/s: how fast the lean error is taken away

    float steer = 0.0f, accel = 0.0f;
    bool brake = false;
    float speed = 0.0f;  // km/h
    float lean = 0.0f;   // degrees the bike leans now (positive to its right)

    VehicleStatus status() const;
    // The lean (degrees) wanted for a steering input at a speed: none at a walk, full at 40 km/h.
    float WantedLean(float steerInput, float kmh) const;

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};

}  // namespace cabbie::openworld
