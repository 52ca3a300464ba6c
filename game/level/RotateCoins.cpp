/*
 * The turning is driven by a repeating invoke rather than Update, under the name that Awake
 * registers before Start uses it.
 */
#include "game/level/RotateCoins.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

void RotateCoins::Awake() { RegisterInvoke("Spin", &RotateCoins::Spin); }
void RotateCoins::Start() { InvokeRepeating("Spin", 2.0f, 0.03f); }
void RotateCoins::Spin() { transform().Rotate(math::kForward * (speed * Time::deltaTime()), true); }

}  // namespace cabbie
