// From the menu into play: the mode page, the level and weather choice, the loading screen
// with its counter and 5-second wait, and the modes whose scenes this build does not have.
#include "tests/game/menu/MenuFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSettings.h"
#include "game/services/AnalyticsService.h"
#include "game/store/PlayerPrefManager.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie {
namespace {

using Menu = testkit::MenuTest;

// One row of the mode table: the mode clicked and what must follow from it.
struct ModeCase {
    int mode;
    const char* panel;  // the level page that opens, or nullptr
    bool loads;         // the gameplay scene is loaded
    // Also means that the stored mode must stay as it was.
    bool sceneMissing;
};

class SelectMode : public testkit::MenuTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    // Call it after BuildMenu, since it reads the menu's panels. A null name gives an empty
    // reference, and a name other than Career or Job gives the stunt page.
    Ref<GameObject> Page(const char* name) {
        if (!name) return nullptr;
        std::string n = name;
        return n == "Career" ? menu->careerLevelsPanel : n == "Job" ? menu->jobLevelsPanel : menu->stuntLevelsPanel;
    }
};

TEST_P(SelectMode, OpensTheLevelPageOrLoadsTheModesScene) {
    const ModeCase& c = GetParam();
    PlayerPrefManager::SetMode(9);  // a value none of the cases writes
    BuildMenu();
    menu->SelectMode(static_cast<GameMode>(c.mode));
    const Ref<GameObject> page = Page(c.panel);
    // Eight frames, still short of the half second; the 0.2 s run below takes the total to 0.6 s.
    Run(0.4);
    if (page) {
        EXPECT_FALSE(Shown(page)) << "the level page opens 0.5 s after the click";
    }
    Run(0.2);
    if (page) {
        EXPECT_TRUE(Shown(page));
    }
    EXPECT_EQ(Shown(menu->loadingPanel), c.loads);
    EXPECT_EQ(menu->loading(), c.loads);
    EXPECT_EQ(Shown(menu->missingScenePanel), c.sceneMissing);
    // A refused mode must not be saved, so the 9 written above is still there.
    EXPECT_EQ(PlayerPrefManager::GetMode(), c.sceneMissing ? 9 : c.mode);
    if (c.loads) {
        // With the 0.6 s already run this makes 5.6 s, past the 5-second wait.
        Run(5.0);
        EXPECT_TRUE(GameplayLoaded());
    }
}

