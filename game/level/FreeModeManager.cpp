#include "game/level/FreeModeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

void FreeModeManager::Awake() {
    // Read through the tables' sizes: a stored value past the end picks the last entry.
    carCounter = Prefs::GetIndex(PrefKeys::Car, static_cast<int>(cars.size()));
    carSpawnCounter = Prefs::GetIndex(PrefKeys::CarSpawnCounter, static_cast<int>(playerSpawnPoint.size()));
}

void FreeModeManager::Start() {
    if (cars.empty()) return;
    Transform* at = playerSpawnPoint.empty() ? nullptr : playerSpawnPoint[static_cast<std::size_t>(carSpawnCounter)].get();
    playerCar = Instantiate(cars[static_cast<std::size_t>(carCounter)], at ? at->position() : Vector3(0.0f),
                            at ? at->rotation() : math::Identity());
}

void FreeModeManager::Next() {
    Prefs::SetInt(PrefKeys::CarSpawnCounter, NextRide(Prefs::GetInt(PrefKeys::CarSpawnCounter)));
    SceneManager::LoadScene("Main");  // the gameplay scene sets the next ride up
}

}  // namespace cabbie
