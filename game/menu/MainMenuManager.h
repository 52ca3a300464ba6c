#pragma once
// The main menu's controller: the mode, level and weather choice, which levels are open, the
// video offer for the next level, the rainy weather's coin price, the country flag, the exit
// dialog and the loading screen before the gameplay or open-world scene. It also owns the
// garage carousel: `carCounter` is the car on display, which every garage page reads.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/GameMode.h"

namespace cabbie {

class AudioClip;
class AudioSource;
class Button;
class CameraAnimation;
class Image;
class RectTransform;
class Sprite;
class Text;

class MainMenuManager : public Component {
public:
    // --- Garage ---
    Ref<GameObject> garage;             // hidden at menu start
    std::vector<Ref<GameObject>> car;   // the ten car models of the carousel

    // --- Level pages (entries by level within the mode, 0..19) ---
    std::vector<Ref<Image>> careerLevels, jobLevels, stuntLevels;
    // Overlay and badge entry j sit on level j + 1: the first level has neither.
    std::vector<Ref<GameObject>> careerLevelLock, jobLevelLock, stuntLevelLock;
    std::vector<Ref<GameObject>> levelVideoIconCareer, levelVideoIconJob, levelVideoIconStunt;
    std::vector<Ref<GameObject>> levelAnimArrow;  // tutorial hands on Career level buttons
    std::vector<Ref<GameObject>> trafficSignalbtns;
    std::shared_ptr<const Sprite> normalLevel, highlightedLevel;  // open level / next to play

    // --- Pages and panels ---
    Ref<GameObject> menuPanel, modePanel, environmentPanel, careerLevelsPanel, jobLevelsPanel, stuntLevelsPanel;
    Ref<GameObject> loadingPanel;
    Ref<Text> loadingText;
    Ref<GameObject> adLoadingPanel;
    Ref<GameObject> drivingTestPanel;
    Ref<GameObject> levelVideoAdPanel, videoNotAvailablePanel, internetNotAvailable, rewardGranted;
    Ref<GameObject> rainyLock, rainyLockinfoPanel;
    // Shown instead of a load when the chosen mode's or level's scene is not in this build.
    Ref<GameObject> missingScenePanel;

    // --- Country picker ---
    std::vector<Ref<RectTransform>> country;  // the flags; each object's image is its picture
    Ref<RectTransform> countrySelector;
    Ref<Image> menuCountryFlag;

    // --- Carousel arrows, coins, sound, garage camera ---
    Ref<Button> nextMainButton, nextBtn, previousMainButton, previousBtn;
    Ref<Text> cashText;
    Ref<AudioSource> menuAudioSource;
    std::shared_ptr<const AudioClip> buttonClickSound;
    Ref<CameraAnimation> cameraAnimScipt;  // the garage camera; unset until the garage has one

    int carCounter = 0;   // car on display in the garage, 0..9
    int cashCounter = 0;  // coin balance read at start
    WaitForSeconds sceneDelayTime{5.0f};  // the wait before every scene load (s)

    // Whether the device is online; none: asks the platform.
    std::function<bool()> hasInternet;

    static constexpr int kCars = 10;
    static constexpr int kLevelsPerMode = cabbie::kLevelsPerMode;
    static constexpr int kWeatherPrice = 1000;
    static constexpr int kGameplayScene = 2, kOpenWorldScene = 4, kFirstStuntScene = 5;
    static constexpr float kLoadingCounterSpeed = 8.0f;  // counter units per second

    // Car 0 is always owned; cars 1..9 when their "Unlock" key is 1.
    static bool IsCarOwned(int carIndex);

    // --- Mode, level and weather ---
    void SelectMode(GameMode modeIndex);
    void SelectLevel(int index);
    void SelectStuntLevel(int index);
    void SelectEnvironment(int environmentIndex);
    void LoadFirstTime();

    // --- Level pages and the video offer for the next level ---
    void LevelLockManager();
    void LevelTutorial(int levelDone);
    void ShowVideoAdPanelForLevelUnlockCareer(int index);
    void ShowVideoAdPanelForLevelUnlockJob(int index);
    void ShowVideoAdPanelForLevelUnlockStunt(int index);
    void ShowVideoLevelPanel();
    void WatchVideoToUnlockLevel();
    void WatchVideoToUnlockCarPaint();

    // --- Weather, country, adverts, exit ---
    void UnlockWeather();
    void SetCountry();
    void HighLightSelectedCountry(int index);
    void ClickOk();
    void ShowInterstitialAd();
    void BannerAdShow(int show);
    void Exit_MainClick();
    void Exit_NoClick();
    void ExitYesClick();

    // --- Small helpers bound to buttons ---
    void TrafficSignalBtnsBack();
    void ButtonClickSound();
    void EnableSelectedPanel(const Ref<GameObject>& panel);
    // Shows the panel 0.5 s later.
    void EnableSelectedpanel(const Ref<GameObject>& panel);

    // --- Garage carousel ---
    void GarageClicked();
    void PlayClicked();
    void NextCar();
    void PreviousCar();
    void SelectedCar();
    void GarageBackClick();

    // A scene load has been started (the loading screen is up).
    bool loading() const { return loading_; }
    // The loading counter's value (0..100).
    float loadingCounter() const { return loadingCounter_; }

    void Awake() override;

private:
    void OpenGarage();
    void SetArrows();
    void ShowOnlyCar(int index);
    void StartGameplayLoad();
    void StartOpenWorldLoad();
    static bool SceneExists(int buildIndex);
    void ShowSceneMissing();
    void RefreshLevelPage(std::vector<Ref<Image>>& levels, std::vector<Ref<GameObject>>& locks,
                          std::vector<Ref<GameObject>>& badges, int levelDone, bool logMissingBadge);
    void ShowVideoOfferFor(std::string_view levelDoneKey, int index);
    bool Online() const;
    void SetCash(int balance);

    Routine ShowPanelLater(Ref<GameObject> panel);
    Routine LoadingCounter();
    void ShowLoadingProgress();
    Routine LoadSceneAfterWait(int buildIndex, bool showFullCounter);

    bool loading_ = false;
    float loadingCounter_ = 0.0f;
};

}  // namespace cabbie