// Mode 2 counts as missing because the fixture registers no scene at build index 4. The mode
// number becomes part of the test name, so each row needs a different one.
INSTANTIATE_TEST_SUITE_P(Modes, SelectMode,
                         ::testing::Values(ModeCase{0, "Career", false, false}, ModeCase{1, "Job", false, false},
                                           ModeCase{2, nullptr, false, true}, ModeCase{3, nullptr, true, false},
                                           ModeCase{4, "Stunt", false, false}, ModeCase{7, nullptr, true, false}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(Menu, TheOpenWorldLoadsBuildIndexFourOnceItIsRegistered) {
    // Registered before the click, since the same mode without this scene ends at the
    // missing-scene panel.
    world.engine().Scenes().Register({"OpenWorld", 4, {[] { GameObject::Create("OpenWorldMarker"); }}});
    BuildMenu();
    menu->SelectMode(GameMode::OpenWorld);
    EXPECT_FALSE(Shown(menu->missingScenePanel));
    EXPECT_EQ(PlayerPrefManager::GetMode(), 2);
    Run(5.2);
    EXPECT_NE(GameObject::Find("OpenWorldMarker"), nullptr);
    // The marker of build index 2 must stay absent, which shows that the mode chose its own scene
    // and not the usual gameplay one.
    EXPECT_FALSE(GameplayLoaded());
}

TEST_F(Menu, TheSceneLoadIsAskedForAfterFiveSecondsOfGameTime) {
    BuildMenu();
    menu->LoadFirstTime();
    // Set after BuildMenu, because the menu's start puts the time scale back to 1.
    Time::setTimeScale(0.5f);  // 10 s of real time make the 5 s of game time
    // 9.8 s at half speed is 4.9 s of game time; the further 0.4 s below brings it to 5.1 s.
    world.Run(9.8, kFrame);
    EXPECT_FALSE(GameplayLoaded()) << "requested before 5 s of game time had passed";
    EXPECT_TRUE(Shown(menu->loadingPanel));
    world.Run(0.4, kFrame);
    EXPECT_TRUE(GameplayLoaded());
}

TEST_F(Menu, LoadingCounterClimbsEightPerSecondOfGameTime) {
    BuildMenu();
    menu->SelectEnvironment(0);
    // Four steps of 0.25 s add 2 each and give 8. The step is exact in binary, so the sums carry
    // no rounding error.
    world.Run(1.0, 0.25);
    EXPECT_EQ(menu->loadingText->text, "8");
    // Six more steps add 12, and 8 + 12 = 20.
    world.Run(1.5, 0.25);
    EXPECT_EQ(menu->loadingText->text, "20");
    EXPECT_FLOAT_EQ(menu->loadingCounter(), 20.0f);
}

TEST_F(Menu, LoadingCounterStopsAtOneHundred) {
    BuildMenu();
    // A longer wait than the counter's 12.5 s, so the menu is still there to watch it end.
    menu->sceneDelayTime = WaitForSeconds{20.0f};
    menu->LoadFirstTime();
    // 12 s at 8 per second give 96. Two more seconds would give 112 without the limit, so the
    // second check proves that the counter stops.
    world.Run(12.0, 0.25);
    EXPECT_EQ(menu->loadingText->text, "96");
    world.Run(2.0, 0.25);
    EXPECT_EQ(menu->loadingText->text, "100");
    EXPECT_FLOAT_EQ(menu->loadingCounter(), 100.0f);
    // Only 14 of the 20 seconds have passed, so the menu is still waiting.
    EXPECT_FALSE(GameplayLoaded());
}

TEST_F(Menu, ASecondLevelButtonDuringTheWaitStartsNoSecondLoad) {
    BuildMenu();
    menu->SelectMode(GameMode::Free);
    world.Run(2.0, 0.25);
    menu->SelectMode(GameMode::Free);
    world.Run(1.0, 0.25);
    // 3 s at 8 per second give 24. A second counter adding to the same number from the second
    // click would have reached 32, and a restarted one would show 8.
    EXPECT_EQ(menu->loadingText->text, "24") << "one counter, not two";
}

TEST_F(Menu, MenuEventsGoToAnalyticsOnlyWhenAllowed) {
    BuildMenu();
    menu->LoadFirstTime();
    Run(0.1);
    const auto& events = world.engine().EnsureModule<AnalyticsService>().recent();
    // An ASSERT, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "Menu_Start");
    EXPECT_EQ(events[1], "Menu_End");
}

TEST_F(Menu, ALowMemoryDeviceSendsNoMenuEvents) {
    // Set before BuildMenu, so that the start event is held back as well as the one sent on
    // loading.
    Prefs::SetInt(PrefKeys::LowerDvc, 1);
    BuildMenu();
    menu->LoadFirstTime();
    Run(0.1);
    EXPECT_EQ(world.engine().EnsureModule<AnalyticsService>().count(), 0u);
}

// --- Levels and weather ---

TEST_F(Menu, OnTheHighTierALevelOpensTheWeatherPageAndTheWeatherStartsIt) {
    // The fixture does not set the quality level, so a test that depends on it sets it itself.
    QualitySettings::Current().SetQualityLevel(QualitySettings::kHigh);
    BuildMenu();
    menu->SelectLevel(7);
    EXPECT_EQ(PlayerPrefManager::GetLevel(), 7);
    EXPECT_TRUE(Shown(menu->environmentPanel));
    // On this tier the level is only stored; loading waits for the weather choice.
    EXPECT_FALSE(menu->loading());
    menu->SelectEnvironment(1);
    EXPECT_EQ(PlayerPrefManager::GetEnvironmentLighting(), 1);
    EXPECT_TRUE(menu->loading());
}

TEST_F(Menu, BelowTheHighTierALevelLoadsAtOnceAndKeepsTheEarlierWeather) {
    QualitySettings::Current().SetQualityLevel(QualitySettings::kMedium);
    // Stored beforehand, so the last check can show that skipping the weather page leaves the
    // value alone.
    PlayerPrefManager::SetEnvironmentLighting(1);
    BuildMenu();
    menu->SelectLevel(3);
    EXPECT_FALSE(Shown(menu->environmentPanel));
    EXPECT_TRUE(menu->loading());
    EXPECT_EQ(PlayerPrefManager::GetEnvironmentLighting(), 1);
    // Puts the tier back for whatever runs next. A failed EXPECT does not leave the function, so
    // this line is reached even then.
    QualitySettings::Current().SetQualityLevel(QualitySettings::kHigh);
}

TEST_F(Menu, AStuntCourseThatIsNotInThisBuildSaysItIsNotInstalled) {
    // A known value, so that a refused course 6 can be seen not to have been saved.
    PlayerPrefManager::SetLevelStunt(0);
    BuildMenu();
    menu->SelectStuntLevel(6);
    EXPECT_TRUE(Shown(menu->missingScenePanel));
    EXPECT_FALSE(menu->loading());
    EXPECT_EQ(PlayerPrefManager::GetLevelStunt(), 0);

    // Stunt course n is looked up at kFirstStuntScene + n, so registering this one index makes
    // course 6 available.
    world.engine().Scenes().Register({"Stunt6", MainMenuManager::kFirstStuntScene + 6, {}});
    // Closed by hand, so that the check below shows the second click did not open it again.
    menu->missingScenePanel->SetActive(false);
    menu->SelectStuntLevel(6);
    EXPECT_FALSE(Shown(menu->missingScenePanel));
    EXPECT_EQ(PlayerPrefManager::GetLevelStunt(), 6);
    EXPECT_TRUE(menu->loading());
}

// A starting balance and whether it is enough for the rain.
struct WeatherCase {
    int cash;
    bool bought;
};

class RainyWeather : public testkit::MenuTest, public ::testing::WithParamInterface<WeatherCase> {};

TEST_P(RainyWeather, CostsAThousandCoins) {
    const WeatherCase& c = GetParam();
    PlayerPrefManager::SetRemCash(c.cash);
    BuildMenu();
    // The purchase checks mean nothing unless the lock is there to begin with, so the test stops
    // here if it is not.
    ASSERT_TRUE(Shown(menu->rainyLock));
    menu->UnlockWeather();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::WeatherLock), c.bought ? 1 : 0);
    EXPECT_EQ(Shown(menu->rainyLock), !c.bought);
    EXPECT_EQ(Shown(menu->rainyLockinfoPanel), !c.bought);
    // 1000 leaves 0 and 2500 leaves 1500, while 999 buys nothing and stays 999.
    const int left = c.bought ? c.cash - 1000 : c.cash;
    EXPECT_EQ(PlayerPrefManager::GetCash(), left);
    // No frame has run since the purchase, so the label must be updated within the call itself.
    EXPECT_EQ(startup::NumberShown(menu->cashText), left);
}

