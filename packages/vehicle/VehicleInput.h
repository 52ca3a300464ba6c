#pragma once
// What the driver asks of the car this step, and where it comes from. The input layer plugs
// in one source per control scheme; tests use ScriptedVehicleInput.
namespace cabbie {

struct VehicleInputs {
    float throttle = 0.0f;   // 0 .. 1
    float brake = 0.0f;      // 0 .. 1; held at a standstill it drives backwards
    float steer = 0.0f;      // -1 full left .. 1 full right
    float handbrake = 0.0f;  // 0 .. 1, rear wheels only
};

class VehicleInputSource {
public:
    virtual ~VehicleInputSource() = default;
    // Read once per fixed step; `time` is game time (s).
    virtual VehicleInputs Read(float time) = 0;
};

}  // namespace cabbie
