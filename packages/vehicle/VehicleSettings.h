#pragma once
// Package-wide choices of how the player drives: keyboard or a mobile scheme.
namespace cabbie {

enum class ControllerType { Keyboard, Mobile };
enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

struct VehicleSettings {
    ControllerType controllerType = ControllerType::Keyboard;
    MobileController mobileController = MobileController::TouchScreen;
};

}  // namespace cabbie
