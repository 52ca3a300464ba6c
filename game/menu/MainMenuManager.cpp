/*
 * Holds the menu's button handlers and the stored state behind them. Play choices go to
 * preferences and end in a pair of coroutines, guarded by one flag, that run a counter and load
 * the scene after a wait. The level pages are painted from stored progress by a delayed call after
 * start, which also hands out the progress achievements. The garage handlers move one shared car
 * index, which choosing a car or leaving the garage reads back from the store.
 */
#include "game/menu/MainMenuManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/SceneRefs.h"
#include "game/level/GameManager.h"
#include "game/menu/MenuAdverts.h"
#include "game/rewards/AchievementManager.h"
#include "game/services/CustomAnalytics.h"
#include "game/store/PlayerPrefManager.h"
#include "game/startup/LocalizedText.h"
#include "game/store/PrefKeys.h"
#include "game/startup/LocalizedNumber.h"

namespace cabbie {

namespace {

constexpr float kPanelDelay = 0.5f;      // s before a page opened by EnableSelectedpanel shows
constexpr float kFirstLockRefresh = 5.0f;  // s after the menu starts
constexpr int kLastVideoBadge = 18;        // the last level has no next level to offer
constexpr int kLastTutorialLevel = 2;
constexpr int kHandTutorialShows = 2;

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (Button* b = button.get()) b->setInteractable(interactable);
}

// An index outside the list gives null, just as an unset reference does, so callers need one null
// check and a list may be shorter than the number of levels or cars.
template <class T>
T* Entry(const std::vector<Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

bool LowerDevice() { return Prefs::GetInt(PrefKeys::LowerDvc) != 0; }
bool AnalyticsAllowed() { return !LowerDevice() && Prefs::GetInt(PrefKeys::TallyhubDB) == 0; }

// Banner and interstitial calls may throw from inside the advert SDK; the menu carries on.
template <class F>
void CallAdverts(F&& call) {
    MenuAdverts* adverts = MenuAdverts::Instance();
    if (!adverts) return;
    try {
        call(*adverts);
    } catch (const std::exception& e) {
        Debug::LogWarning("Advert call failed: {}", e.what());
    } catch (...) {
        Debug::LogWarning("Advert call failed");
    }
}

// The achievement's name is also its preference key, and only a stored 0 lets the call through.
// LevelLockManager runs for every new menu, so without this test each reached goal would be set
// again every time.
void SetOnce(std::string_view achievement, bool reached) {
    if (reached && Prefs::GetInt(achievement) == 0) AchievementManager::SetAchievement(achievement, 1);
}

}  // namespace

// An index outside 0 to kCars - 1 counts as not owned and no key is read for it.
bool MainMenuManager::IsCarOwned(int carIndex) {
    if (carIndex == 0) return true;
    return carIndex > 0 && carIndex < kCars && Prefs::GetInt(PrefKeys::Unlock(carIndex)) == 1;
}

// --- Start sequence ---

void MainMenuManager::Awake() {
    // The Invoke further down finds the method by this name, so the registration has to come
    // first.
    RegisterInvoke("LevelLockManager", &MainMenuManager::LevelLockManager);

    // Desktop platforms have no busy indicator to stop.
    Time::setTimeScale(1.0f);
    if (MenuAdverts* adverts = MenuAdverts::Instance()) adverts->SetMenuManager(*this);
    CallAdverts([](MenuAdverts& a) {
        a.HideBanner();
        a.HideBanner_2();
    });

    if (auto* source = GetComponent<AudioSource>()) menuAudioSource = *source;
    sceneDelayTime = WaitForSeconds{5.0f};

    carCounter = Prefs::GetIndex(PrefKeys::Car, kCars);
    cashCounter = PlayerPrefManager::GetCash();
    startup::ShowNumber(cashText, cashCounter);

    // The back arrows start off whatever car is stored; SetArrows gives them their proper state
    // when the garage opens.
    SetInteractable(previousBtn, false);
    SetInteractable(previousMainButton, false);
    Show(garage, false);

    if (Prefs::GetInt(PrefKeys::DrivingTest) == 1) Show(drivingTestPanel, true);
    // The key reads the other way round from its name: UnlockWeather writes 1 once the weather is
    // paid for, so 1 hides the lock.
    if (rainyLock) Show(rainyLock, Prefs::GetInt(PrefKeys::WeatherLock) != 1);

    Invoke("LevelLockManager", kFirstLockRefresh);
    SetCountry();
    if (AnalyticsAllowed()) CustomAnalytics::eventMessage("Menu_Start");
    if (GameManager::IntestrialShowAdBool) ShowInterstitialAd();
}

// --- Mode, level and weather ---

void MainMenuManager::SelectMode(GameMode modeIndex) {
    // Career, Job and Stunt only open their level page here, and the load follows from the level
    // choice. The open world and the default case go straight to loading.
    switch (modeIndex) {
        case GameMode::Career: EnableSelectedpanel(careerLevelsPanel); break;
        case GameMode::Job: EnableSelectedpanel(jobLevelsPanel); break;
        case GameMode::Stunt: EnableSelectedpanel(stuntLevelsPanel); break;
        case GameMode::OpenWorld:
            if (!SceneExists(kOpenWorldScene)) {
                // The open world is not in this build: nothing is stored, nothing loads.
                ShowSceneMissing();
                ButtonClickSound();
                return;
            }
            StartOpenWorldLoad();
            break;
        default: StartGameplayLoad(); break;
    }
    // Storing the mode after the load was requested is still in time, because LoadSceneAfterWait
    // waits for sceneDelayTime before it asks for the scene.
    PlayerPrefManager::SetMode(modeIndex);
    ButtonClickSound();
}

void MainMenuManager::SelectLevel(int index) {
    PlayerPrefManager::SetLevel(index);
    ButtonClickSound();
    // At high quality the level is already stored and SelectEnvironment starts the load. At other
    // quality levels the load starts now and the stored lighting stays as it was.
    if (QualitySettings::Current().level == QualitySettings::kHigh) {
        // The weather choice starts the level.
        Show(environmentPanel, true);
        return;
    }
    StartGameplayLoad();
}

void MainMenuManager::SelectEnvironment(int environmentIndex) {
    PlayerPrefManager::SetEnvironmentLighting(environmentIndex);
    ButtonClickSound();
    StartGameplayLoad();
}

void MainMenuManager::SelectStuntLevel(int index) {
    // Stunt courses have consecutive build indices from kFirstStuntScene, so course 3 is looked up
    // as scene 5 + 3 = 8. The load below still goes to the gameplay scene, with the course number
    // in the store.
    if (!SceneExists(kFirstStuntScene + index)) {
        // The stunt course is not in this build: the level page stays, nothing is stored.
        ShowSceneMissing();
        ButtonClickSound();
        return;
    }
    PlayerPrefManager::SetLevelStunt(index);
    ButtonClickSound();
    StartGameplayLoad();
}

void MainMenuManager::LoadFirstTime() { StartGameplayLoad(); }

bool MainMenuManager::SceneExists(int buildIndex) {
    return Engine::Current().Scenes().Definition(buildIndex) != nullptr;
}

void MainMenuManager::ShowSceneMissing() { Show(missingScenePanel, true); }

void MainMenuManager::StartGameplayLoad() {
    if (loading_) return;  // a second level button pressed during the wait changes nothing
    if (!SceneExists(kGameplayScene)) {
        ShowSceneMissing();
        return;
    }
    loading_ = true;
    StartCoroutine(LoadingCounter());
    StartCoroutine(LoadSceneAfterWait(kGameplayScene, true));
}

void MainMenuManager::StartOpenWorldLoad() {
    // Unlike StartGameplayLoad, this does not check that the scene exists; the caller has to, as
    // SelectMode does.
    if (loading_) return;
    loading_ = true;
    StartCoroutine(LoadingCounter());
    StartCoroutine(LoadSceneAfterWait(kOpenWorldScene, false));
}

// The cast drops the fraction, so 99.9 reads as 99, and 100 appears only when the counter has got
// there. A label without a LocalizedText gets the bare number.
void MainMenuManager::ShowLoadingProgress() {
    // The number goes through the language's template, which places the percent sign.
    const int percent = static_cast<int>(loadingCounter_);
    Text* label = loadingText.get();
    if (!label) return;
    if (auto* localized = label->gameObject().GetComponent<startup::LocalizedText>())
        localized->SetArgs({startup::NumberArg("percent", percent)});
    else
        label->text = std::to_string(percent);
}

Routine MainMenuManager::LoadingCounter() {
    // A display only: it climbs at a fixed rate whatever the real load does.
    loadingCounter_ = 0.0f;
    ShowLoadingProgress();
    while (loadingCounter_ < 100.0f) {
        co_await NextFrame{};
        // At 8 units per second the counter stands near 40 after the five-second wait and would
        // need 12.5 seconds to fill. The cap stops the last step from passing 100 and makes the
        // loop end on exactly that value.
        loadingCounter_ = std::min(100.0f, loadingCounter_ + kLoadingCounterSpeed * Time::deltaTime());
        ShowLoadingProgress();
    }
}

// The gameplay scene's screen ends on "100"; the open world's keeps the counter where it is.
Routine MainMenuManager::LoadSceneAfterWait(int buildIndex, bool showFullCounter) {
    if (AnalyticsAllowed()) CustomAnalytics::eventMessage("Menu_End");
    CallAdverts([](MenuAdverts& a) {
        a.ShowBanner();
        a.ShowBanner_2();
    });
    Show(loadingPanel, true);
    co_await sceneDelayTime;
    auto load = SceneManager::LoadSceneAsync(buildIndex);
    if (!load) {
        // Both start methods return at once while this flag is set, so a load that could not begin
        // must clear it or no later choice would load anything.
        loading_ = false;
        co_return;
    }
    while (!load->isDone()) co_await NextFrame{};
    if (showFullCounter) {
        // Setting the full value also ends LoadingCounter if it is still running, since its loop
        // stops at 100.
        loadingCounter_ = 100.0f;
        ShowLoadingProgress();
    }
}

// --- Level pages ---

void MainMenuManager::LevelLockManager() {
    const int career = Prefs::GetIndex(PrefKeys::LevelDoneCareer, kLevelsPerMode);
    RefreshLevelPage(careerLevels, careerLevelLock, levelVideoIconCareer, career, false);
    // The stored progress is the index of the next level to play, which equals the number of
    // levels done: above 1 means at least two done, above 4 at least five, above 17 at least
    // eighteen.
    SetOnce(PrefKeys::Career2Cleared, career > 1);
    SetOnce(PrefKeys::Career5Cleared, career > 4);
    SetOnce(PrefKeys::ClearCareerMode, career > 17);
    if (career <= kLastTutorialLevel) LevelTutorial(career);

    const int job = Prefs::GetIndex(PrefKeys::LevelDoneJob, kLevelsPerMode);
    RefreshLevelPage(jobLevels, jobLevelLock, levelVideoIconJob, job, false);
    SetOnce(PrefKeys::Job3Cleared, job > 2);
    SetOnce(PrefKeys::Job8Cleared, job > 7);
    SetOnce(PrefKeys::ClearJobMode, job > 17);

    const int stunt = Prefs::GetIndex(PrefKeys::LevelDoneStunt, kLevelsPerMode);
    RefreshLevelPage(stuntLevels, stuntLevelLock, levelVideoIconStunt, stunt, true);
    SetOnce(PrefKeys::Stunt5Cleared, stunt > 4);
    SetOnce(PrefKeys::ClearStuntMode, stunt > 17);
}

// Levels and overlays are offset by one. With levelDone 3, levels 0 to 2 get the normal picture
// and level 3 the highlight; lock entries 0 to 2 lie on levels 1 to 3, so hiding them opens level
// 3 as well. Badge entry 3 then marks level 4, the one a video can open.
void MainMenuManager::RefreshLevelPage(std::vector<Ref<Image>>& levels, std::vector<Ref<GameObject>>& locks,
                                       std::vector<Ref<GameObject>>& badges, int levelDone, bool logMissingBadge) {
    for (int j = 0; j < levelDone; ++j) {
        if (Image* button = Entry(levels, j)) button->sprite = normalLevel;
        if (GameObject* lock = Entry(locks, j)) lock->SetActive(false);
    }
    if (Image* next = Entry(levels, levelDone)) next->sprite = highlightedLevel;
    if (levelDone <= kLastVideoBadge) {
        if (GameObject* badge = Entry(badges, levelDone))
            badge->SetActive(true);
        else if (logMissingBadge)
            Debug::LogError("Error: no video badge for level entry {}", levelDone);
    }
}

void MainMenuManager::LevelTutorial(int levelDone) {
    // The comparison is strict, so stored values up to and including 2 still let the hand show.
    if (Prefs::GetInt(PrefKeys::HandTutorial) > kHandTutorialShows) return;
    if (GameObject* hand = Entry(levelAnimArrow, levelDone)) hand->SetActive(true);
}

// --- Opening the next level by a video ---

void MainMenuManager::ShowVideoOfferFor(std::string_view levelDoneKey, int index) {
    if (LowerDevice()) return;
    const int levelDone = Prefs::GetInt(levelDoneKey);
    // Only the badge that matches the progress opens the offer: with 3 levels done, index 3 does
    // and 2 or 4 does nothing. The progress is read as a plain integer here, so the upper limit is
    // tested separately.
    if (levelDone < kLevelsPerMode && index == levelDone) Show(levelVideoAdPanel, true);
}

void MainMenuManager::ShowVideoAdPanelForLevelUnlockCareer(int index) {
    ShowVideoOfferFor(PrefKeys::LevelDoneCareer, index);
}
void MainMenuManager::ShowVideoAdPanelForLevelUnlockJob(int index) { ShowVideoOfferFor(PrefKeys::LevelDoneJob, index); }
void MainMenuManager::ShowVideoAdPanelForLevelUnlockStunt(int index) {
    ShowVideoOfferFor(PrefKeys::LevelDoneStunt, index);
}

void MainMenuManager::ShowVideoLevelPanel() {
    Show(LowerDevice() ? videoNotAvailablePanel : levelVideoAdPanel, true);
}

bool MainMenuManager::Online() const {
    if (hasInternet) return hasInternet();
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

// No level is opened here. The offer closes first, then the method either asks the advert object
// for the rewarded video or shows the panel for what is lacking: the network or the advert object.
void MainMenuManager::WatchVideoToUnlockLevel() {
    Show(levelVideoAdPanel, false);
    if (!Online()) {
        Show(internetNotAvailable, true);
        return;
    }
    if (MenuAdverts* adverts = MenuAdverts::Instance())
        adverts->RewardedAdToUnlockLevel();
    else
        Show(videoNotAvailablePanel, true);
}

// Makes the same checks in the same order as the level video, but has no offer panel to close.
void MainMenuManager::WatchVideoToUnlockCarPaint() {
    if (!Online()) {
        Show(internetNotAvailable, true);
        return;
    }
    if (MenuAdverts* adverts = MenuAdverts::Instance())
        adverts->RewardedAdToUnlockCarPaint();
    else
        Show(videoNotAvailablePanel, true);
}

// --- Weather, country, adverts, exit ---

void MainMenuManager::SetCash(int balance) {
    // Member, label and store are changed together; a change to only one would leave the screen
    // and the saved balance apart.
    cashCounter = balance;
    startup::ShowNumber(cashText, balance);
    PlayerPrefManager::SetRemCash(balance);
}

void MainMenuManager::UnlockWeather() {
    // The balance comes from the store, because cashCounter is only a copy taken at start or by
    // SetCash. Exactly 1000 coins are enough and leave 0.
    const int cash = PlayerPrefManager::GetCash();
    if (cash < kWeatherPrice) {
        Show(rainyLockinfoPanel, true);
        return;
    }
    Prefs::SetInt(PrefKeys::WeatherLock, 1);
    Show(rainyLock, false);
    SetCash(cash - kWeatherPrice);
}

void MainMenuManager::SetCountry() {
    if (Prefs::GetInt(PrefKeys::CountrySet) == 1) {
        HighLightSelectedCountry(Prefs::GetIndex(PrefKeys::SelectedCountry, static_cast<int>(country.size())));
        return;
    }
    // Until ClickOk has confirmed a choice, each new menu goes back to the second flag, and the
    // call also overwrites any stored selection with 1.
    HighLightSelectedCountry(1);
}

// The choice is stored as soon as a flag is highlighted; ClickOk only marks it as confirmed. An
// index without a flag changes neither the picker nor the store.
void MainMenuManager::HighLightSelectedCountry(int index) {
    RectTransform* flag = Entry(country, index);
    if (!flag) {
        Debug::LogWarning("No country flag {} in the picker", index);
        return;
    }
    if (RectTransform* selector = countrySelector.get()) selector->anchoredPosition = flag->anchoredPosition;
    Prefs::SetInt(PrefKeys::SelectedCountry, index);
    if (Image* shown = menuCountryFlag.get())
        if (auto* picture = flag->GetComponent<Image>()) shown->sprite = picture->sprite;
}

void MainMenuManager::ClickOk() { Prefs::SetInt(PrefKeys::CountrySet, 1); }

void MainMenuManager::ShowInterstitialAd() {
    if (Prefs::GetInt(PrefKeys::AdScreenShow) == 1) {
        Show(adLoadingPanel, true);
        CallAdverts([](MenuAdverts& a) { a.ShowInterstitial(); });
        // The key is a request for one advert: it is used up here, so a later menu shows none
        // until it is set to 1 again.
        Prefs::SetInt(PrefKeys::AdScreenShow, 0);
    }
    // Cleared even when the key asked for no advert, so that the next menu's Awake does not come
    // here again on the same request.
    GameManager::IntestrialShowAdBool = false;
}

// Any value other than 1 hides the banner. The second banner is left as it is.
void MainMenuManager::BannerAdShow(int show) {
    CallAdverts([show](MenuAdverts& a) {
        if (show == 1)
            a.ShowBanner();
        else
            a.HideBanner();
    });
}

// Puts up both banners; Exit_NoClick takes them down again, and ExitYesClick goes through it
// before it asks the engine to quit.
void MainMenuManager::Exit_MainClick() {
    CallAdverts([](MenuAdverts& a) {
        a.ShowBanner();
        a.ShowBanner_2();
    });
}

void MainMenuManager::Exit_NoClick() {
    CallAdverts([](MenuAdverts& a) {
        a.HideBanner();
        a.HideBanner_2();
    });
}

void MainMenuManager::ExitYesClick() {
    Exit_NoClick();
    Engine::Current().RequestQuit();
}

// --- Small helpers ---

void MainMenuManager::TrafficSignalBtnsBack() {
    for (const auto& button : trafficSignalbtns) Show(button, false);
    ButtonClickSound();
}

void MainMenuManager::ButtonClickSound() {
    AudioSource* source = menuAudioSource.get();
    if (source && source->isActiveAndEnabled() && buttonClickSound) source->PlayOneShot(buttonClickSound, 1.0f);
}

// The name differs from the next method's only in the case of one letter: this one shows the panel
// at once, the other after kPanelDelay. Swapping them changes the timing without an error.
void MainMenuManager::EnableSelectedPanel(const Ref<GameObject>& panel) { Show(panel, true); }

void MainMenuManager::EnableSelectedpanel(const Ref<GameObject>& panel) { StartCoroutine(ShowPanelLater(panel)); }

// The panel reference is taken by value because the coroutine outlives the call that started it; a
// reference parameter could dangle after the wait.
Routine MainMenuManager::ShowPanelLater(Ref<GameObject> panel) {
    co_await WaitForSeconds{kPanelDelay};
    Show(panel, true);
}

// --- Garage carousel ---

void MainMenuManager::GarageClicked() { OpenGarage(); }
void MainMenuManager::PlayClicked() { OpenGarage(); }

void MainMenuManager::OpenGarage() {
    // The garage camera's glide to the car belongs to `cameraAnimScipt`; until the garage has
    // one, its camera frames the showroom from a fixed place.
    Show(garage, true);
    // Arrows and models are both set from carCounter at each opening, since the index may have
    // been read back from the store after the last browsing.
    SetArrows();
    ShowOnlyCar(carCounter);
}

void MainMenuManager::SetArrows() {
    const bool last = carCounter == kCars - 1;
    SetInteractable(nextBtn, !last);
    SetInteractable(nextMainButton, !last);
    // Car 0 has only the next arrows on, car 9 only the previous ones, and the cars between have
    // both.
    SetInteractable(previousBtn, last || carCounter != 0);
    SetInteractable(previousMainButton, last || carCounter != 0);
}

// Visits every model, so whatever was on before, only the one at the index remains on. NextCar and
// PreviousCar rely on this and switch just two models.
void MainMenuManager::ShowOnlyCar(int index) {
    for (int i = 0; i < static_cast<int>(car.size()); ++i) Show(car[static_cast<std::size_t>(i)], i == index);
}

void MainMenuManager::NextCar() {
    if (carCounter >= kCars - 1) return;  // the arrow is off on the last car
    if (GameObject* shown = Entry(car, carCounter)) shown->SetActive(false);
    ++carCounter;
    if (GameObject* shown = Entry(car, carCounter)) shown->SetActive(true);
    if (carCounter == kCars - 1) {
        SetInteractable(nextBtn, false);
        SetInteractable(nextMainButton, false);
    }
    // After a step forward there is always a car behind, so the previous arrows go on without a
    // test. PreviousCar does the same with the next arrows.
    SetInteractable(previousBtn, true);
    SetInteractable(previousMainButton, true);
    ButtonClickSound();
}

void MainMenuManager::PreviousCar() {
    if (carCounter <= 0) return;  // the arrow is off on the first car
    if (GameObject* shown = Entry(car, carCounter)) shown->SetActive(false);
    --carCounter;
    if (GameObject* shown = Entry(car, carCounter)) shown->SetActive(true);
    if (carCounter == 0) {
        SetInteractable(previousBtn, false);
        SetInteractable(previousMainButton, false);
    }
    SetInteractable(nextBtn, true);
    SetInteractable(nextMainButton, true);
    ButtonClickSound();
}

void MainMenuManager::SelectedCar() {
    // Only an owned car can be chosen for play, whatever a button shows.
    if (!IsCarOwned(carCounter)) return;
    Prefs::SetInt(PrefKeys::CheckTemporary, 1);
    PlayerPrefManager::SetCar(carCounter);
    EnableSelectedpanel(modePanel);
    BannerAdShow(1);
    ButtonClickSound();
    // The display index is read back from the store, so it follows what is saved there.
    carCounter = Prefs::GetIndex(PrefKeys::Car, kCars);
}

void MainMenuManager::GarageBackClick() {
    Prefs::SetInt(PrefKeys::CheckTemporary, 1);
    // Browsing without choosing is dropped: with car 2 stored and car 7 on display, the index
    // returns to 2, and the next opening shows that car.
    carCounter = Prefs::GetIndex(PrefKeys::Car, kCars);
}

}  // namespace cabbie
