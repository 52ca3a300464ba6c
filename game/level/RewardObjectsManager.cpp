/*
 * Rolls a separate random number for each box at start, showing it when the roll is below 2.
 */
#include "game/level/RewardObjectsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace cabbie {

void RewardObjectsManager::Start() {
    for (auto& box : mysteryBox)
        if (GameObject* g = box.get()) g->SetActive(Random::Range(0, 3) < 2);
}

}  // namespace cabbie
