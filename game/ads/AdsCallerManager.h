#pragma once
// The one gateway between the game and the advertising SDK, alive for the whole run: it keeps
// one loaded advert of each format (bottom banner, medium rectangle, interstitial, rewarded
// interstitial, app open), shows them when the menu and the level ask, retries failed banners
// twice, keeps an app-open advert for four hours, never follows another full-screen advert with
// an app-open one, and turns the rewards of videos into game effects. Nothing is loaded or
// shown while "PServicesDB" is set or the device is offline; low-tier devices ("LowerDvc") get
// no rewarded adverts. Every SDK answer runs on the main loop (the SDK's executor).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/AdvertSettings.h"
#include "game/level/LevelAdverts.h"
#include "game/menu/MenuAdverts.h"

namespace cabbie {

namespace ads {
class AdsSdk;
class BannerView;
class InterstitialAd;
class RewardedInterstitialAd;
class AppOpenAd;
}  // namespace ads

class AdsCallerManager : public Component, public MenuAdverts, public LevelAdverts {
public:
    static constexpr std::int64_t APPOPEN_TIMEOUT = 4 * 60 * 60;  // s
    static constexpr int kBannerRetries = 2;                      // after the first attempt
    static constexpr int kRectangleMinWidth = 800, kRectangleMinHeight = 480;  // screen px
    static constexpr float kInitDelay = 0.2f;                     // s
    static constexpr int kFirstVideoCoins = 500, kSecondVideoCoins = 1000;

    // The run's manager, or null.
    static Ref<AdsCallerManager> Instance;
    // Banner load state: 0 idle or failed, 1 requested, 2 loaded and hidden.
    static int BannerAdCounter, BannerAdCounter_2;

    // Makes the manager of the run on its own object, kept across scene loads, with its
    // advert overlay and video-not-available message. Needs the AdsSdk module.
    static AdsCallerManager& Create(AdvertUnits units);

    AdvertUnits units;
    bool UseBanner = true;
    bool Use2ndBannerBool = true;
    Ref<GameObject> VideoNotAvailbleMSG;

    // --- The menu's calls ---
    void SetMenuManager(Ref<MainMenuManager> menu) override { menuManager = menu; }
    void ShowBanner() override;
    void HideBanner() override;
    void ShowBanner_2() override;
    void HideBanner_2() override;
    bool ShowInterstitial() override;
    void RewardedAdToUnlockLevel() override;
    void RewardedAdToUnlockCarPaint() override;
    void RewardedAdShow_Menu(int counter) override;

    // --- The level's calls ---
    void SetRewardAdController(Ref<RewardAdController> controller) override { _RewardAdController = controller; }
    void RequestInterstitial() override;
    void RewardedAdShowMultiple(int counter) override;

    // --- Load and show steps ---
    void InitBanner();
    void RequestBanner_2();
    void RequestAndLoadRewardedInterstitialAd();
    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    // The application came back to the foreground.
    void ReturnedToForeground();

    // --- State, for the overlay and tests ---
    bool otherAdsShowingBool = false;
    bool isShowingAppOpenAd = false;
    int Bannercounter_1 = 0, Bannercounter_2 = 0;
    std::int64_t appOpenExpireTime = 0;  // UTC s
    Ref<MainMenuManager> menuManager;
    Ref<RewardAdController> _RewardAdController;
    const ads::BannerView* bannerView() const { return bannerView_.get(); }
    const ads::BannerView* rectangleBanner() const { return RectangleBanner_.get(); }
    bool hasInterstitial() const { return interstitialAd_ != nullptr; }
    bool hasRewarded() const { return rewardedInterstitialAd_ != nullptr; }
    bool hasAppOpen() const { return appOpenAd_ != nullptr; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void DelaySett();
    void Initialized();
    ads::AdsSdk& Sdk() const;
    // The common gate of banners, interstitials and rewarded adverts.
    bool AdvertsAllowed() const;
    bool Online() const;
    bool ScreenTakesRectangle() const;
    bool InMenu() const;
    void ShowVideoNotAvailable();
    void HideMenuAdLoading();
    // Shows the loaded rewarded advert with `reward`; false when there is none to show (then
    // a new load has been started when `reloadWhenMissing`).
    bool ShowRewarded(std::function<void()> reward, bool reloadWhenMissing);
    void UnlockNextLevel();

    std::shared_ptr<ads::BannerView> bannerView_, RectangleBanner_;
    std::shared_ptr<ads::InterstitialAd> interstitialAd_;
    std::shared_ptr<ads::RewardedInterstitialAd> rewardedInterstitialAd_;
    std::shared_ptr<ads::AppOpenAd> appOpenAd_;
};

}  // namespace cabbie
