#pragma once
// What a level asks of the advert manager that lives for the whole run: interstitials at the
// level's ends and pause, the rewarded videos of the revive (1) and the double-up (2), and the
// banners. The manager registers itself here; while none is registered (no advert service in
// this run) the level treats every video as unavailable.
#include <functional>

#include "engine/core/Ref.h"

namespace cabbie {

class RewardAdController;

class LevelAdverts {
public:
    virtual ~LevelAdverts() = default;

    // The level's reward component hands itself over when it starts; the manager keeps it as
    // a Ref, so a reward that arrives after the level has gone reaches nothing.
    virtual void SetRewardAdController(Ref<RewardAdController> controller) = 0;
    virtual bool ShowInterstitial() = 0;
    virtual void RequestInterstitial() = 0;
    void LevelCompleteAdCall() { RequestInterstitial(); }
    void LevelFailedAdCall() { RequestInterstitial(); }
    void PauseAdCall() { RequestInterstitial(); }
    // 1 revive, 2 double-up; the reward goes to the registered RewardAdController.
    virtual void RewardedAdShowMultiple(int counter) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner_2() = 0;
    virtual void HideBanner_2() = 0;

    static LevelAdverts* Instance();
    static void Register(LevelAdverts* manager);
    static void Unregister(LevelAdverts* manager);

    // Runs `call` on the registered manager; an error thrown from inside the advert SDK is
    // logged and the calling scene carries on. False when no manager is registered.
    static bool Call(const std::function<void(LevelAdverts&)>& call);
    // Both banners at once, through Call.
    static void ShowBanners();
    static void HideBanners();
};

}  // namespace cabbie
