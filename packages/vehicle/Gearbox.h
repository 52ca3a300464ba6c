#pragma once
// A simple automatic gearbox: five forward gears chosen by speed as a share of the car's top
// speed, and reverse when the driver brakes at a standstill.
#include <array>

#include "packages/vehicle/VehicleInput.h"

namespace cabbie {

class Gearbox {
public:
    static constexpr int kReverse = -1;
    static constexpr int kForwardGears = 5;
    // Torque multiplication of each forward gear; reverse uses the first.
    static constexpr std::array<float, kForwardGears> kRatios{3.0f, 2.1f, 1.6f, 1.25f, 1.0f};
    // Upshift points as a share of top speed.
    static constexpr std::array<float, kForwardGears - 1> kUpshift{0.22f, 0.40f, 0.58f, 0.78f};
    static constexpr float kIdleRpm = 800.0f, kRedlineRpm = 7000.0f;
    static constexpr float kShiftTime = 0.25f;  // s between changes

    // `speed` is forward speed (km/h, negative backwards); `top` the top speed (km/h).
    void Update(float speed, float top, const VehicleInputs& in, float dt);
    void Reset() { *this = Gearbox{}; }

    int gear() const { return gear_; }  // -1 reverse, 1 .. 5 forward
    float ratio() const { return kRatios[static_cast<std::size_t>(gear_ < 1 ? 0 : gear_ - 1)]; }
    bool reversing() const { return gear_ == kReverse; }
    float engineRpm() const { return rpm_; }

private:
    int gear_ = 1;
    float sinceShift_ = kShiftTime;
    float rpm_ = kIdleRpm;
};

}  // namespace cabbie
