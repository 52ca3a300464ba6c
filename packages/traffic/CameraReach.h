#pragma once
// Whether any live camera could draw a point: within its far plane (or the per-layer cull
// distance), or, looking straight down, within its square of view.
#include "engine/core/Math.h"

namespace cabbie::traffic {

// `margin` (m) widens every camera's reach: what is moving there now must still be out of
// reach by the time the answer is asked again.
bool WithinCameraReach(Vector3 point, int layer, float margin);

}  // namespace cabbie::traffic
