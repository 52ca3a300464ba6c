/*
 * Draws one random offset and gives point j the pose at offset + j, so no pose is used twice:
 * offset 2 takes poses 2, 3 and 4.
 */
#include "game/level/PickPointController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace cabbie {

void PickPointController::Start() {
    const int a = Random::Range(0, 3);
    for (int j = 0; j < 3; ++j) {
        const auto candidate = static_cast<std::size_t>(a + j);
        Transform* point = pickPoint[static_cast<std::size_t>(j)].get();
        Transform* pose = candidate < pickPointPosition.size() ? pickPointPosition[candidate].get() : nullptr;
        if (!point) continue;
        // A missing pose leaves this point where it was; the others are still placed.
        if (!pose) {
            Debug::LogError("{} needs at least 6 candidate pick-point poses", gameObject().name());
            continue;
        }
        point->SetPositionAndRotation(pose->position(), pose->rotation());
    }
}

}  // namespace cabbie