// 999 and 1000 sit on either side of the price and show that the exact amount is enough.
INSTANTIATE_TEST_SUITE_P(Balances, RainyWeather,
                         ::testing::Values(WeatherCase{999, false}, WeatherCase{1000, true}, WeatherCase{2500, true}),
                         [](const auto& info) { return "Cash" + std::to_string(info.param.cash); });

TEST_F(Menu, BoughtRainStaysUnlockedAtTheNextMenuStart) {
    Prefs::SetInt(PrefKeys::WeatherLock, 1);
    BuildMenu();
    EXPECT_FALSE(Shown(menu->rainyLock));
}

// --- Start sequence, country, adverts, exit ---

TEST_F(Menu, StartShowsTheBalanceTheLicenceOfferAndHidesTheGarage) {
    PlayerPrefManager::SetRemCash(4321);
    Prefs::SetInt(PrefKeys::DrivingTest, 1);
    // A time scale of 0 would freeze the menu's game-time waits, so the start sequence has to set
    // it back to 1.
    Time::setTimeScale(0.0f);
    BuildMenu();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(menu->cashCounter, 4321);
    EXPECT_EQ(menu->cashText->text, "4,321");
    EXPECT_TRUE(Shown(menu->drivingTestPanel));
    EXPECT_FALSE(Shown(menu->garage));
    EXPECT_FALSE(menu->previousBtn->interactable());
    EXPECT_FALSE(menu->previousMainButton->interactable());
}

