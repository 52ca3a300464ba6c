#pragma once
// Builds a four-wheeled car the vehicle package can drive: a body box on a Rigidbody, four
// WheelColliders with visual wheels, and a VehicleController. Car models of the game pass
// their own measures.
#include <string>

#include "engine/core/GameObject.h"

namespace cabbie {

class VehicleController;

struct CarMeasures {
    std::string name = "Car";
    float mass = 1350.0f;                 // kg
    Vector3 bodySize{1.8f, 1.1f, 4.4f};   // m
    float bodyClearance = 0.3f;           // m from the ground to the body's underside at rest
    float wheelBase = 2.6f;               // m between axles
    float track = 1.56f;                  // m between left and right wheel centres
    float wheelRadius = 0.34f;            // m
    float wheelMass = 20.0f;              // kg
    float suspensionDistance = 0.1f;      // m of travel
    float spring = 35000.0f;              // N/m
    float damper = 4500.0f;               // N·s/m
    int layer = 0;
};

// The car's origin is on the ground between the wheels when it rests on flat road.
VehicleController& BuildCar(const CarMeasures& car_, Vector3 position,
                            Quaternion rotation = math::Identity());
// The same on an object that exists already (a template's root), at its current pose.
VehicleController& BuildCarOn(GameObject& car, const CarMeasures& measures);

}  // namespace cabbie
