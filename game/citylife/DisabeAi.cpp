/*
 * Reads the stored mode afresh at each enabling, so a changed mode counts from the next one.
 */
#include "game/citylife/DisabeAi.h"

#include "engine/core/GameObject.h"
#include "game/common/GameMode.h"
#include "game/store/PlayerPrefManager.h"

namespace cabbie {

void DisabeAi::OnEnable() {
    if (PlayerPrefManager::GetMode() == static_cast<int>(GameMode::Free)) gameObject().SetActive(false);
}

}  // namespace cabbie
