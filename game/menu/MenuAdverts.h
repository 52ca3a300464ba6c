#pragma once
// What the main menu asks of the advert manager that lives for the whole run. The manager
// registers itself here when it starts and withdraws when it goes; while none is registered
// (no advert service in this build) the menu skips every advert call.
#include "engine/core/Ref.h"

namespace cabbie {

class MainMenuManager;

class MenuAdverts {
public:
    virtual ~MenuAdverts() = default;

    // The menu hands itself over when it starts, so a paid level video can refresh its
    // level pages and show its reward-granted panel.
    virtual void SetMenuManager(Ref<MainMenuManager> menu) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner_2() = 0;
    virtual void HideBanner_2() = 0;
    virtual bool ShowInterstitial() = 0;
    virtual void RewardedAdToUnlockLevel() = 0;
    virtual void RewardedAdToUnlockCarPaint() = 0;
    // The free-coins videos: 0 the first (500 coins), 1 the second (1000).
    virtual void RewardedAdShow_Menu(int counter) = 0;

    // The registered manager, or null.
    static MenuAdverts* Instance();
    static void Register(MenuAdverts* manager);
    // Withdraws `manager` if it is the one registered.
    static void Unregister(MenuAdverts* manager);
};

}  // namespace cabbie
