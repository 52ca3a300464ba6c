/*
 * Tests the advert manager end to end against a simulated advert network: which formats load and
 * when, how a full-screen advert takes over time, sound and keys, and what a watched video gives
 * the player. A test sets preferences and simulation values, calls Start to add the device, screen
 * and SDK modules and create the manager, then runs frames or seconds so that the network's
 * answers arrive. LevelRewardsTest builds a level on top of this and checks that video rewards
 * reach it. Results are read back from the SDK's counters, the manager's flags and the stored
 * preferences.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiModule.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/AdsCallerManager.h"
#include "game/common/SceneRefs.h"
#include "game/level/GameManager.h"
#include "game/level/LevelAdverts.h"
#include "game/level/PlayerManager.h"
#include "game/level/RewardAdController.h"
#include "game/startup/ActiveDevice.h"
#include "game/startup/GameActions.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/ads/AdsSdk.h"
#include "packages/ads/BannerView.h"
#include "packages/vehicle/InputVehicleSource.h"
#include "tests/support/LevelController.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using ads::AdFormat;

// The run's advert manager on a simulated network that answers at once, on a large screen.
class AdsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    ads::AdSimulation sim;
    // Both pointers stay null until Start. The tests that build a fresh world for each case never
    // call it and use local references instead.
    ads::AdsSdk* sdk = nullptr;
    AdsCallerManager* manager = nullptr;

    AdsTest() {
        // With no network delay, a wait only has to cover the manager's own timers and the 1 s
        // countdowns, which is why tests wait 1.1 s before closing an advert.
        sim.delay = 0.0;
        sim.showSeconds = 1.0;
        sim.videoSeconds = 1.0;
    }

    // The modules go in before the manager is created, so the device, screen size and network are
    // in place when it starts. Preferences and sim values meant to affect the first loads must be
    // set before this call. When it returns those loads have been answered, so a test can show an
    // advert straight away.
    void Start(Vector2 screen = {1280.0f, 720.0f}, bool network = true) {
        DeviceProfile device;
        device.network = network;
        world.engine().AddModule<startup::ActiveDevice>(device);
        world.engine().EnsureModule<UiModule>().SetScreenSize(screen);
        sdk = &world.engine().AddModule<ads::AdsSdk>(sim);
        manager = &AdsCallerManager::Create({});
        world.Run(0.5);  // the 0.2 s start delay, initialisation and the first answers
    }

    // Real seconds pass; the frames carry the SDK's answers to the game.
    void Wait(double seconds) { world.Run(seconds); }
    // The frames after Close carry the closing, and any reward earned, back to the game, so
    // results can be checked as soon as this returns.
    void CloseAdvert() {
        sdk->Close();
        world.Frames(3);
    }

    void TearDown() override {
        // The pointer is null in tests that build their own worlds, and in the one that destroys
        // the manager itself and then clears it. The extra frame runs the destruction while the
        // world still exists.
        if (manager) Destroy(manager->gameObject());
        world.Frames(1);
    }
};

TEST_F(AdsTest, ABannerLoadedForTheFirstTimeStaysHiddenUntilAScreenShowsIt) {
    Start();
    ASSERT_NE(manager->bannerView(), nullptr);
    EXPECT_TRUE(manager->bannerView()->state().loaded);
    EXPECT_FALSE(manager->bannerView()->state().visible);
    // A first load that succeeds leaves both counters at 2; the failure test below expects 0 for
    // the first of them.
    EXPECT_EQ(AdsCallerManager::BannerAdCounter, 2);
    EXPECT_EQ(AdsCallerManager::BannerAdCounter_2, 2);
    EXPECT_TRUE(sdk->VisibleBanners().empty());

    manager->ShowBanner();
    manager->ShowBanner_2();
    EXPECT_EQ(sdk->VisibleBanners().size(), 2u);
    manager->HideBanner();
    manager->HideBanner_2();
    EXPECT_TRUE(sdk->VisibleBanners().empty());
}

TEST_F(AdsTest, ThreeBannerFailuresStopFurtherAttempts) {
    // A failure rate of 1 makes the loads fail. As answers come at once, the 2 s wait leaves room
    // for a fourth attempt, so a count of exactly 3 shows that the manager has given up.
    sim.failure = 1.0;
    Start();
    Wait(2.0);
    EXPECT_EQ(sdk->loadsStarted(AdFormat::Banner), 3);
    EXPECT_EQ(sdk->loadsStarted(AdFormat::MediumRectangle), 3);
    EXPECT_EQ(manager->Bannercounter_1, 3);
    EXPECT_EQ(AdsCallerManager::BannerAdCounter, 0);
}

TEST_F(AdsTest, TheRectangleNeedsAScreenOfAtLeast800By480) {
    struct Case {
        Vector2 screen;
        bool made;
    };
    // The first two sizes miss one limit by a single pixel and the third meets both exactly: 799
    // fails on width, 479 fails on height, and 800 by 480 passes. Both limits are therefore
    // inclusive and both must hold.
    for (const Case c : {Case{{799.0f, 480.0f}, false}, Case{{800.0f, 479.0f}, false}, Case{{800.0f, 480.0f}, true}}) {
        testkit::TestWorld fresh;
        DeviceProfile device;
        device.network = true;
        fresh.engine().AddModule<startup::ActiveDevice>(device);
        fresh.engine().EnsureModule<UiModule>().SetScreenSize(c.screen);
        auto& s = fresh.engine().AddModule<ads::AdsSdk>(sim);
        AdsCallerManager& m = AdsCallerManager::Create({});
        fresh.Run(0.5);
        EXPECT_EQ(m.rectangleBanner() != nullptr, c.made) << c.screen.x << " x " << c.screen.y;
        EXPECT_EQ(s.loadsStarted(AdFormat::MediumRectangle), c.made ? 1 : 0);
        m.ShowBanner_2();
        // Only the rectangle was asked to show, so the standard banner adds nothing to the count.
        // Adding the bool to 0u turns it into an unsigned 0 or 1 to compare with size().
        EXPECT_EQ(s.VisibleBanners().size(), 0u + c.made);
        Destroy(m.gameObject());
        fresh.Frames(1);
    }
}

TEST_F(AdsTest, NothingLoadsOfflineOrWithoutStoreServices) {
    Start({1280.0f, 720.0f}, false);
    EXPECT_EQ(sdk->loadsStarted(AdFormat::Banner), 0);
    EXPECT_EQ(sdk->loadsStarted(AdFormat::Interstitial), 0);
    EXPECT_EQ(sdk->loadsStarted(AdFormat::RewardedInterstitial), 0);
    // With nothing loaded the show is refused on the spot, and the caller learns it from the
    // return value.
    EXPECT_FALSE(manager->ShowInterstitial());
}

// The "npa" extra of the latest load of `format`: "" when the request had none.
std::string NpaOf(const ads::AdsSdk& sdk, AdFormat format) {
    const auto& request = sdk.lastRequest(format);
    // A format that never loaded gives a text of its own. If it gave "" too, the cases that expect
    // no extra would pass without any request having been made.
    if (!request) return "no load";
    const auto npa = request->extras.find("npa");
    return npa == request->extras.end() ? "" : npa->second;
}

TEST_F(AdsTest, EveryLoadCarriesTheStoredConsentAnswer) {
    struct Case {
        const char* answer;
        int npa;  // -1: not answered yet
        const char* sent;
    };
    // Only a stored 1 sends the extra. A stored 0 and a missing answer both send nothing, so the
    // manager must not treat "not answered" as a refusal.
    for (const Case c : {Case{"declined", 1, "1"}, Case{"accepted", 0, ""}, Case{"not answered", -1, ""}}) {
        testkit::TestWorld fresh;
        // Written before the manager exists, so that its very first loads already see the answer;
        // -1 leaves the key unset.
        if (c.npa >= 0) Prefs::SetInt(PrefKeys::Npa, c.npa);
        DeviceProfile device;
        device.network = true;
        fresh.engine().AddModule<startup::ActiveDevice>(device);
        fresh.engine().EnsureModule<UiModule>().SetScreenSize({1280.0f, 720.0f});
        auto& s = fresh.engine().AddModule<ads::AdsSdk>(sim);
        AdsCallerManager& m = AdsCallerManager::Create({});
        fresh.Run(0.5);
        for (AdFormat format : {AdFormat::Banner, AdFormat::MediumRectangle, AdFormat::Interstitial,
                                AdFormat::RewardedInterstitial, AdFormat::AppOpen})
            EXPECT_EQ(NpaOf(s, format), c.sent) << c.answer << ", " << ads::FormatName(format);
        Destroy(m.gameObject());
        fresh.Frames(1);
    }
}

TEST_F(AdsTest, AConsentChangedDuringTheRunReachesTheNextLoads) {
    Prefs::SetInt(PrefKeys::Npa, 0);
    Start();
    ASSERT_EQ(NpaOf(*sdk, AdFormat::Interstitial), "");
    // The settings screen's toggle turns personalised adverts off.
    Prefs::SetInt(PrefKeys::Npa, 1);
    // No frame runs between these two calls and the checks, so the consent is read when the
    // request is made and not when the manager starts. The banner is not requested again, so its
    // last request still dates from the stored 0.
    manager->RequestInterstitial();
    manager->RequestAndLoadAppOpenAd();
    EXPECT_EQ(NpaOf(*sdk, AdFormat::Interstitial), "1");
    EXPECT_EQ(NpaOf(*sdk, AdFormat::AppOpen), "1");
    EXPECT_EQ(NpaOf(*sdk, AdFormat::Banner), "") << "a banner already loaded keeps its request";
}

TEST_F(AdsTest, TheInterstitialFlagsFollowLoadsAndShows) {
    Start();
    EXPECT_TRUE(manager->hasInterstitial());
    // The preference mirrors hasInterstitial: 1 once an interstitial is loaded, 0 after a load
    // that found no advert. The menu and level can read it without reaching the manager.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::AdScreenShow), 1);
    EXPECT_FALSE(manager->otherAdsShowingBool);

    EXPECT_TRUE(manager->ShowInterstitial());
    EXPECT_TRUE(manager->otherAdsShowingBool);
    world.Frames(2);
    ASSERT_TRUE(sdk->showing());
    EXPECT_EQ(sdk->showing()->format, AdFormat::Interstitial);
    EXPECT_FALSE(manager->ShowInterstitial()) << "a shown interstitial is not shown again";
    EXPECT_FALSE(manager->otherAdsShowingBool) << "a refused show clears the flag";

    // No fill: the flag says nothing is waiting.
    sdk->simulation().fill = 0.0;
    // The load replaces what was waiting, and its empty answer must clear both the flag and the
    // preference. Otherwise the game would go on expecting an interstitial that cannot be shown.
    manager->RequestInterstitial();
    Wait(0.2);
    EXPECT_FALSE(manager->hasInterstitial());
    EXPECT_EQ(Prefs::GetInt(PrefKeys::AdScreenShow), 0);
}

TEST_F(AdsTest, AFullScreenAdvertStopsGameTimeAndAudioUntilItCloses) {
    Start();
    // Set explicitly so that the value checked after closing is known: the scale goes from 1 to 0
    // and back to 1.
    Time::setTimeScale(1.0f);
    ASSERT_TRUE(manager->ShowInterstitial());
    world.Frames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(AudioListener::pause());
    // The overlay hangs below the manager's own object, and the button is found by path even
    // though it is still inactive.
    Transform* closeAt = manager->transform().Find("FullScreenAdvert/CloseButton");
    ASSERT_NE(closeAt, nullptr);
    const GameObject* close = &closeAt->gameObject();
    EXPECT_FALSE(close->activeSelf()) << "no close button during the countdown";
    // The countdown must run in real seconds: game time stands still here, so a timer on scaled
    // time would never reach its end and the button would never appear.
    Wait(1.1);
    EXPECT_TRUE(close->activeSelf());
    CloseAdvert();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}

// Reads the keys each frame as the level and the open world do.
class KeyReader : public Component {
public:
    int pauses = 0, escapes = 0, accelerating = 0;
    void Update() override {
        pauses += Input::GetButtonDown(actions::kPause);
        escapes += Input::GetKeyDown(KeyCode::Escape);
        // This reads held state, so it rises by at most one a frame for as long as either input is
        // down. The two counters above rise only on the frame of the press.
        accelerating += Input::GetButton(InputVehicleSource::kAccelerate) || Input::GetKey(KeyCode::W);
    }
};

TEST_F(AdsTest, AFullScreenAdvertTakesTheKeysAndClosesOnEscapeOnceItsCountdownIsOver) {
    ScriptedInput& keys = Input::module().UseScriptedInput();
    DefineGameActions(Input::module());
    Start();
    auto& game = GameObject::Create("Level").AddComponent<KeyReader>();

    // Before any advert the game hears its keys.
    keys.Tap(KeyCode::Escape);
    world.Frames(2);
    EXPECT_EQ(game.pauses, 1);

    ASSERT_TRUE(manager->ShowInterstitial());
    world.Frames(2);
    ASSERT_TRUE(sdk->showing());
    // Clears the press counted before the advert, so that from here on a nonzero count means a key
    // got through the overlay.
    game.pauses = game.escapes = game.accelerating = 0;
    keys.Hold(KeyCode::W);
    keys.Tap(KeyCode::Escape);
    keys.Tap(KeyCode::Return);
    world.Frames(3);
    EXPECT_TRUE(sdk->showing()) << "no key closes it during the countdown";
    EXPECT_EQ(game.pauses, 0);
    EXPECT_EQ(game.escapes, 0);
    EXPECT_EQ(game.accelerating, 0) << "the held driving key does not reach the game";
    // Keys are withheld from the game's reads, not wiped from the input state. The module still
    // records W as held while GetKey reports nothing to the reader.
    EXPECT_TRUE(Input::module().state().held.test(static_cast<std::size_t>(KeyCode::W))) << "the frame still has it";
    keys.Release(KeyCode::W);

    Wait(1.1);
    // The same key both closes the advert and pauses the game, so the press that closes it has to
    // stay hidden for its whole frame. If the keys were handed back too early, the level would
    // pause as the advert went away.
    keys.Tap(KeyCode::Escape);
    world.Frames(3);
    EXPECT_FALSE(sdk->showing()) << "Escape closes it once the countdown is over";
    EXPECT_EQ(game.pauses, 0) << "the Escape that closed the advert does not pause the game";
    EXPECT_EQ(game.escapes, 0);
    EXPECT_FALSE(Input::module().keysTaken());

    keys.Tap(KeyCode::Escape);
    world.Frames(2);
    EXPECT_EQ(game.pauses, 1) << "the game has its keys back";
}

TEST_F(AdsTest, ReturnClosesAnAppOpenAdvertAfterItsCountdown) {
    ScriptedInput& keys = Input::module().UseScriptedInput();
    Start();
    ASSERT_TRUE(manager->IsAppOpenAdAvailable());
    manager->ShowAppOpenAd();
    world.Frames(2);
    ASSERT_TRUE(sdk->showing());
    Wait(1.1);
    keys.Tap(KeyCode::Return);
    world.Frames(3);
    EXPECT_FALSE(sdk->showing());
    EXPECT_FALSE(manager->isShowingAppOpenAd);
}

TEST_F(AdsTest, AnAppOpenAdvertOlderThanFourHoursIsReplacedNotShown) {
    Start();
    ASSERT_TRUE(manager->hasAppOpen());
    EXPECT_TRUE(manager->IsAppOpenAdAvailable());
    // Moving the clock by the full timeout is enough to expire the advert, although it is still
    // loaded.
    WallClock::Current().Advance(AdsCallerManager::APPOPEN_TIMEOUT);
    EXPECT_FALSE(manager->IsAppOpenAdAvailable());
    const int loads = sdk->loadsStarted(AdFormat::AppOpen);
    // Coming back to the game with an expired advert starts one new load and shows nothing. The
    // replacement is ready after the short wait, but it is only kept for a later return.
    manager->OnApplicationFocus(true);
    world.Frames(2);
    EXPECT_FALSE(sdk->showing());
    EXPECT_EQ(sdk->loadsStarted(AdFormat::AppOpen), loads + 1);
    Wait(0.2);
    EXPECT_TRUE(manager->IsAppOpenAdAvailable());
}

TEST_F(AdsTest, ReturningFromARewardedAdvertShowsNoAppOpenAdvertTheNextReturnDoes) {
    Start();
    ASSERT_TRUE(manager->hasRewarded());
    manager->RewardedAdShowMultiple(RewardAdController::kRevive);
    world.Frames(2);
    ASSERT_TRUE(sdk->showing());
    Wait(1.1);
    // Closing the video also counts as a return to the game. The manager must skip the app open
    // advert for that return only, or the player would get two adverts in a row.
    CloseAdvert();  // the platform returns to the game as the video closes
    world.Frames(2);
    EXPECT_FALSE(sdk->showing());
    EXPECT_FALSE(manager->otherAdsShowingBool);

    manager->OnApplicationFocus(true);
    world.Frames(2);
    ASSERT_TRUE(sdk->showing());
    EXPECT_EQ(sdk->showing()->format, AdFormat::AppOpen);
    EXPECT_TRUE(manager->isShowingAppOpenAd);
    // The advert already up must block this second return, so a single close below is enough to
    // clear the flag.
    manager->OnApplicationFocus(true);  // while it is up, no second one
    Wait(1.1);
    CloseAdvert();
    EXPECT_FALSE(manager->isShowingAppOpenAd);
}

TEST_F(AdsTest, ALowTierDeviceNeverLoadsARewardedAdvert) {
    Prefs::SetInt(PrefKeys::LowerDvc, 1);
    Start();
    // All three ways into a rewarded video are tried, because the rule has to hold for level
    // rewards, menu coins and car paint alike.
    manager->RewardedAdShowMultiple(RewardAdController::kRevive);
    manager->RewardedAdShow_Menu(0);
    manager->RewardedAdToUnlockCarPaint();
    Wait(1.0);
    EXPECT_EQ(sdk->loadsStarted(AdFormat::RewardedInterstitial), 0);
    EXPECT_FALSE(sdk->showing());
    EXPECT_EQ(Prefs::GetInt(PrefKeys::VideoWatchedPaint), 0);
    EXPECT_GT(sdk->loadsStarted(AdFormat::Interstitial), 0) << "other formats still load";
}

TEST_F(AdsTest, APaintVideoWatchedToItsEndUnlocksThePaintAndLoadsTheNextVideo) {
    Start();
    // Start has already loaded one video, so the check below compares with this count and not with
    // zero.
    const int loads = sdk->loadsStarted(AdFormat::RewardedInterstitial);
    manager->RewardedAdToUnlockCarPaint();
    Wait(1.1);
    CloseAdvert();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::VideoWatchedPaint), 1);
    EXPECT_EQ(sdk->loadsStarted(AdFormat::RewardedInterstitial), loads + 1);
}

TEST_F(AdsTest, WithoutAVideoTheMessageShowsAndHidesItselfAfterThreeSeconds) {
    sim.fill = 0.0;
    Start();
    manager->RewardedAdToUnlockCarPaint();
    GameObject* note = manager->VideoNotAvailbleMSG.get();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->activeSelf());
    Time::setTimeScale(0.0f);  // it goes in a paused game too
    // The message was raised at 0 s, so it is still up at 2.9 s and gone at 3.1 s, measured in
    // real time because the time scale is 0.
    Wait(2.9);
    EXPECT_TRUE(note->activeSelf());
    Wait(0.2);
    EXPECT_FALSE(note->activeSelf());
    Time::setTimeScale(1.0f);
}

// --- The level's rewards ---

class LevelRewardsTest : public AdsTest {
protected:
    GameManager* gm = nullptr;
    RewardAdController* rewards = nullptr;

    // The advert manager is started before the level, and the level object is activated last, once
    // the controller has its panels and button. Code that runs on activation then finds everything
    // assigned.
    void StartLevel() {
        Start();
        gm = &testkit::MakeLevelController();
        rewards = &gm->gameObject().AddComponent<RewardAdController>();
        rewards->revivePanel = gm->resultPanels().revivalPanel;
        rewards->rewardGrantedEffect = testkit::HiddenPanel("Revived", nullptr);
        rewards->doubleCoinsButton = GameObject::Create("DoubleUpButton");
        rewards->rewardGrantedPanelGamePlay = testkit::HiddenPanel("DoubleUpGranted", nullptr);
        Prefs::SetInt(PrefKeys::AdScreenShow, 0);  // no interstitial over the level's start
        gm->gameObject().SetActive(true);
        world.Frames(2);
    }

    // Shows the video for the given reward, lets its 1 s run out, then closes it. The reward has
    // reached the level when this returns.
    void WatchVideo(int counter) {
        manager->RewardedAdShowMultiple(counter);
        Wait(1.1);
        CloseAdvert();
    }
};

TEST_F(LevelRewardsTest, AGrantedReviveLeavesTwoHitsAndNoPenaltyWhateverTheCounts) {
    StartLevel();
    // The two cases together show that the count is set and not adjusted: adding two hits would
    // turn 7 into 9, and capping at two would leave 0 at 0.
    for (const auto& [hits, penalty] : {std::pair{0, -90}, std::pair{7, 0}}) {
        GameManager::collisionCounter = hits;
        PlayerManager::penalityCash = penalty;
        Show(rewards->revivePanel, true);
        WatchVideo(RewardAdController::kRevive);
        EXPECT_EQ(GameManager::collisionCounter, 2);
        EXPECT_EQ(PlayerManager::penalityCash, 0);
        EXPECT_FALSE(rewards->revivePanel->activeSelf());
        EXPECT_TRUE(rewards->rewardGrantedEffect->activeSelf());
    }
}

TEST_F(LevelRewardsTest, DoubleUpOfFourHundredPaysEightHundredOnceAndCountsTo1200) {
    StartLevel();
    gm->payout().ShowTotal(400);
    // Read after ShowTotal, so only what the double-up itself pays shows up as a difference.
    const int before = PlayerPrefManager::GetCash();
    rewards->RewardGrantedGamePlay();  // no video watched yet: nothing
    Wait(0.3);
    EXPECT_EQ(PlayerPrefManager::GetCash(), before);

    WatchVideo(RewardAdController::kDoubleUp);
    EXPECT_TRUE(rewards->rewardGrantedPanelGamePlay->activeSelf());
    EXPECT_FALSE(rewards->doubleCoinsButton->activeSelf());
    EXPECT_EQ(rewards->grantsWaiting(), 1);
    gm->payout().totalCashText->text = "99999";  // what the label says does not count
    rewards->RewardGrantedGamePlay();
    // The video left one grant waiting and the first call uses it up, so this second call pays
    // nothing. The payment is twice the stored total, 2 x 400 = 800, whatever the label says.
    rewards->RewardGrantedGamePlay();
    Wait(0.2);
    EXPECT_EQ(PlayerPrefManager::GetCash(), before + 800);
    // The label climbs from 400 to 400 + 800 = 1200, which takes 800 / 500 = 1.6 s. The cash was
    // already paid in full at the start of the count, and the last check shows that the count does
    // not pay it again.
    Wait(2.0);  // 800 coins at 500 a second
    EXPECT_EQ(gm->payout().totalCashText->text, "1,200");
    EXPECT_EQ(PlayerPrefManager::GetCash(), before + 800);
}

TEST_F(LevelRewardsTest, ARewardArrivingAfterTheLevelHasGoneIsDropped) {
    StartLevel();
    const int before = PlayerPrefManager::GetCash();
    manager->RewardedAdShowMultiple(RewardAdController::kDoubleUp);
    world.Frames(2);
    Destroy(gm->gameObject());  // the player left the level while the video played
    world.Frames(2);
    Wait(1.1);
    CloseAdvert();
    // The manager's reference to the controller reads as null once the level is destroyed, so the
    // reward has no receiver and no cash is paid.
    EXPECT_EQ(manager->_RewardAdController.get(), nullptr);
    EXPECT_EQ(PlayerPrefManager::GetCash(), before);
}

TEST_F(LevelRewardsTest, WithoutAnAdvertManagerTheLevelsVideosAreUnavailable) {
    StartLevel();
    Destroy(manager->gameObject());
    // Cleared so that TearDown does not destroy the manager a second time.
    manager = nullptr;
    world.Frames(1);
    EXPECT_EQ(LevelAdverts::Instance(), nullptr);
    gm->ReviveWithAd();
    EXPECT_TRUE(gm->resultPanels().videoNotAvailablePanel->activeSelf());
}

}  // namespace
}  // namespace cabbie
