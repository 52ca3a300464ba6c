/*
 * Turns the state of the input layer into the pedals, steering and handbrake of one control
 * scheme, fixed when the source is made. Read branches on that scheme: the two axis schemes split
 * one vertical axis into two pedals, while the rest share FromButtons and differ only in where
 * their steering comes from. Touch buttons alone go through RampSteer, which keeps its steering
 * and last read time between calls. UsePlayerControls gives the vehicle package a keyboard source
 * and one source for each mobile controller.
 */
#include "packages/vehicle/InputVehicleSource.h"

#include <algorithm>
#include <memory>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "packages/vehicle/VehiclePackage.h"

namespace cabbie {

namespace {

float Pedal(float axis) { return std::clamp(axis, 0.0f, 1.0f); }

VehicleInputs FromButtons(float steer) {
    VehicleInputs in;
    in.throttle = Input::GetButton(InputVehicleSource::kAccelerate) ? 1.0f : 0.0f;
    in.brake = Input::GetButton(InputVehicleSource::kBrake) ? 1.0f : 0.0f;
    in.handbrake = Input::GetButton(InputVehicleSource::kHandbrake) ? 1.0f : 0.0f;
    in.steer = std::clamp(steer, -1.0f, 1.0f);
    return in;
}

}  // namespace

InputVehicleSource::Scheme InputVehicleSource::SchemeFor(MobileController mobile) {
    switch (mobile) {
        case MobileController::TouchScreen: return Scheme::TouchButtons;
        case MobileController::Gyro: return Scheme::Tilt;
        case MobileController::SteeringWheel: return Scheme::SteeringWheel;
        case MobileController::Joystick: return Scheme::Joystick;
    }
    return Scheme::TouchButtons;
}

float InputVehicleSource::RampSteer(float target, float time) {
    // A negative lastRead_ marks the first read, which has no earlier time and so moves nothing. A
    // clock that went back also counts as no time passed.
    const float dt = lastRead_ < 0.0f ? 0.0f : std::max(0.0f, time - lastRead_);
    lastRead_ = time;
    // At the default rate of 3, reads 0.02 s apart move the steering by 0.06 each, so centre to
    // full lock takes a third of a second. Letting go ramps back to 0 at the same rate.
    steer_ = math::MoveTowards(steer_, target, steerRate * dt);
    return steer_;
}

VehicleInputs InputVehicleSource::Read(float time) {
    switch (scheme_) {
        case Scheme::Keyboard: {
            const float vertical = Input::GetAxis("Vertical");
            VehicleInputs in;
            in.throttle = Pedal(vertical);
            in.brake = Pedal(-vertical);
            in.steer = std::clamp(Input::GetAxis("Horizontal"), -1.0f, 1.0f);
            in.handbrake = Input::GetButton(kHandbrake) ? 1.0f : 0.0f;
            return in;
        }
        case Scheme::TouchButtons: {
            // Both buttons held cancel out to 0, so the steering returns to centre.
            const float target = (Input::GetButton(kRight) ? 1.0f : 0.0f) - (Input::GetButton(kLeft) ? 1.0f : 0.0f);
            return FromButtons(RampSteer(target, time));
        }
        case Scheme::Tilt: return FromButtons(Input::acceleration().x / kFullTilt);
        case Scheme::SteeringWheel: return FromButtons(Input::GetAxis(kWheelAxis));
        case Scheme::Joystick: {
            const float vertical = Input::GetAxis("VerticalJoystick");
            VehicleInputs in;
            in.throttle = Pedal(vertical);
            in.brake = Pedal(-vertical);
            in.steer = std::clamp(Input::GetAxis("HorizontalJoystick"), -1.0f, 1.0f);
            in.handbrake = Input::GetButton(kHandbrake) ? 1.0f : 0.0f;
            return in;
        }
    }
    return {};
}

void UsePlayerControls() {
    VehiclePackage& package = VehiclePackage::Current();
    package.SetKeyboardSource(std::make_shared<InputVehicleSource>(InputVehicleSource::Scheme::Keyboard));
    for (auto mobile : {MobileController::TouchScreen, MobileController::Gyro, MobileController::SteeringWheel,
                        MobileController::Joystick})
        package.SetMobileSource(mobile, std::make_shared<InputVehicleSource>(InputVehicleSource::SchemeFor(mobile)));
}

}  // namespace cabbie
