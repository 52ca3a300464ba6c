#pragma once
// The achievements on the menu's achievements screen, in list order, with the coins each
// pays. Every achievement key the game can set is here once. A payout counts at half its
// reward a second, so every reward is at least 2 coins.
#include <array>
#include <string_view>

#include "game/store/PrefKeys.h"

namespace cabbie {

struct AchievementListEntry {
    std::string_view key;
    int reward;  // coins
};

inline constexpr std::array kAchievementList = std::to_array<AchievementListEntry>({
    {PrefKeys::Career2Cleared, 100},
    {PrefKeys::Career5Cleared, 250},
    {PrefKeys::ClearCareerMode, 1000},
    {PrefKeys::Job3Cleared, 150},
    {PrefKeys::Job8Cleared, 400},
    {PrefKeys::ClearJobMode, 1200},
    {PrefKeys::Stunt5Cleared, 300},
    {PrefKeys::ClearStuntMode, 1200},
    {PrefKeys::ThreeRidesInFreeMode, 150},
    {PrefKeys::ThreeLevelsWithOutHit, 300},
    {PrefKeys::Test2Cleared, 100},
    {PrefKeys::Test5Cleared, 300},
    {PrefKeys::DrivenFor50Miles, 400},
    {PrefKeys::DrivenFor100Miles, 800},
    {PrefKeys::UnlockAtlesCab, 300},
    {PrefKeys::UnlockRoadStarCab, 500},
    {PrefKeys::UnlockAllCarsAchievement, 2000},
});

}  // namespace cabbie
