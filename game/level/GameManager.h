#pragma once
// The level controller of the gameplay scene: sets a Career, Job, Free or Stunt level up from
// the stored mode, level and car, rings the call that starts a mission, turns the requests
// raised by the taxi and the passengers (completed, failed, revive) into the level's outcome,
// and owns the buttons of a level. Its parts live on the same object: the making of the
// level's world (LevelSetUp), the countdown (LevelTimer), the coins (LevelPayout) and the result
// panels (LevelResultPanels).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "game/common/GameMode.h"
#include "game/level/LevelPayout.h"
#include "game/level/LevelResultPanels.h"
#include "game/level/LevelSetUp.h"
#include "game/level/LevelTimer.h"
#include "game/level/PlayableLevel.h"

namespace cabbie {

class AudioClip;
class AudioSource;
class Text;
class MysteryBoxManager;
class VehicleController;

class GameManager : public Component, public PlayableLevel {
public:
    // --- Canvases, panels and buttons ---
    Ref<GameObject> Canvas_controls, CanvasUI, controls;
    Ref<GameObject> startMessageAndCallPanel, MidAndCompleteMessagePanel, AiMessagePanel;
    Ref<GameObject> miniMap, miniMapPlane;
    Ref<GameObject> pauseBtn, cameraBtn, ResetButton, seatBeltBtn;
    Ref<GameObject> loadingPanel, handAnimator, mobileDrageButton;
    Ref<GameObject> gamePlayAllUi, allThings, adLoadingPanel;

    // --- Cameras ---
    Ref<GameObject> cameraObject, uiCamera;

    // --- Texts, sounds and effects ---
    Ref<Text> loadingText;  // the counter with its sign, from the "loading.percentValue" template
    Ref<RectTransform> loadingBar;  // filled as far as the counter says
    float loadingBarWidth = 0.0f;   // canvas units when full
    Ref<GameObject> warningMessageObject;
    Ref<Text> warningMessage;
    Ref<AudioSource> gameManagerAudioSource, mysteryBoxAudioAource;
    std::shared_ptr<const AudioClip> notificationSoundClip, coinHitSound, mysteryBoxHitSound, buttonClickSound;
    Ref<GameObject> crackEffect;
    std::vector<Ref<GameObject>> lives;  // the ten hit icons
    Ref<GameObject> wrongParkingSign, wrongParkingSign2;
    std::vector<Ref<GameObject>> levelStartMessage;     // 21: Career 0-19, then every Job level
    std::vector<Ref<GameObject>> levelCompleteMessage;  // 3
    Ref<GameObject> nextPickPointMessage, aiFirstMessage, aiSecondMessage;

    // --- Spawning and level content ---
    std::vector<Template> careerLevel;     // 20, mission content by Career level
    std::vector<std::array<Template, 3>> jobLevels;  // 20: jobLevel1 ... jobLevel20
    Ref<Transform> playerCarReset;
    Ref<GameObject> PlayerCar;
    Ref<GameObject> mysteryBoxAllThings;
    Ref<MysteryBoxManager> mysteryBoxInstance;
    Ref<VehicleController> vehicleController;

    // --- Process-wide level flags (requests are raised elsewhere and handled here once) ---
    static Ref<GameManager> Instance;
    static int collisionCounter;
    static bool isControls, isLevelCompleted, isLevelFailed, isRevival, isRevived, isTimer, isCallPicked;
    static bool gameStarted;
    static bool IntestrialShowAdBool, isLoadAd;

    // Table sizes the stored indices are clamped into.
    static constexpr int kCars = 10, kCareerLevels = kLevelsPerMode, kJobLevels = kLevelsPerMode,
                         kLevels = kCareerLevels + kJobLevels, kFreeRides = 15, kStuntLevels = kLevelsPerMode;
    static constexpr int kHitsAllowed = 10, kHitsAfterRevive = 2;
    static constexpr int kReviveCost = 200, kSecondCarPrice = 3000;

