/*
 * Tests the videos and the interstitial that the main menu starts through the advert manager, on
 * the same kind of simulated network. Start brings up the modules and the manager first and builds
 * the menu afterwards; Watch then plays an advert to its end and closes it. Rewards are checked in
 * the stored preferences, the cash balance and the menu's panels.
 */
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "engine/ui/UiModule.h"
#include "game/ads/AdsCallerManager.h"
#include "game/common/SceneRefs.h"
#include "game/level/GameManager.h"
#include "game/startup/ActiveDevice.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/ads/AdsSdk.h"
#include "tests/game/menu/MenuFixture.h"

namespace cabbie {
namespace {

// The main menu with the run's advert manager on a simulated network that answers at once.
class MenuVideos : public testkit::MenuTest {
protected:
    ads::AdSimulation sim;
    ads::AdsSdk* sdk = nullptr;
    AdsCallerManager* manager = nullptr;

    // Preferences and sim values that shape the first loads or the menu must be set before this
    // call. The two frames at the end let the new menu start up.
    void Start() {
        sim.delay = 0.0;
        sim.showSeconds = sim.videoSeconds = 1.0;
        DeviceProfile device;
        device.network = true;
        world.engine().AddModule<startup::ActiveDevice>(device);
        world.engine().EnsureModule<UiModule>().SetScreenSize({1280.0f, 720.0f});
        sdk = &world.engine().AddModule<ads::AdsSdk>(sim);
        manager = &AdsCallerManager::Create({});
        world.Run(0.5);
        BuildMenu();
        world.Frames(2);
    }
    // Runs past the 1 s countdown before closing, so a video counts as watched, then gives the
    // reward three frames to arrive.
    void Watch() {
        world.Run(1.2);
        sdk->Close();
        world.Frames(3);
    }
    void TearDown() override {
        // There is no null check here, so each test in this fixture has to call Start.
        Destroy(manager->gameObject());
        world.Frames(1);
    }
};

TEST_F(MenuVideos, ALevelVideoOpensTheNextLevelOfTheModeAndShowsTheGrantedPanel) {
    PlayerPrefManager::SetMode(0);
    Prefs::SetInt(PrefKeys::LevelDoneCareer, 3);
    Start();
    // The menu was built after the manager, so this shows the two are linked whichever video is
    // asked for.
    EXPECT_EQ(manager->menuManager.get(), menu);
    manager->RewardedAdToUnlockLevel();
    Watch();
    EXPECT_EQ(PlayerPrefManager::GetLevelDoneCareer(), 4);
    EXPECT_TRUE(Shown(menu->rewardGranted));
}

TEST_F(MenuVideos, TheFreeCoinVideosPayFiveHundredAndAThousand) {
    Start();
    const int before = PlayerPrefManager::GetCash();
    manager->RewardedAdShow_Menu(0);
    Watch();
    EXPECT_EQ(PlayerPrefManager::GetCash(), before + 500);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardWacthedFreeCoins), 1);
    manager->RewardedAdShow_Menu(1);
    Watch();
    // The index picks the amount: 0 pays 500 and 1 pays 1000, so the balance ends 500 + 1000 =
    // 1500 up.
    EXPECT_EQ(PlayerPrefManager::GetCash(), before + 1500);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardWacthedFreeCoins), 2);
}

TEST_F(MenuVideos, WithoutAVideoTheFreeCoinsAreReportedUnavailable) {
    sim.fill = 0.0;
    Start();
    manager->RewardedAdShow_Menu(0);
    // The preference reports the outcome: 1 or 2 for the video that paid, 3 when there was none to
    // show.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::RewardWacthedFreeCoins), 3);
    EXPECT_TRUE(Shown(manager->VideoNotAvailbleMSG));
    EXPECT_FALSE(manager->otherAdsShowingBool);
}

TEST_F(MenuVideos, TheAdvertLoadingPanelGoesWithTheInterstitial) {
    Start();
    ASSERT_EQ(Prefs::GetInt(PrefKeys::AdScreenShow), 1);
    GameManager::IntestrialShowAdBool = true;
    menu->ShowInterstitialAd();
    EXPECT_TRUE(Shown(menu->adLoadingPanel));
    Watch();
    EXPECT_FALSE(Shown(menu->adLoadingPanel));

    // A flag left from an earlier run with nothing loaded: the panel does not stay.
    Prefs::SetInt(PrefKeys::AdScreenShow, 1);
    menu->ShowInterstitialAd();
    // No frame runs after the call, so the panel must already be hidden when it returns.
    EXPECT_FALSE(Shown(menu->adLoadingPanel));
}

}  // namespace
}  // namespace cabbie
