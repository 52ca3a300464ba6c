/*
 * Awake registers Spin under its name before Start schedules it, since the repeating invoke refers
 * to it by that name.
 */
#include "game/level/RotateChest.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

void RotateChest::Awake() { RegisterInvoke("Spin", &RotateChest::Spin); }
void RotateChest::Start() { InvokeRepeating("Spin", 2.0f, 0.05f); }
void RotateChest::Spin() { transform().Rotate(math::kUp * (speed * Time::deltaTime()), true); }

}  // namespace cabbie