// With no country prefs written, the start picks index 1, the second flag, stores it and moves the
// selector there.
TEST_F(Menu, AFreshInstallPicksCountryOne) {
    BuildMenu();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::SelectedCountry), 1);
    EXPECT_EQ(menu->countrySelector->anchoredPosition, menu->country[1]->anchoredPosition);
    EXPECT_EQ(menu->menuCountryFlag->sprite, flags[1]);
}

TEST_F(Menu, AConfirmedCountryIsShownAgainAndAnotherCanBeChosen) {
    // This mark makes the start keep the stored country 3 instead of falling back to 1.
    Prefs::SetInt(PrefKeys::CountrySet, 1);
    Prefs::SetInt(PrefKeys::SelectedCountry, 3);
    BuildMenu();
    EXPECT_EQ(menu->menuCountryFlag->sprite, flags[3]);
    menu->HighLightSelectedCountry(2);
    // Highlighting stores the choice at once; ClickOk is not needed for that.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::SelectedCountry), 2);
    EXPECT_EQ(menu->countrySelector->anchoredPosition, menu->country[2]->anchoredPosition);
    EXPECT_EQ(menu->menuCountryFlag->sprite, flags[2]);
}

TEST_F(Menu, AStoredCountryOutsideThePickerShowsTheLastFlag) {
    Prefs::SetInt(PrefKeys::CountrySet, 1);
    Prefs::SetInt(PrefKeys::SelectedCountry, 99);
    BuildMenu();
    EXPECT_EQ(menu->menuCountryFlag->sprite, flags[kFlags - 1]);
    // The index 99 is brought down to the last one, 4, and the corrected value is written back to
    // the prefs.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::SelectedCountry), kFlags - 1);
}

TEST_F(Menu, OkConfirmsTheCountry) {
    BuildMenu();
    // Writes the mark that lets a later menu start keep the chosen country.
    menu->ClickOk();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CountrySet), 1);
}

TEST_F(Menu, AnInterstitialDueFromTheLevelIsShownAtMenuStart) {
    testkit::RecordingAdverts adverts;
    MenuAdverts::Register(&adverts);
    // The interstitial needs both this flag and the AdScreenShow pref; the start clears both, so
    // the advert is not shown again at the next start.
    GameManager::IntestrialShowAdBool = true;
    Prefs::SetInt(PrefKeys::AdScreenShow, 1);
    BuildMenu();
    EXPECT_EQ(adverts.menu.get(), menu) << "the menu registers with the advert manager";
    EXPECT_EQ(adverts.bannerHides, 1);
    EXPECT_EQ(adverts.banner2Hides, 1);
    EXPECT_EQ(adverts.interstitials, 1);
    EXPECT_TRUE(Shown(menu->adLoadingPanel));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::AdScreenShow), 0);
    EXPECT_FALSE(GameManager::IntestrialShowAdBool);
}

// AdScreenShow is not set and no advert service is registered, so this also shows that the menu
// starts without one.
TEST_F(Menu, WithoutALoadedInterstitialOnlyTheFlagIsCleared) {
    GameManager::IntestrialShowAdBool = true;
    BuildMenu();
    EXPECT_FALSE(Shown(menu->adLoadingPanel));
    EXPECT_FALSE(GameManager::IntestrialShowAdBool);
}

