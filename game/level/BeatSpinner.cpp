/*
 * Turns the prop by speed times the game time since its last turn, on a repeating call.
 */
#include "game/level/BeatSpinner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

namespace {
constexpr float kFirstTurn = 2.0f;  // s after start
}  // namespace

void BeatSpinner::Awake() { RegisterInvoke("Spin", &BeatSpinner::Spin); }

void BeatSpinner::Start() {
    turnedAt_ = Time::timerBase() + kFirstTurn;
    InvokeRepeating("Spin", kFirstTurn, beat_);
}

void BeatSpinner::Spin() {
    const float now = Time::time();
    // At 90 degrees per second, 0.1 s since the last turn gives 9 degrees.
    transform().Rotate(axis_ * (speed * std::max(0.0f, now - turnedAt_)), true);
    turnedAt_ = now;
}

}  // namespace cabbie
