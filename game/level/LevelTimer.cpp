/*
 * Runs a level's countdown through flags shared on GameManager: Begin stores the seconds and
 * raises isTimer, and Tick does nothing until that flag is up.
 */
#include "game/level/LevelTimer.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "game/common/SceneRefs.h"
#include "game/level/GameManager.h"

namespace cabbie {

std::optional<float> LevelTimer::TimeLimit(int level) {
    switch (level) {
        case 5: return 800.0f;
        case 6: return 700.0f;
        case 7: return 610.0f;
        case 8: return 650.0f;
        default: break;
    }
    if (level >= 9 && level <= 19) return 700.0f;
    return std::nullopt;
}

void LevelTimer::Begin(float seconds) {
    GameManager::isTimer = true;
    Show(timerObject, true);
    gamePlayTimer = seconds;
}

void LevelTimer::Tick() {
    if (!GameManager::isTimer) return;
    // The frame that uses up the time still shows 0; the failure follows on the next Tick and is
    // set again on later ones while isTimer stays up.
    if (gamePlayTimer > 0.0f) {
        gamePlayTimer -= Time::deltaTime();
        t = static_cast<int>(std::max(gamePlayTimer, 0.0f));
        SetText(timerText, std::to_string(t));
        return;
    }
    AudioListener::setPause(true);
    GameManager::isLevelFailed = true;
    GameManager::isControls = true;
}

}  // namespace cabbie
