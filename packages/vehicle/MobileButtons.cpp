#include "packages/vehicle/MobileButtons.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "packages/vehicle/VehiclePackage.h"

namespace cabbie {

void MobileButtons::OnEnable() {
    VehiclePackage& package = VehiclePackage::Current();
    package.SetMobileSource(MobileController::TouchScreen,
                            std::static_pointer_cast<MobileButtons>(Shared()));
    package.setMobileButtonsEnabled(true);
}

void MobileButtons::OnDisable() {
    VehiclePackage& package = VehiclePackage::Current();
    package.SetMobileSource(MobileController::TouchScreen, nullptr);
    package.setMobileButtonsEnabled(false);
    pressed_.fill(false);
}

VehicleInputs MobileButtons::Read(float time) {
    const float dt = lastRead_ < 0.0f ? 0.0f : std::max(0.0f, time - lastRead_);
    lastRead_ = time;
    const float target = (IsPressed(Button::Right) ? 1.0f : 0.0f) - (IsPressed(Button::Left) ? 1.0f : 0.0f);
    steer_ = math::MoveTowards(steer_, target, steerRate * dt);
    VehicleInputs in;
    in.throttle = IsPressed(Button::Gas) ? 1.0f : 0.0f;
    in.brake = IsPressed(Button::Brake) ? 1.0f : 0.0f;
    in.handbrake = IsPressed(Button::Handbrake) ? 1.0f : 0.0f;
    in.steer = steer_;
    return in;
}

}  // namespace cabbie
