#pragma once
// The game's buzz on a crash and on switching vibration on: through the player's controllers
// or the device's motor, only while the stored "Vibration" choice is on. The choice is read
// each time, so a change on the settings page applies at once.
namespace cabbie::startup {

// Vibrates when the player's choice allows it; false when it does not or no device shook.
bool Vibrate(float strength, float seconds);

// A hit in a level: short and firm.
inline constexpr float kCrashStrength = 0.7f;
inline constexpr float kCrashSeconds = 0.25f;  // s

}  // namespace cabbie::startup