    // Analytics name of a level event ("_Start_Level_", "_Clear_Level_"...), e.g.
    // "CareerMode_Start_Level_1"; `freeOffset` is added to "LevelCounterFreeMode" in Free mode.
    static std::string LevelEventName(std::string_view event, int freeOffset);

    // --- Buttons ---
    void CallStatus(bool callStatus);
    void CityLevelsManager();
    void JobAssigningLevelsManager();
    void ReviveWithCash();
    void ReviveWithAd();
    // A revive paid for: two hits left, no hit penalty, the offer gone.
    void ReviveGranted();
    void NotRevived();
    void DoubleUpCoins();
    void NextLevelManager();
    void Restart();
    void Menu();
    void Pause();
    void Resume();
    void YesUnlockSecondCar(int index);
    void NoUnlockSecondCar();
    void SeatBeltManager();
    void ResetPlayerCar();

    // --- Called by the taxi, the rival and the box screen ---
    void NextPassengerMessageCareer();
    void NextPassengerMessageJob(int counter);
    void RateUsAndDrivingPanelsManager();
    void OnOffUiAndControlsCanvas(bool uiCanvas, bool controlsCanvas);
    // The loading screen has gone (LoadingManager): the opening cut-scene may start.
    void LoadingDone();
    UiEvent<> onLoadingDone;
    // Shows the level-complete panel over the panel layer, the controls hidden.
    void ShowLevelCompletePanel();

    // --- What a player outside the level (the autopilot) sees and presses ---
    GameObject* Taxi() const override { return PlayerCar.get(); }
    bool Over() const override;
    bool ControlsHeld() const override;
    bool CallRinging() const override;
    void AcceptCall() override;
    MysteryBoxManager* BoxScreen() const override;
    bool RankUpShown() const override;
    bool ResultShown() const override;

    // --- The level's parts, on this object (asking for one the first time adds it) ---
    LevelSetUp& setUp();
    LevelTimer& levelTimer();
    LevelPayout& payout();
    LevelResultPanels& resultPanels();

    // --- Level state, for the HUD, the autopilot and tests ---
    int currentLevel = 0, carCounter = 0, drivingTest = 0;
    GameMode modeSelected = GameMode::Career;
    int carSpawnCounter = 0, levelCounterFreeMode = 0;
    int currentLevelJobAssigning = 0;
    int totalNumberOfHits = 0;
    float timer = 5.0f;
    bool isCallDeclined = false;
    // A panel the player answers before the call may ring (the controls choice of a first start).
    Ref<GameObject> startChoicePanel;
    GameMode mode() const { return modeSelected; }
    bool levelEnded() const { return levelEnded_; }
    GameObject* currentMission() const { return missionInstance_.get(); }
    // Seconds shown by the loading counter (0..100).
    float loadingCounter() const { return loadingCounter_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void SpawnTaxi();
    LevelSetUp::Choice LevelChoice() const;
    void LevelContent();
    void SaveCurrentJobLevel();
    void ShowInterstitial();
    void MyUpdate();
    void HandleCompletion();
    void HandleRevivalOffer();
    void HandleFailure();
    void TheCall();
    void ResultStep();
    void DeleteLevelContent();
    void StopTime();
    void LoadNextLevel();
    void StartLoadingCounter();
    void ShowLoadingProgress();
    void PlayClick();
    void SendLevelEvent(std::string_view event, int freeOffset);
    void MakeTaxiKinematic(bool kinematic);
    void StopTaxiEngine();
    void HideSeatBelt();
    void RestoreTaxiBody();

    Routine MessagePanel();
    Routine RivalMessagePanel();
    Routine LoadingCounter();
    Routine LoadMain();
    Routine LoadMenu();

    bool levelEnded_ = false;
    bool loading_ = false;
    float loadingCounter_ = 0.0f;
    Ref<GameObject> missionInstance_;
    std::array<const Template*, 3> jobLevelCurrent_{};
};

}  // namespace cabbie
