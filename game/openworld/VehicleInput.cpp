/*
 * Gathers the player's driving controls into one struct, from the keyboard or the touch layout, so
 * that callers need not know which is in use.
 */
#include "game/openworld/VehicleInput.h"

#include "engine/input/Input.h"
#include "game/openworld/GameControl.h"

namespace cabbie::openworld {

PlayerDriveInput ReadPlayerDriveInput() {
    PlayerDriveInput in;
    const GameControl* control = GameControl::manager.get();
    // Without a GameControl the keyboard is used.
    if (!control || control->controlMode == ControlMode::simple) {
        in.steer = Input::GetAxis("Horizontal");
        in.steerStep = 0.1f;
        in.accel = Input::GetAxis("Vertical");
        in.brake = Input::GetButton("Jump");
        in.shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    } else {
        in.steer = GameControl::steerAmount;
        in.steerStep = 0.07f;
        // The forward pedal wins when both are pressed; accelBack counts just while accelFwd is 0.
        in.accel = GameControl::accelFwd != 0.0f ? GameControl::accelFwd : GameControl::accelBack;
        in.brake = GameControl::brake;
        in.shift = GameControl::shift;
    }
    return in;
}

}  // namespace cabbie::openworld