TEST_F(Menu, AdvertCallsThatThrowAreIgnored) {
    testkit::RecordingAdverts adverts;
    // On before BuildMenu, because the start sequence already hides the banners and so meets the
    // first exception.
    adverts.throwFromBanners = true;
    MenuAdverts::Register(&adverts);
    GameManager::IntestrialShowAdBool = true;
    Prefs::SetInt(PrefKeys::AdScreenShow, 1);
    BuildMenu();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::AdScreenShow), 0) << "the start sequence went on";
    menu->BannerAdShow(1);
    menu->Exit_MainClick();
    // One from BannerAdShow and one from the exit dialog; the recorder counts a call before it
    // throws.
    EXPECT_EQ(adverts.bannerShows, 2);
}

TEST_F(Menu, BannersFollowTheExitDialogAndYesQuits) {
    testkit::RecordingAdverts adverts;
    MenuAdverts::Register(&adverts);
    BuildMenu();
    menu->Exit_MainClick();
    EXPECT_EQ(adverts.bannerShows, 1);
    EXPECT_EQ(adverts.banner2Shows, 1);
    menu->Exit_NoClick();
    // One hide at menu start and one from the No button.
    EXPECT_EQ(adverts.bannerHides, 2);
    EXPECT_FALSE(world.engine().quitRequested());
    menu->ExitYesClick();
    // Start, No and Yes each hide the second banner once, which makes 3.
    EXPECT_EQ(adverts.banner2Hides, 3);
    EXPECT_TRUE(world.engine().quitRequested());
}

TEST_F(Menu, BannerAdShowShowsOnlyForOne) {
    testkit::RecordingAdverts adverts;
    MenuAdverts::Register(&adverts);
    BuildMenu();
    menu->BannerAdShow(1);
    menu->BannerAdShow(0);
    // A 2 hides the banner just as 0 does; it is not treated as another way to show it.
    menu->BannerAdShow(2);
    EXPECT_EQ(adverts.bannerShows, 1);
    EXPECT_EQ(adverts.bannerHides, 3);  // one at start, two here
}

TEST_F(Menu, TrafficSignalBackClosesEverySignalButton) {
    BuildMenu();
    menu->TrafficSignalBtnsBack();
    // The fixture creates these buttons visible, so finding them hidden is the work of the back
    // call.
    for (const auto& button : menu->trafficSignalbtns) EXPECT_FALSE(Shown(button));
}

TEST_F(Menu, EnableSelectedPanelShowsAtOnceAndTheRoutineHalfASecondLater) {
    BuildMenu();
    menu->EnableSelectedPanel(menu->environmentPanel);
    EXPECT_TRUE(Shown(menu->environmentPanel));
    // The two names differ only in the case of one letter: the capital P shows the panel at once,
    // the small p starts the delayed routine.
    menu->EnableSelectedpanel(menu->modePanel);
    // Nine frames are just short of the half second; the next two bring the total to 0.55 s.
    Run(0.45);
    EXPECT_FALSE(Shown(menu->modePanel));
    Run(0.1);
    EXPECT_TRUE(Shown(menu->modePanel));
}

TEST_F(Menu, TheClickSoundPlaysOnTheMenusOwnSoundPlayerWhileItIsEnabled) {
    BuildMenu();
    auto& source = menu->gameObject().AddComponent<AudioSource>();
    // Turned off so that a playing source below can only come from the click.
    source.playOnAwake = false;
    menu->menuAudioSource = source;
    // 2205 samples at 22050 per second last 0.1 s, and no time is run before the checks, so the
    // clip cannot have ended by itself.
    menu->buttonClickSound = AudioClip::Create("tick", 1, 22050, std::vector<float>(2205, 0.5f));
    source.setEnabled(false);
    menu->ButtonClickSound();
    // Enabled again before the check, so it also shows that the earlier click was dropped and not
    // kept to play later.
    source.setEnabled(true);
    EXPECT_FALSE(source.isPlaying()) << "a disabled player stays silent";
    menu->ButtonClickSound();
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace cabbie
