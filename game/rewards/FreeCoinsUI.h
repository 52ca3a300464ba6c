#pragma once
// The free-coins dialogue of the main menu: the hourly coins with their countdown, and two
// video rewards (the first pays 500 coins and opens the second, which pays 1000; both start
// again 120 minutes after the first was rewarded). Videos come through the advert manager,
// which pays the coins and writes the outcome to "RewardWacthedFreeCoins"; the player then
// acknowledges it here.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace cabbie {

class CoinAddingAnimMenu;
class FreeCoinsScript;
class Text;

class FreeCoinsUI : public Component {
public:
    static constexpr std::int64_t kVideoInterval = 120 * 60;  // s from the first video to the reset

    Ref<FreeCoinsScript> FreeCoinsssScript;
    Ref<GameObject> FreeCoinsDialogue;
    Ref<GameObject> CollectFreeCoinBtn, CollectFreeCoinWaitingBtn, NotificatoionVec;
    Ref<GameObject> CoinsMoveAnimFreeCoins, CoinsMoveAnimVideo1, CoinsMoveAnimVideo2;
    Ref<GameObject> WatchVideoCoinBtn1, WatchVideoCoincollected1;
    Ref<GameObject> WatchVideoCoinBtn2, WatchVideoCoinWaitingBtn2, WatchVideoCoincollected2;
    Ref<GameObject> rewardGrantedPanel, InternetMsg;
    // Countdown labels, bound to a text with {hours}, {minutes} and {seconds} slots.
    Ref<Text> TimeShow, VideoTimeShow;
    Ref<CoinAddingAnimMenu> CoinAddingAnimAnimations;  // enabled once for each payment
    // The advert manager's menu video (counter 0: first video, 1: second); none: no video can
    // be shown, which reports "RewardWacthedFreeCoins" = 3 and shows `videoNotAvailable`.
    std::function<void(int counter)> rewardedAdShowMenu;
    Ref<GameObject> videoNotAvailable;
    std::function<bool()> hasInternet;  // none: online

    bool InitBool = false;
    bool WatchOnceBool = true;
    bool VideoRewardBool = false;
    std::int64_t RemaningTime = 0;  // s left of the video countdown

    void FreeCoinsBtn_Click();
    void FreeCoins_CrossBtn_Click();
    void GetFreeCoinsRewards();
    void RewardedAdShow_1(int counter);
    void RewardGranted();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void RefreshVideo();
    void CountBalance();
    static void ShowCountdown(const Ref<Text>& label, std::int64_t seconds);
    void RestartVideoCountdown();
    Routine CheckTimer();
};

}  // namespace cabbie
