#pragma once
// The driving brain of an open-world car or bike: it holds the vehicle's mode and the commands
// the vehicle's controller follows while a computer drives it, and gets back what the controller
// reports. City traffic is driven by the traffic package; a car the player has left runs its
// engine with nobody at the wheel, so the brain's own commands are a standstill.
#include "engine/core/Component.h"
#include "game/openworld/VehicleStatus.h"

namespace cabbie::openworld {

class AIVehicle : public Component {
public:
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;
    // Commands in AI mode: throttle -1 .. 1, steering -1 .. 1, hand brake.
    float AIAccel = 0.0f, AISteer = 0.0f;
    bool AIBrake = false;
    // Written back by the controller.
    float vehicleSpeed = 0.0f;  // km/h
    bool AIActive = false;
    bool automaticGear = true, neutralGear = false;
    int currentGear = 0;
    float motorRPM = 0.0f;
    float powerShift = 100.0f;
};

}  // namespace cabbie::openworld
