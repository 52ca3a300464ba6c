/*
 * Keeps the pressed state of the on-screen driving buttons and mirrors it into the input layer's
 * virtual buttons, where the touch-button source reads it. Enabling publishes the states, gives
 * the package a new source and marks the buttons as shown; disabling clears that mark and releases
 * them.
 */
#include "packages/vehicle/MobileButtons.h"

#include "engine/input/Input.h"
#include "packages/vehicle/VehiclePackage.h"

namespace cabbie {

const char* MobileButtons::NameOf(Button b) {
    switch (b) {
        case Button::Gas: return InputVehicleSource::kAccelerate;
        case Button::Brake: return InputVehicleSource::kBrake;
        case Button::Left: return InputVehicleSource::kLeft;
        case Button::Right: return InputVehicleSource::kRight;
        case Button::Handbrake: return InputVehicleSource::kHandbrake;
    }
    return InputVehicleSource::kAccelerate;
}

void MobileButtons::SetPressed(Button b, bool pressed) {
    // The enum value is the index, so a new button needs a larger pressed_ as well as a case in
    // NameOf.
    pressed_[static_cast<std::size_t>(b)] = pressed;
    Input::SetVirtualButton(NameOf(b), pressed);
}

void MobileButtons::OnEnable() {
    // Shown buttons are there to read before a finger first presses one.
    for (int b = 0; b < static_cast<int>(pressed_.size()); ++b)
        Input::SetVirtualButton(NameOf(static_cast<Button>(b)), pressed_[static_cast<std::size_t>(b)]);
    // A new source starts with centred steering. It takes a copy of steerRate, so a later change
    // to the field counts from the next enable.
    source_ = std::make_shared<InputVehicleSource>(InputVehicleSource::Scheme::TouchButtons);
    source_->steerRate = steerRate;
    VehiclePackage& package = VehiclePackage::Current();
    package.SetMobileSource(MobileController::TouchScreen, source_);
    package.setMobileButtonsEnabled(true);
}

void MobileButtons::OnDisable() {
    VehiclePackage& package = VehiclePackage::Current();
    package.setMobileButtonsEnabled(false);
    // SetPressed clears both pressed_ and the virtual button; otherwise a button held while the
    // widgets go away would stay pressed.
    for (int b = 0; b < static_cast<int>(pressed_.size()); ++b) SetPressed(static_cast<Button>(b), false);
}

}  // namespace cabbie
