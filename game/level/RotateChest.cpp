/*
 * Turns the object by the game time that has passed, not by a fixed step, so late beats lose no
 * angle.
 */
#include "game/level/RotateChest.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

namespace {
constexpr float kFirstTurn = 2.0f;  // s after start
constexpr float kBeat = 0.05f;       // s between turns
}  // namespace

void RotateChest::Awake() { RegisterInvoke("Spin", &RotateChest::Spin); }

void RotateChest::Start() {
    // Set to the moment of the first beat, so the 2 s wait adds no turn.
    turnedAt_ = Time::timerBase() + kFirstTurn;
    InvokeRepeating("Spin", kFirstTurn, kBeat);
}

void RotateChest::Spin() {
    const float now = Time::time();
    transform().Rotate(math::kUp * (speed * std::max(0.0f, now - turnedAt_)), true);
    turnedAt_ = now;
}

}  // namespace cabbie
