#pragma once
// Achievements: a key per goal, 0 not earned, 1 earned and waiting to be claimed, 2 claimed.
// Reaching a goal raises "RewardAvailabe", which lights the achievements button.
#include <string_view>

#include "engine/core/Component.h"

namespace cabbie {

class AchievementManager : public Component {
public:
    static void SetAchievement(std::string_view name, int value);
    static int GetAchievement(std::string_view name);
};

}  // namespace cabbie
