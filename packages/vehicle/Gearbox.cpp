/*
 * Chooses the gear from signed road speed and the pedals, then moves the engine speed towards a
 * target for that gear. A timer reset by every shift spaces out changes between forward gears,
 * while going into or out of reverse ignores it.
 */
#include "packages/vehicle/Gearbox.h"

#include <algorithm>
#include <cmath>

namespace cabbie {

void Gearbox::Update(float speed, float top, const VehicleInputs& in, float dt) {
    sinceShift_ += dt;
    top = std::max(top, 1.0f);
    constexpr float kStandstill = 2.0f;  // km/h
    if (gear_ == kReverse) {
        if (in.throttle > 0.05f && speed > -kStandstill) {
            gear_ = 1;
            sinceShift_ = 0.0f;
        }
    } else if (in.brake > 0.05f && in.throttle <= 0.05f && std::abs(speed) < kStandstill) {
        gear_ = kReverse;
        sinceShift_ = 0.0f;
    } else if (sinceShift_ >= kShiftTime) {
        const float share = speed / top;
        if (gear_ < kForwardGears && share > kUpshift[static_cast<std::size_t>(gear_ - 1)]) {
            ++gear_;
            // Shifting down waits for 85% of the speed share that shifted up, so a car hovering at
            // a threshold doesn't flip between gears; a threshold of 0.40 would give 0.34.
            sinceShift_ = 0.0f;
        } else if (gear_ > 1 && share < kUpshift[static_cast<std::size_t>(gear_ - 2)] * 0.85f) {
            --gear_;
            sinceShift_ = 0.0f;
        }
    }
    // Engine speed climbs through each gear's band of road speed.
    float lo = 0.0f, hi = kUpshift[0];
    if (gear_ > 1) {
        lo = kUpshift[static_cast<std::size_t>(gear_ - 2)] * 0.85f;
        hi = gear_ <= kForwardGears - 1 ? kUpshift[static_cast<std::size_t>(gear_ - 1)] : 1.0f;
    }
    const float share = std::abs(speed) / top;
    const float t = std::clamp((share - lo) / std::max(1e-3f, hi - lo), 0.0f, 1.0f);
    const float target = kIdleRpm + (kRedlineRpm - kIdleRpm) * t * std::max(0.3f, in.throttle);
    // Closes 16% of the gap in a 0.02 s step; the cap keeps long steps from overshooting.
    rpm_ += (target - rpm_) * std::min(1.0f, dt * 8.0f);
}

}  // namespace cabbie
