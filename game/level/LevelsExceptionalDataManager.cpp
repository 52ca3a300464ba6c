/*
 * Reads the stored mode and level once, on waking, picks a single waypoint set from them, shows
 * it, hides the others and switches the bridge section to match.
 */
#include "game/level/LevelsExceptionalDataManager.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

LevelsExceptionalDataManager::Set LevelsExceptionalDataManager::SetFor(GameMode mode, int level) {
    // A stale "Level" left by a Career or Job mission must not pick a variant for another mode.
    if (!IsCareerOrJob(mode)) return Set::General;
    // Stored levels count from zero and the set names from one: 5 gives Career6, and 25 gives
    // Job6, which puts the first Job level at 20.
    switch (level) {
        case 2: return Set::Career3;
        case 3: return Set::Career4;
        case 4: return Set::Career5;
        case 5: return Set::Career6;
        case 25: return Set::Job6;
        case 27: return Set::Job8;
        default: return Set::General;
    }
}

void LevelsExceptionalDataManager::Awake() {
    const auto mode = static_cast<GameMode>(Prefs::GetIndex(PrefKeys::Mode, kGameModes));
    const Set chosen = SetFor(mode, Prefs::GetInt(PrefKeys::Level));
    // The loop index is compared with the Set value, so wayPoints must keep the order of the enum.
    for (int i = 0; i < kSets; ++i)
        if (GameObject* set = wayPoints[static_cast<std::size_t>(i)].get()) set->SetActive(i == static_cast<int>(chosen));
    if (GameObject* bridge = bridgePartToDisable.get()) bridge->SetActive(!HidesBridge(chosen));
}

}  // namespace cabbie
