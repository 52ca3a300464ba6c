/*
 * Stores each goal's state under its own name; every SetAchievement call also sets the shared
 * reward flag, whatever the value.
 */
#include "game/rewards/AchievementManager.h"

#include "engine/store/Prefs.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

void AchievementManager::SetAchievement(std::string_view name, int value) {
    Prefs::SetInt(name, value);
    Prefs::SetInt(PrefKeys::RewardAvailabe, 1);
}

int AchievementManager::GetAchievement(std::string_view name) { return Prefs::GetInt(name); }

}  // namespace cabbie
