/*
 * Scales each frame's turn by the frame time, which keeps the speed independent of frame rate.
 */
#include "game/level/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cabbie {

void Rotator::LateUpdate() { transform().Rotate(math::kForward * (-200.0f * Time::deltaTime()), true); }

}  // namespace cabbie
