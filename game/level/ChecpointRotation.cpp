/*
 * Spins the object about its forward axis, scaled by frame time to keep the rate steady.
 */
#include "game/level/ChecpointRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

void ChecpointRotation::Update() { transform().Rotate(math::kForward * (rotationSpeed * Time::deltaTime()), true); }

}  // namespace cabbie
