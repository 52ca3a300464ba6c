/*
 * Holds one shared input source for the keyboard and one for each mobile scheme. The choice
 * between them is made anew from the settings at each ActiveSource call, so a changed setting
 * needs no further step.
 */
#include "packages/vehicle/VehiclePackage.h"

#include "engine/core/Engine.h"

namespace cabbie {

VehiclePackage& VehiclePackage::Current() {
    return Engine::Current().EnsureModule<VehiclePackage>();
}

void VehiclePackage::SetKeyboardSource(std::shared_ptr<VehicleInputSource> source) {
    keyboard_ = std::move(source);
}

void VehiclePackage::SetMobileSource(MobileController scheme,
                                     std::shared_ptr<VehicleInputSource> source) {
    // The mask keeps the index inside the four slots; Joystick, value 3, takes the last.
    mobile_[static_cast<std::size_t>(scheme) & 3] = std::move(source);
}

void VehiclePackage::SetAllSources(const std::shared_ptr<VehicleInputSource>& source) {
    keyboard_ = source;
    mobile_.fill(source);
}

VehicleInputSource* VehiclePackage::ActiveSource() const {
    if (settings_.controllerType == ControllerType::Keyboard) return keyboard_.get();
    return mobile_[static_cast<std::size_t>(settings_.mobileController) & 3].get();
}

}  // namespace cabbie
