#pragma once
// The engine loop is one recording at one engine speed; the car plays it faster or slower
// to follow its revs.
namespace cabbie {

inline constexpr float kEngineLoopRpm = 1500.0f;  // rpm the engine loop was made at
inline constexpr float kEngineIdleRpm = 800.0f;   // rpm

// AudioSource pitch for an engine turning at `rpm`: 1 at kEngineLoopRpm, proportional to the
// revs, kept within 0.5..3.5 so idle still rumbles and the red line does not squeak.
float EngineSoundPitch(float rpm);

}  // namespace cabbie
