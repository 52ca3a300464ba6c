/*
 * Switches its object off from inside OnEnable, so the memory test is repeated at each enabling.
 */
#include "game/citylife/DisAbleAiCar.h"

#include "engine/core/GameObject.h"
#include "game/citylife/TrafficDisablingCollider.h"

namespace cabbie {

void DisAbleAiCar::OnEnable() {
    if (IsLowMemoryDevice()) gameObject().SetActive(false);
}

}  // namespace cabbie
