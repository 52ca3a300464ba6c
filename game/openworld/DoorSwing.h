#pragma once
// One step of a swinging door: its local rotation moves a fraction `factor` (clamped to 0..1)
// of the way toward `targetEuler` (degrees) by normalised linear interpolation. Doors swing
// visibly because a step runs on every frame for as long as its condition holds.
#include "engine/core/Transform.h"

namespace cabbie {

void DoorStep(Transform& door, Vector3 targetEuler, float factor);

}  // namespace cabbie
