/*
 * Chooses the ground's material once, at start, from the stored mode and level.
 */
#include "game/level/ParkingGroundManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

// Career level 3 gives 3; Career level 7, a negative level or another mode gives 0. The result is
// never negative, so Start checks only the upper end.
int ParkingGroundManager::MaterialFor(GameMode mode, int level) {
    return mode == GameMode::Career && level >= 0 && level < kLevelMaterials ? level : 0;
}

void ParkingGroundManager::Start() {
    const auto mode = static_cast<GameMode>(Prefs::GetIndex(PrefKeys::Mode, kGameModes));
    i = MaterialFor(mode, Prefs::GetInt(PrefKeys::Level));
    if (i >= static_cast<int>(groundMaterial.size())) return;  // a scene without the set keeps its own
    if (auto* mesh = GetComponent<MeshRenderer>()) mesh->setMaterial(groundMaterial[static_cast<std::size_t>(i)]);
}

}  // namespace cabbie
