/*
 * Spins by elapsed game time on a repeating beat, so the rate does not depend on how punctual the
 * beat is.
 */
#include "game/level/RotateCoins.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

namespace {
constexpr float kFirstTurn = 2.0f;  // s after start
constexpr float kBeat = 0.03f;       // s between turns
}  // namespace

void RotateCoins::Awake() { RegisterInvoke("Spin", &RotateCoins::Spin); }

void RotateCoins::Start() {
    // Dates the last turn at the first beat, leaving out the initial wait.
    turnedAt_ = Time::timerBase() + kFirstTurn;
    InvokeRepeating("Spin", kFirstTurn, kBeat);
}

void RotateCoins::Spin() {
    const float now = Time::time();
    transform().Rotate(math::kForward * (speed * std::max(0.0f, now - turnedAt_)), true);
    turnedAt_ = now;
}

}  // namespace cabbie
