#pragma once
// Puts the physics of an open-world car or bike on a built model: the body, its brain, the
// controller with its wheels, and what the player needs to get in (the standing point by the
// door with its "HandleTrigger" volume, the door, the seat). The model faces +z on y = 0.
#include <array>

#include "engine/core/GameObject.h"
#include "game/openworld/VehicleControl.h"

namespace cabbie::openworld {

class BikeControl;

struct CarRigSpec {
    Vector3 bodySize{1.8f, 1.4f, 4.4f};  // m, the collision box standing on the wheels
    float clearance = 0.3f;              // m from the ground to the box
    float mass = 1400.0f;                // kg
    CarSetting setting;
    // A real wheel's mass: a heavy one's spin would weigh the car down as much again.
    WheelSetting wheel{0.4f, 20.0f, 0.2f};
    bool frontDrive = false, rearDrive = true;
    Transform* door = nullptr;  // the driver's door (left side), hinged at its front edge
    bool isBus = false;
};

// `shownWheels`: front right, front left, rear right, rear left visible wheels at their hubs.
VehicleControl& RigCar(GameObject& root, std::array<Transform*, 4> shownWheels, const CarRigSpec& spec);

struct BikeRigSpec {
    float mass = 220.0f;        // kg with its rider's share
    float wheelBase = 1.1f;     // m
    float wheelRadius = 0.33f;  // m
    Vector3 bodySize{0.45f, 0.8f, 1.8f};
};

BikeControl& RigBike(GameObject& root, Transform* frontShown, Transform* rearShown, const BikeRigSpec& spec);

}  // namespace cabbie::openworld
