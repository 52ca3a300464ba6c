#pragma once
// Achievements: a key per goal, 0 not earned, 1 earned and waiting to be claimed, 2 claimed.
// Reaching a goal raises "RewardAvailabe", which lights the highlight on the menu's
// achievements button. The manager lives for the whole menu (the highlight and the scan of
// the two car goals run on every page); the achievements screen calls CheckForReward when it
// opens and LeaveScreen when it closes. A claim pays at once, in the same write that marks it
// claimed, and then counts the coins up in the menu's balance behind an input cover.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace cabbie {

class Text;

class AchievementManager : public Component {
public:
    // The list, index by index.
    std::vector<std::string> playerPrefName;
    std::vector<int> rewardValue;
    std::vector<Ref<GameObject>> claimButton, claimFade, claimedButton;
    std::vector<Ref<GameObject>> coinsAnimation;  // entries may be unset
    Ref<Text> coinsText;
    Ref<GameObject> highLightVector;
    Ref<GameObject> BlackScreen;
    int rewardLength = 0;  // entries every list has, taken when the component is created
    int interval = 300;    // frames between scans of the car goals

    static void SetAchievement(std::string_view name, int value);
    static int GetAchievement(std::string_view name);

    void CheckForReward();
    void ClaimAchievemnet(int index);
    // The screen closes: a count still running shows its end at once and the cover goes.
    void LeaveScreen();

    bool counting() const { return counting_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Routine FinalizingCoins(int rewardedCoins, int rewardIndex);
    void EndCount();
    // The highlight as "RewardAvailabe" says; the scan, a refresh and a claim update it.
    void ShowHighlight();

    int countIndex_ = -1;  // the entry whose coins are counting
    bool counting_ = false;
};

}  // namespace cabbie
