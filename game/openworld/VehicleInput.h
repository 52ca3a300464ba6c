#pragma once
// What the player asks of a car or a bike this physics step: the keyboard's axes, hand brake
// and nitro keys in keyboard mode, the touch layout's buttons otherwise.
namespace cabbie::openworld {

struct PlayerDriveInput {
    float steer = 0.0f;      // target, -1 .. 1
    float steerStep = 0.1f;  // the most the steering moves toward it in one step
    float accel = 0.0f;      // -1 .. 1
    bool brake = false, shift = false;
};

PlayerDriveInput ReadPlayerDriveInput();

}  // namespace cabbie::openworld
