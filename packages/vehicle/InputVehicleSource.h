#pragma once
// The player's driving controls read from the game's input, one scheme each: the keyboard
// (and gamepad) axes; the on-screen hold buttons; tilt; the on-screen steering wheel; the
// on-screen joystick. A replayed recording drives through the same input, so it drives the
// same way.
#include "packages/vehicle/VehicleInput.h"
#include "packages/vehicle/VehicleSettings.h"

namespace cabbie {

class InputVehicleSource final : public VehicleInputSource {
public:
    enum class Scheme { Keyboard, TouchButtons, Tilt, SteeringWheel, Joystick };
    explicit InputVehicleSource(Scheme scheme) : scheme_(scheme) {}
    // Per second: how fast a held steering button (touch buttons, keys) reaches full lock.
    float steerRate = 3.0f;
    static Scheme SchemeFor(MobileController mobile);

    VehicleInputs Read(float time) override;

    // Names the on-screen controls set (virtual buttons and axes of the input layer).
    static constexpr const char* kAccelerate = "Accelerate";
    static constexpr const char* kBrake = "Brake";
    static constexpr const char* kLeft = "SteerLeft";
    static constexpr const char* kRight = "SteerRight";
    static constexpr const char* kHandbrake = "Handbrake";
    static constexpr const char* kWheelAxis = "SteeringWheel";
    // Tilt past this many g of sideways gravity is full lock.
    static constexpr float kFullTilt = 0.45f;

private:
    float RampSteer(float target, float time);
    Scheme scheme_;
    float steer_ = 0.0f;
    float lastRead_ = -1.0f;
};

// Plugs one source per scheme into the current engine's vehicle package.
void UsePlayerControls();

}  // namespace cabbie
