/*
 * Loads adverts ahead of need and shows them when the menu, the level or a return to the
 * foreground asks. Start delays the SDK's initialisation, whose answer makes the first loads; each
 * full-screen load's callback stores the advert and hooks its closing, and a closed rewarded video
 * loads its successor. Interstitials and videos share otherAdsShowingBool, which tells
 * ReturnedToForeground to skip the app-open advert once. Callbacks hold the manager through
 * Weakly, so a late answer does nothing once it is gone.
 */
#include "game/ads/AdsCallerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiModule.h"
#include "game/ads/AdOverlay.h"
#include "game/common/SceneRefs.h"
#include "game/level/RewardAdController.h"
#include "game/menu/MainMenuManager.h"
#include "game/rewards/FreeCoinsUI.h"
#include "game/services/AdRequestOptions.h"
#include "game/startup/ActiveDevice.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/ads/AdsSdk.h"
#include "packages/ads/BannerView.h"
#include "packages/ads/FullScreenAds.h"

namespace cabbie {

Ref<AdsCallerManager> AdsCallerManager::Instance;
int AdsCallerManager::BannerAdCounter = 0;
int AdsCallerManager::BannerAdCounter_2 = 0;

namespace {

bool LowerDevice() { return Prefs::GetInt(PrefKeys::LowerDvc) != 0; }

// Every load carries the player's current consent answer.
ads::AdRequest Request() { return AdRequestOptions::Current().ToRequest(); }

// The SDK's answers may arrive after the manager has gone (tests, the end of the run).
template <class F>
auto Weakly(AdsCallerManager& manager, F f) {
    // The Ref gives null once the manager is gone, and the answer is then dropped. The lambda is
    // not mutable, so f must be callable as const.
    return [self = Ref<AdsCallerManager>(manager), f = std::move(f)](auto&&... args) {
        if (AdsCallerManager* m = self.get()) f(*m, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

AdsCallerManager& AdsCallerManager::Create(AdvertUnits units) {
    GameObject& object = AdOverlay::MakeCanvas();
    DontDestroyOnLoad(object);
    auto& manager = object.AddComponent<AdsCallerManager>();
    // Set after the component is added, yet in time: the first load waits for Start, its delay and
    // the SDK's answer.
    manager.units = std::move(units);
    auto& overlay = object.AddComponent<AdOverlay>();
    manager.VideoNotAvailbleMSG = overlay.MakeVideoNotAvailable();
    return manager;
}

// --- Start ---

void AdsCallerManager::Awake() {
    // A second manager removes itself before registering, so the menu and the level keep talking
    // to the first one.
    if (AdsCallerManager* other = Instance.get(); other && other != this) {
        Destroy(gameObject());
        return;
    }
    Instance = *this;
    MenuAdverts::Register(this);
    LevelAdverts::Register(this);
    RegisterInvoke("DelaySett", &AdsCallerManager::DelaySett);
}

void AdsCallerManager::Start() {
    // A manager turned away in Awake must not reset the shared counters or initialise the SDK
    // again. The counters are static, so they would otherwise keep the values of an earlier
    // manager.
    if (Instance.get() != this) return;
    BannerAdCounter = BannerAdCounter_2 = 0;
    Invoke("DelaySett", kInitDelay);
}

void AdsCallerManager::OnDestroy() {
    MenuAdverts::Unregister(this);
    LevelAdverts::Unregister(this);
    if (bannerView_) bannerView_->Destroy();
    if (RectangleBanner_) RectangleBanner_->Destroy();
}

void AdsCallerManager::DelaySett() {
    Sdk().Initialize(Weakly(*this, [](AdsCallerManager& m) { m.Initialized(); }));
}

// UseBanner gates both banners: with it off, Use2ndBannerBool alone loads no rectangle here.
void AdsCallerManager::Initialized() {
    if (!LowerDevice()) RequestAndLoadRewardedInterstitialAd();
    if (UseBanner) {
        InitBanner();
        if (Use2ndBannerBool) RequestBanner_2();
    }
    RequestInterstitial();
    RequestAndLoadAppOpenAd();
}

ads::AdsSdk& AdsCallerManager::Sdk() const { return Engine::Current().EnsureModule<ads::AdsSdk>(); }

bool AdsCallerManager::Online() const {
    return startup::ActiveDevice::Current().network && !Sdk().simulation().offline;
}

bool AdsCallerManager::AdvertsAllowed() const { return Prefs::GetInt(PrefKeys::PServicesDB) == 0 && Online(); }

// Asked anew on each call, since the screen size can change. The limits are inclusive: 800 x 480
// takes the rectangle, 799 x 480 does not.
bool AdsCallerManager::ScreenTakesRectangle() const {
    const Vector2 screen = Engine::Current().EnsureModule<UiModule>().screenSize();
    return screen.x >= kRectangleMinWidth && screen.y >= kRectangleMinHeight;
}

// --- Banners ---

void AdsCallerManager::InitBanner() {
    if (!AdvertsAllowed()) return;
    BannerAdCounter = 1;
    if (bannerView_) bannerView_->Destroy();
    bannerView_ = ads::BannerView::Create(Sdk(), units.banner, ads::AdFormat::Banner, ads::BannerPosition::Bottom);
    // Only the first load after a request hides the view. It moves the counter from 1 to 2, so a
    // further load report returns early and leaves a banner that is on screen alone.
    bannerView_->OnBannerAdLoaded = Weakly(*this, [](AdsCallerManager& m) {
        // Banners wait, hidden, until a scene shows them.
        if (BannerAdCounter != 1) return;
        m.bannerView_->Hide();
        BannerAdCounter = 2;
    });
    bannerView_->OnBannerAdLoadFailed = Weakly(*this, [](AdsCallerManager& m, const std::string& error) {
        Debug::Log("Banner failed to load: {}", error);
        BannerAdCounter = 0;
        // The first and second failures (counts 1 and 2) each start a new attempt; the third makes
        // the count 3 and ends it, so three attempts in all.
        if (++m.Bannercounter_1 <= kBannerRetries) m.InitBanner();
    });
    bannerView_->LoadAd(Request());
}

// Works as InitBanner does, with its own counter and retry count. On a screen below the minimum it
// stops before creating a view, and the show and hide calls then rely on their null checks.
void AdsCallerManager::RequestBanner_2() {
    if (!Use2ndBannerBool || !AdvertsAllowed()) return;
    BannerAdCounter_2 = 1;
    if (!ScreenTakesRectangle()) return;
    if (RectangleBanner_) RectangleBanner_->Destroy();
    RectangleBanner_ =
        ads::BannerView::Create(Sdk(), units.rectangle, ads::AdFormat::MediumRectangle, ads::BannerPosition::TopLeft);
    RectangleBanner_->OnBannerAdLoaded = Weakly(*this, [](AdsCallerManager& m) {
        if (BannerAdCounter_2 != 1) return;
        m.RectangleBanner_->Hide();
        BannerAdCounter_2 = 2;
    });
    RectangleBanner_->OnBannerAdLoadFailed = Weakly(*this, [](AdsCallerManager& m, const std::string& error) {
        Debug::Log("Rectangle banner failed to load: {}", error);
        BannerAdCounter_2 = 0;
        if (++m.Bannercounter_2 <= kBannerRetries) m.RequestBanner_2();
    });
    RectangleBanner_->LoadAd(Request());
}

void AdsCallerManager::ShowBanner() {
    if (AdvertsAllowed() && bannerView_) bannerView_->Show();
}

// Not gated by AdvertsAllowed, unlike showing: a banner already up can still be taken down after
// the device goes offline or "PServicesDB" is set.
void AdsCallerManager::HideBanner() {
    if (bannerView_) bannerView_->Hide();
}

void AdsCallerManager::ShowBanner_2() {
    if (Use2ndBannerBool && ScreenTakesRectangle() && AdvertsAllowed() && RectangleBanner_) RectangleBanner_->Show();
}

void AdsCallerManager::HideBanner_2() {
    if (Use2ndBannerBool && RectangleBanner_) RectangleBanner_->Hide();
}

// --- Interstitial ---

void AdsCallerManager::RequestInterstitial() {
    if (!AdvertsAllowed()) return;
    // The old advert is given up before the new one is asked for, so until the answer arrives
    // ShowInterstitial returns false.
    if (interstitialAd_) interstitialAd_->Destroy();
    interstitialAd_.reset();
    ads::InterstitialAd::Load(
        Sdk(), units.interstitial, Request(),
        Weakly(*this, [](AdsCallerManager& m, std::shared_ptr<ads::InterstitialAd> ad, const std::string& error) {
            if (!error.empty()) {
                Debug::Log("Interstitial failed to load: {}", error);
                return;
            }
            if (!ad) {
                Prefs::SetInt(PrefKeys::AdScreenShow, 0);
                return;
            }
            m.interstitialAd_ = ad;
            Prefs::SetInt(PrefKeys::AdScreenShow, 1);
            auto other = Weakly(m, [](AdsCallerManager& self) { self.otherAdsShowingBool = true; });
            ad->OnAdFullScreenContentOpened = other;
            ad->OnAdFullScreenContentClosed = Weakly(m, [](AdsCallerManager& self) {
                // Set again although opening set it, because a focus event may have used it up
                // while the advert was on screen. ReturnedToForeground then clears it instead of
                // showing an app-open advert straight after this one.
                self.otherAdsShowingBool = true;
                self.HideMenuAdLoading();
                self.ReturnedToForeground();  // the platform resumes the game when the advert closes
            });
        }));
}

// False tells the caller that nothing opened. The flag is cleared in that case, so that the next
// return to the foreground is not mistaken for the end of an advert.
bool AdsCallerManager::ShowInterstitial() {
    if (!interstitialAd_ || !interstitialAd_->CanShowAd()) {
        otherAdsShowingBool = false;
        HideMenuAdLoading();  // "AdScreenShow" may be left from an earlier run
        return false;
    }
    otherAdsShowingBool = true;
    interstitialAd_->Show();
    return true;
}

// --- Rewarded ---

void AdsCallerManager::RequestAndLoadRewardedInterstitialAd() {
    if (LowerDevice() || !AdvertsAllowed()) return;
    ads::RewardedInterstitialAd::Load(
        Sdk(), units.rewardedInterstitial, Request(),
        Weakly(*this, [](AdsCallerManager& m, std::shared_ptr<ads::RewardedInterstitialAd> ad, const std::string& error) {
            if (!error.empty()) Debug::Log("Rewarded advert failed to load: {}", error);
            if (!ad) return;
            m.rewardedInterstitialAd_ = ad;
            ad->OnAdFullScreenContentClosed = Weakly(m, [](AdsCallerManager& self) {
                self.otherAdsShowingBool = true;
                // Dropped before the new request, so a used video is not held if that request is
                // refused by its gate or fails.
                self.rewardedInterstitialAd_.reset();
                // Every shown video is replaced, whether or not it paid.
                self.RequestAndLoadRewardedInterstitialAd();
                self.ReturnedToForeground();
            });
        }));
}

// On false the reward is never called. On true it runs only if the SDK reports it earned and this
// manager still exists; closing the video does not call it.
bool AdsCallerManager::ShowRewarded(std::function<void()> reward, bool reloadWhenMissing) {
    if (!rewardedInterstitialAd_ || !rewardedInterstitialAd_->CanShowAd()) {
        if (reloadWhenMissing) RequestAndLoadRewardedInterstitialAd();
        return false;
    }
    otherAdsShowingBool = true;
    rewardedInterstitialAd_->Show(Weakly(*this, [reward = std::move(reward)](AdsCallerManager&) { reward(); }));
    return true;
}

// The menu registers itself when it starts and is gone with its scene.
bool AdsCallerManager::InMenu() const { return menuManager.get() != nullptr; }

// The menu covers the moment an interstitial opens with its loading panel; it goes when the
// advert does, or at once when none can be shown.
void AdsCallerManager::HideMenuAdLoading() {
    if (MainMenuManager* menu = menuManager.get()) Show(menu->adLoadingPanel, false);
}

void AdsCallerManager::ShowVideoNotAvailable() { Show(VideoNotAvailbleMSG, true); }

// Runs as the reward of a level video. Progress is stored first, then the menu's locks are
// refreshed, if the menu is still there; modes other than 0, 1 and 4 store no progress.
void AdsCallerManager::UnlockNextLevel() {
    switch (Prefs::GetInt(PrefKeys::Mode)) {
        case 0: PlayerPrefManager::SetLevelDoneCareer(1); break;
        case 1: PlayerPrefManager::SetLevelDoneJob(1); break;
        case 4: PlayerPrefManager::SetLevelDoneStunt(1); break;
        default: break;
    }
    if (MainMenuManager* menu = menuManager.get()) {
        menu->LevelLockManager();
        Show(menu->rewardGranted, true);
    }
}

void AdsCallerManager::RewardedAdToUnlockLevel() {
    // Low-tier devices get no message, just no effect. On others the message appears when offline
    // or when no video is ready; no new load is started here, as reloadWhenMissing is false.
    if (LowerDevice()) return;
    if (!Online() || !ShowRewarded(Weakly(*this, [](AdsCallerManager& m) { m.UnlockNextLevel(); }), false))
        ShowVideoNotAvailable();
}

void AdsCallerManager::RewardedAdToUnlockCarPaint() {
    if (LowerDevice()) return;
    const auto reward = [] { Prefs::SetInt(PrefKeys::VideoWatchedPaint, 1); };
    if (!Online() || !ShowRewarded(reward, false)) ShowVideoNotAvailable();
}

void AdsCallerManager::RewardedAdShowMultiple(int counter) {
    const bool offline = !Online();
    const auto reward = Weakly(*this, [counter](AdsCallerManager& m) {
        // Only the level that asked, if it is still there.
        if (RewardAdController* level = m._RewardAdController.get()) level->RewardAdResult(counter);
    });
    // ShowRewarded stands last because it acts: it opens the video or starts a load, which must
    // not happen on a low-tier or offline device.
    if (!LowerDevice() && !offline && ShowRewarded(reward, true)) return;
    if (InMenu()) ShowVideoNotAvailable();
    // No video opened, so the flag must not swallow the next app-open advert. Offline it is left
    // as it was.
    if (!offline) otherAdsShowingBool = false;
}

void AdsCallerManager::RewardedAdShow_Menu(int counter) {
    // Pays only while the menu exists. Counter 0 passes 500 to SetCash and stores 1; any other
    // counter passes 1000 and stores 2. The value 3, stored below, marks a video that could not be
    // shown.
    const auto reward = Weakly(*this, [counter](AdsCallerManager& m) {
        if (!m.InMenu()) return;
        const bool first = counter == 0;
        PlayerPrefManager::SetCash(first ? kFirstVideoCoins : kSecondVideoCoins);
        Prefs::SetInt(PrefKeys::RewardWacthedFreeCoins, first ? 1 : 2);
        if (FreeCoinsUI* free = FindObjectOfType<FreeCoinsUI>()) Show(free->rewardGrantedPanel, true);
    });
    if (!LowerDevice() && Online() && ShowRewarded(reward, true)) return;
    if (InMenu()) {
        Prefs::SetInt(PrefKeys::RewardWacthedFreeCoins, 3);
        ShowVideoNotAvailable();
    }
    otherAdsShowingBool = false;
}

// --- App open ---

void AdsCallerManager::DestroyAppOpenAd() {
    if (appOpenAd_) appOpenAd_->Destroy();
    appOpenAd_.reset();
}

// Any advert held is destroyed first, so there is at most one and its expiry time belongs to it.
void AdsCallerManager::RequestAndLoadAppOpenAd() {
    DestroyAppOpenAd();
    ads::AppOpenAd::Load(
        Sdk(), units.appOpen, Request(),
        Weakly(*this, [](AdsCallerManager& m, std::shared_ptr<ads::AppOpenAd> ad, const std::string& error) {
            if (!error.empty()) Debug::Log("App-open advert failed to load: {}", error);
            if (!ad) return;
            m.appOpenAd_ = ad;
            // Counted from the load's answer, not from the request. Loaded at second 1,000, it
            // expires at 15,400; the test is strict, so at 15,400 it is already unavailable.
            m.appOpenExpireTime = WallClock::Current().Now() + APPOPEN_TIMEOUT;
            ad->OnAdFullScreenContentOpened = Weakly(m, [](AdsCallerManager& self) { self.isShowingAppOpenAd = true; });
            ad->OnAdFullScreenContentClosed = Weakly(m, [](AdsCallerManager& self) { self.isShowingAppOpenAd = false; });
        }));
}

bool AdsCallerManager::IsAppOpenAdAvailable() const {
    return appOpenAd_ && appOpenAd_->CanShowAd() && WallClock::Current().Now() < appOpenExpireTime;
}

void AdsCallerManager::ShowAppOpenAd() {
    // Without this check, a return to the foreground during an app-open advert could reach the
    // load below, which destroys the advert on screen. When none is available, this call only
    // loads one for a later return.
    if (isShowingAppOpenAd) return;
    if (IsAppOpenAdAvailable())
        appOpenAd_->Show();
    else
        RequestAndLoadAppOpenAd();
}

// The flag works once. After an interstitial closes, this call finds it true and clears it; the
// next return finds it false and may show an app-open advert.
void AdsCallerManager::ReturnedToForeground() {
    if (otherAdsShowingBool)
        otherAdsShowingBool = false;
    else
        ShowAppOpenAd();
}

// Losing focus is ignored; only gaining it counts as a return.
void AdsCallerManager::OnApplicationFocus(bool focused) {
    if (focused) ReturnedToForeground();
}

}  // namespace cabbie
