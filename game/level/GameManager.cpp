#include "game/level/GameManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/common/ClampIndex.h"
#include "game/common/SceneRefs.h"
#include "game/level/PlayerManager.h"
#include "game/level/TutorialManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/services/CustomAnalytics.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/minimap/MiniMapRoute.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie {

Ref<GameManager> GameManager::Instance;
int GameManager::collisionCounter = 0;
bool GameManager::isControls = false;
bool GameManager::isLevelCompleted = false;
bool GameManager::isLevelFailed = false;
bool GameManager::isRevival = false;
bool GameManager::isRevived = false;
bool GameManager::isTimer = false;
bool GameManager::isCallPicked = false;
bool GameManager::gameStarted = false;
bool GameManager::IntestrialShowAdBool = false;
bool GameManager::isLoadAd = false;

namespace {

constexpr int kAirportClosedWaypoint = 775;

bool LowerDevice() { return Prefs::GetInt(PrefKeys::LowerDvc) != 0; }
bool AnalyticsAllowed() { return !LowerDevice() && Prefs::GetInt(PrefKeys::TallyhubDB) == 0; }

}  // namespace

std::optional<float> GameManager::TimeLimit(int level) {
    switch (level) {
        case 5: return 800.0f;
        case 6: return 700.0f;
        case 7: return 610.0f;
        case 8: return 650.0f;
        default: break;
    }
    if (level >= 9 && level <= 19) return 700.0f;
    return std::nullopt;
}

bool GameManager::IsTrainStationLevel(int level) {
    static constexpr int kStation[] = {7, 10, 11, 12, 14, 15, 19, 22, 25, 26, 27, 33, 34, 38, 39};
    return std::find(std::begin(kStation), std::end(kStation), level) != std::end(kStation);
}

std::string GameManager::LevelEventName(std::string_view event, int freeOffset) {
    const int level = Prefs::GetInt(PrefKeys::Level);
    switch (static_cast<GameMode>(Prefs::GetInt(PrefKeys::Mode))) {
        case GameMode::Career: return "CareerMode" + std::string(event) + std::to_string(level + 1);
        case GameMode::Job: return "JobMode" + std::string(event) + std::to_string(LevelInMode(level).index + 1);
        case GameMode::Free:
            return "FreeMode" + std::string(event) +
                   std::to_string(Prefs::GetInt(PrefKeys::LevelCounterFreeMode) + freeOffset);
        default:
            return "StuntMode" + std::string(event) + std::to_string(Prefs::GetInt(PrefKeys::LevelStunt) + 1);
    }
}

// --- Creation and level start ---

void GameManager::Awake() {
    Time::setTimeScale(1.0f);
    if (GameManager* other = Instance.get(); other && other != this && other->isActiveAndEnabled()) {
        Destroy(*this);
        return;
    }
    Instance = *this;
    gameStarted = false;

    RegisterInvoke("MyUpdate", &GameManager::MyUpdate);
    RegisterInvoke("SaveCurrentJobLevel", &GameManager::SaveCurrentJobLevel);
    RegisterInvoke("GetTrafficManager", &GameManager::GetTrafficManager);
    RegisterInvoke("DestroyTrafficHolders", &GameManager::DestroyTrafficHolders);
    RegisterInvoke("InstantiateLevelData", &GameManager::InstantiateLevelData);
    RegisterInvoke("DisableAirportWaypoint", &GameManager::DisableAirportWaypoint);
    RegisterInvoke("ResultStep", &GameManager::ResultStep);
    RegisterInvoke("StopTime", &GameManager::StopTime);
    RegisterInvoke("HideNotEnoughCash", &GameManager::HideNotEnoughCash);
    RegisterInvoke("HideSeatBelt", &GameManager::HideSeatBelt);
    RegisterInvoke("RestoreTaxiBody", &GameManager::RestoreTaxiBody);
}

void GameManager::Start() {
    carCounter = Prefs::GetIndex(PrefKeys::Car, std::max<int>(1, static_cast<int>(cars.size())));
    currentLevel = Prefs::GetIndex(PrefKeys::Level, kLevels);
    modeSelected = static_cast<GameMode>(Prefs::GetIndex(PrefKeys::Mode, kGameModes));
    drivingTest = Prefs::GetInt(PrefKeys::DrivingTest);
    isLevelCompleted = isLevelFailed = isCallPicked = isCallDeclined = false;
    isControls = isTimer = isRevival = isRevived = false;
    levelEnded_ = false;

    SpawnTaxi();
    AudioListener::setPause(false);
    if (Prefs::GetInt(PrefKeys::HandTutorial) <= 2)
        Prefs::SetInt(PrefKeys::HandTutorial, Prefs::GetInt(PrefKeys::HandTutorial) + 1);
    if (Transform* reset = playerCarReset.get(); reset && PlayerCar)
        reset->SetPositionAndRotation(PlayerCar->transform().position(), PlayerCar->transform().rotation());
    if (!vehicleController && PlayerCar) vehicleController = PlayerCar->GetComponent<VehicleController>();

    ApplySkyAndLight();
    Show(bgTrafficSound, Prefs::GetInt(PrefKeys::Sound) == 0);
    if (!gameManagerAudioSource) gameManagerAudioSource = GetComponent<AudioSource>();
    currentLevelJobAssigning = 0;
    timer = 5.0f;

    LevelContent();
    if (AnalyticsAllowed()) SendLevelEvent("_Start_Level_", 1);
    if (Prefs::GetInt(PrefKeys::RankThreshold) == 0) Prefs::SetInt(PrefKeys::RankThreshold, 2);
    // Only a Job level has jobs to copy; a stored level past the Career range in another mode
    // must not reach for them.
    if (mode() == GameMode::Job && LevelInMode(currentLevel).mode == GameMode::Job) Invoke("SaveCurrentJobLevel", 2.0f);
    InvokeRepeating("MyUpdate", 0.0f, 0.01f);
    if (mode() != GameMode::Stunt) Invoke("GetTrafficManager", 10.0f);

    if (!isLoadAd) {
        ShowInterstitial();
        isLoadAd = true;
    } else if (IntestrialShowAdBool) {
        ShowInterstitial();
    }
}

void GameManager::SpawnTaxi() {
    if (cars.empty()) {
        Debug::LogError("The level has no car templates; no taxi is spawned");
        return;
    }
    const Template& car = cars[static_cast<std::size_t>(carCounter)];
    Transform* at = nullptr;
    switch (mode()) {
        case GameMode::Career:
        case GameMode::Job:
            collisionCounter = kHitsAllowed;
            totalNumberOfHits = kHitsAllowed;
            if (!playerSpawnPoint.empty())
                at = playerSpawnPoint[static_cast<std::size_t>(
                                          ClampIndex(currentLevel, static_cast<int>(playerSpawnPoint.size()), "spawn point"))]
                         .get();
            break;
        case GameMode::Free:
            carSpawnCounter = Prefs::GetIndex(PrefKeys::CarSpawnCounter, kFreeRides);
            levelCounterFreeMode = Prefs::GetIndex(PrefKeys::LevelCounterFreeMode, kFreeRides);
            if (!playerSpawnPointFree.empty())
                at = playerSpawnPointFree[static_cast<std::size_t>(ClampIndex(
                                              carSpawnCounter, static_cast<int>(playerSpawnPointFree.size()), "free spawn point"))]
                         .get();
            break;
        default: at = playerSpawnPointStunt.get(); break;
    }
    const Vector3 position = at ? at->position() : Vector3(0.0f);
    const Quaternion rotation = at ? at->rotation() : math::Identity();
    PlayerCar = Instantiate(car, position, rotation);
    if (mode() == GameMode::Free && !freeModeLevels.empty()) {
        const auto ride = ClampIndex(levelCounterFreeMode, static_cast<int>(freeModeLevels.size()), "free ride");
        Instantiate(freeModeLevels[static_cast<std::size_t>(ride)]);
    }
}

void GameManager::ApplySkyAndLight() {
    RenderSettings& look = RenderSettings::Current();
    Light* sun = directionalLight.get();
    if (mode() == GameMode::Stunt) {
        const int r = Random::Range(0, 2);
        look.skybox = skyboxStunt[static_cast<std::size_t>(r)];
        if (r == 2) {
            look.ambientLight = baseAmbient * Vector3(0.7f);
            if (sun) sun->shadows = LightShadows::None;
        } else if (r == 1) {
            look.ambientLight = baseAmbient * Vector3(1.0f, 0.9f, 0.8f);
        }
        if (rain) Destroy(*rain);
        if (rainSound) Destroy(*rainSound);
    } else if (Prefs::GetInt(PrefKeys::EnvironmentLighting) != 0) {
        look.skybox = skyBox2;
        look.ambientLight = baseAmbient * Vector3(0.7f);
        Show(rain, true);
        Show(rainSound, Prefs::GetInt(PrefKeys::Sound) == 0);
        if (sun) sun->shadows = LightShadows::None;
    } else {
        look.skybox = skyBox1;
        look.ambientLight = baseAmbient;
        if (rain) Destroy(*rain);
        if (rainSound) Destroy(*rainSound);
    }
}

void GameManager::LevelContent() {
    Time::setTimeScale(1.0f);
    switch (mode()) {
        case GameMode::Career:
        case GameMode::Job: {
            Show(miniMap, true);
            // One start message a Career level, then one shared by every Job level.
            const ModeLevel at = LevelInMode(currentLevel);
            const int message = at.mode == GameMode::Career ? at.index : kCareerLevels;
            if (message < static_cast<int>(levelStartMessage.size()))
                Show(levelStartMessage[static_cast<std::size_t>(message)], true);
            ApplyCityVariant(IsTrainStationLevel(currentLevel));
            SceneManager::LoadScene("Environment", LoadSceneMode::Additive);
            Invoke("InstantiateLevelData", 2.0f);
            break;
        }
        case GameMode::Free:
            ApplyCityVariant(false);
            SceneManager::LoadScene("Environment", LoadSceneMode::Additive);
            break;
        default:
            Show(miniMap, false);
            Show(miniMapPlane, false);
            SceneManager::LoadScene(Prefs::GetIndex(PrefKeys::LevelStunt, kStuntLevels) + 5, LoadSceneMode::Additive);
            break;
    }
}

void GameManager::ApplyCityVariant(bool station) {
    Show(airport, !station);
    Show(trainStation, station);
    if (station) {
        if (miniMapPlane)
            if (auto* plane = miniMapPlane->GetComponent<MeshRenderer>(); plane && plane->material())
                plane->material()->mainTexture = miniMapTrainTexture;
    } else {
        Invoke("DisableAirportWaypoint", 8.0f);
    }
}

void GameManager::AdoptCityVariants(GameObject& airportSite, GameObject& stationSite) {
    airport = airportSite;
    trainStation = stationSite;
    const bool station = IsCareerOrJob(mode()) && IsTrainStationLevel(currentLevel);
    Show(airport, !station);
    Show(trainStation, station);
}

void GameManager::DisableAirportWaypoint() {
    if (auto* route = minimap::MiniMapRoute::instance()) route->DisableWaypoint(kAirportClosedWaypoint);
}

void GameManager::InstantiateLevelData() {
    if (levelsData.empty()) return;
    const auto index = ClampIndex(currentLevel, static_cast<int>(levelsData.size()), "level scenery");
    Instantiate(levelsData[static_cast<std::size_t>(index)], Vector3(0.0f), math::Identity(),
                allThings ? &allThings->transform() : nullptr);
}

void GameManager::SaveCurrentJobLevel() {
    if (jobLevels.empty()) return;
    const auto job = ClampIndex(LevelInMode(currentLevel).index, static_cast<int>(jobLevels.size()), "job level");
    for (std::size_t i = 0; i < jobLevelCurrent_.size(); ++i) jobLevelCurrent_[i] = &jobLevels[static_cast<std::size_t>(job)][i];
}

void GameManager::GetTrafficManager() {
    Transform* parent = allThings ? &allThings->transform() : nullptr;
    if (GameObject* manager = GameObject::FindWithTag("TrafficManager"); manager && parent)
        manager->transform().SetParent(parent);
    if (parent)
        for (GameObject* holder : GameObject::FindGameObjectsWithTag("TrafficHolder")) holder->transform().SetParent(parent);
    if (!GameObject::Find("TrafficManager")) Invoke("DestroyTrafficHolders", 2.0f);
}

void GameManager::DestroyTrafficHolders() {
    for (GameObject* holder : GameObject::FindGameObjectsWithTag("TrafficHolder")) Destroy(*holder);
}

void GameManager::ShowInterstitial() {
    IntestrialShowAdBool = false;
    if (Prefs::GetInt(PrefKeys::AdScreenShow) != 1) return;
    // With an advert loaded (only the advert service sets this key) the loading panel covers
    // the moment the advert opens.
    Show(adLoadingPanel, true);
    Prefs::SetInt(PrefKeys::AdScreenShow, 0);
}

// --- The level loop ---

void GameManager::MyUpdate() {
    const bool locked = isControls || MysteryBoxManager::isMysteryBox;
    for (const auto* button : {&pauseBtn, &cameraBtn, &ResetButton, &controls}) Show(*button, !locked);

    if (isLevelCompleted) HandleCompletion();
    if (isRevival) HandleRevivalOffer();
    if (isLevelFailed) HandleFailure();
}

void GameManager::HandleCompletion() {
    isLevelCompleted = false;
    // A level that already ended (failed, say, in the same tick) keeps its first outcome.
    if (levelEnded_) return;
    levelEnded_ = true;

    gameStarted = false;
    Show(bgTrafficSound, false);
    StopTaxiEngine();
    if (auto* source = gameManagerAudioSource.get()) source->volume = 0.0f;
    if (auto* source = mysteryBoxAudioAource.get()) source->volume = 1.0f;
    Show(gamePlayAllUi, false);
    isTimer = false;

    if (mode() != GameMode::Stunt) {
        const int k = Random::Range(0, 2);
        Show(nextPickPointMessage, false);
        if (k < static_cast<int>(levelCompleteMessage.size())) Show(levelCompleteMessage[static_cast<std::size_t>(k)], true);
        StartCoroutine(MessagePanel());
    }
    Invoke("ResultStep", 4.0f);
    if (AnalyticsAllowed()) SendLevelEvent("_Clear_Level_", 0);

    if (Prefs::GetInt(PrefKeys::ThreeLevelsWithOutHit) == 0 && totalNumberOfHits == collisionCounter) {
        const int noHitLevels = Prefs::GetInt(PrefKeys::HitAchievement) + 1;
        Prefs::SetInt(PrefKeys::HitAchievement, noHitLevels);
        if (noHitLevels >= 3) Prefs::SetInt(PrefKeys::ThreeLevelsWithOutHit, 1);
    }
    Prefs::SetInt(PrefKeys::RankCounter, Prefs::GetInt(PrefKeys::RankCounter) + 1);
}

void GameManager::HandleRevivalOffer() {
    isRevival = false;
    if (levelEnded_) return;  // no revive offer over a result screen
    OnOffUiAndControlsCanvas(true, false);
    Show(revivalPanel, true);
}

void GameManager::HandleFailure() {
    isLevelFailed = false;
    if (levelEnded_) return;  // nothing fails a level that is already over
    levelEnded_ = true;

    isTimer = false;
    OnOffUiAndControlsCanvas(true, false);
    Show(revivalPanel, false);
    Show(levelFailedPanel, true);
    if (mysteryBoxAllThings) Destroy(*mysteryBoxAllThings);
    if (MysteryBoxManager* boxes = mysteryBoxInstance.get()) Destroy(boxes->gameObject());
    DeleteLevelContent();
    if (AnalyticsAllowed()) SendLevelEvent("_Fail_Level_", 1);
    Invoke("StopTime", 0.2f);
}

void GameManager::LateUpdate() {
    if (!gameStarted || levelEnded_) return;
    if (!IsCareerOrJob(mode())) return;
    TheCall();
    Countdown();
}

void GameManager::TheCall() {
    if (isCallPicked) return;
    timer -= Time::deltaTime();
    GameObject* panel = startMessageAndCallPanel.get();
    if (isCallDeclined) {
        Show(startMessageAndCallPanel, false);
        Show(handAnimator, false);
        isCallDeclined = false;
        timer = 5.0f;
    }
    if (panel && !panel->activeSelf() && timer <= 0.0f) {
        panel->SetActive(true);
        if (!LowerDevice() && notificationSoundClip)
            if (auto* source = gameManagerAudioSource.get()) source->PlayOneShot(notificationSoundClip);
        timer = 15.0f;
    }
    // The first two levels of Career and of Job point at the call.
    if (LevelInMode(currentLevel).index <= 1) Show(handAnimator, true);
}

void GameManager::Countdown() {
    if (currentLevel <= 2 || !isTimer) return;
    if (gamePlayTimer > 0.0f) {
        gamePlayTimer -= Time::deltaTime();
        t = static_cast<int>(std::max(gamePlayTimer, 0.0f));
        SetText(timerText, std::to_string(t));
        return;
    }
    AudioListener::setPause(true);
    isLevelFailed = true;
    isControls = true;
}

void GameManager::CityLevelsManager() {
    if (LevelInMode(currentLevel).mode != GameMode::Career || isCallPicked) return;
    Show(startMessageAndCallPanel, false);
    Show(handAnimator, false);
    isCallPicked = true;
    if (!careerLevel.empty()) {
        const auto index = ClampIndex(currentLevel, static_cast<int>(careerLevel.size()), "career mission");
        missionInstance_ = Instantiate(careerLevel[static_cast<std::size_t>(index)], Vector3(0.0f), math::Identity(),
                                       allThings ? &allThings->transform() : nullptr);
    }
    TutorialManager* tutorials = TutorialManager::instance.get();
    if (currentLevel == 0 && Prefs::GetInt(PrefKeys::MapTutorial) == 0) {
        Prefs::SetInt(PrefKeys::MapTutorial, 1);
        if (tutorials) tutorials->Invoke("ShowMapTutorial", 4.0f);
    }
    if (const auto limit = TimeLimit(currentLevel)) {
        isTimer = true;
        if (currentLevel == 5 && Prefs::GetInt(PrefKeys::TimerTutorial) == 0) {
            Prefs::SetInt(PrefKeys::TimerTutorial, 1);
            if (tutorials) tutorials->Invoke("ShowTimerTutorial", 4.0f);
        }
        Show(timerObject, true);
        gamePlayTimer = *limit;
    }
}

void GameManager::JobAssigningLevelsManager() {
    if (LevelInMode(currentLevel).mode != GameMode::Job || isCallPicked) return;
    Show(startMessageAndCallPanel, false);
    Show(handAnimator, false);
    isCallPicked = true;
    if (currentLevelJobAssigning <= 2) {
        if (GameObject* previous = missionInstance_.get()) Destroy(*previous);
        if (const Template* job = jobLevelCurrent_[static_cast<std::size_t>(currentLevelJobAssigning)])
            missionInstance_ = Instantiate(*job, Vector3(0.0f), math::Identity(),
                                           allThings ? &allThings->transform() : nullptr);
        ++currentLevelJobAssigning;
    }
    if (currentLevel == LevelNumber(GameMode::Job, 0) && Prefs::GetInt(PrefKeys::MapTutorial) == 0) {
        Prefs::SetInt(PrefKeys::MapTutorial, 1);
        if (TutorialManager* tutorials = TutorialManager::instance.get()) tutorials->Invoke("ShowMapTutorial", 4.0f);
    }
}

void GameManager::CallStatus(bool callStatus) {
    PlayClick();
    isCallDeclined = callStatus;
}

// --- Result ---

void GameManager::ResultStep() {
    Show(cameraObject, false);
    Show(uiCamera, true);
    DeleteLevelContent();
    if (mode() == GameMode::Stunt)
        StartCoroutine(StuntPayout());
    else if (MysteryBoxManager* boxes = mysteryBoxInstance.get())
        boxes->CheckMysteryBox();
}

void GameManager::DeleteLevelContent() {
    if (allThings) Destroy(*allThings);
    if (rainSound) Destroy(*rainSound);
}

Routine GameManager::StuntPayout() {
    const int stunt = Prefs::GetIndex(PrefKeys::LevelStunt, kStuntLevels);
    const int reward = Random::Range(300, 499) * (stunt + 1);
    const int bonus = Random::Range(200, 400);
    SetText(rewardCashText, std::to_string(reward));
    SetText(moodBonusText, std::to_string(bonus));
    // Paid when computed: leaving the panel before the count-up ends loses nothing.
    PlayerPrefManager::SetCash(reward + bonus);
    OnOffUiAndControlsCanvas(true, false);
    Show(levelCompletePanel, true);
    co_await WaitForSeconds{0.5f};
    const int total = reward + bonus;
    int shown = 0;
    while (shown <= total) {
        shown += std::max(1, static_cast<int>(Time::deltaTime() * 450.0f));
        SetText(totalCashText, std::to_string(std::min(shown, total)));
        co_await NextFrame{};
    }
    SetText(totalCashText, std::to_string(total));
    SetText(totalCoinsEffect, std::to_string(total));
    if (Text* effect = totalCoinsEffect.get()) effect->gameObject().SetActive(true);
}

void GameManager::CashManager(int rewardCash, int timeBonusCash, int moodBonusCash, int penalityCash) {
    SetText(rewardCashText, std::to_string(rewardCash));
    SetText(timebonusText, std::to_string(timeBonusCash));
    SetText(moodBonusText, std::to_string(moodBonusCash));
    SetText(penalityText, std::to_string(penalityCash));
    SetText(totalCashText, std::to_string(rewardCash + timeBonusCash + moodBonusCash + penalityCash));
}

void GameManager::RateUsAndDrivingPanelsManager() {
    // The review prompt (level 3, not yet rated) needs the store's review service; without it
    // nothing is shown, and banners are not shown on level 0.
    if (drivingTest == 0) {
        OnOffUiAndControlsCanvas(true, false);
        Show(drivingTestPassedPanel, true);
        Prefs::SetInt(PrefKeys::DrivingTest, 1);
        Prefs::SetInt(PrefKeys::NextLevelLic, Prefs::GetInt(PrefKeys::Level) + 1);
    }
}

void GameManager::NextPassengerMessageCareer() {
    Show(nextPickPointMessage, true);
    StartCoroutine(MessagePanel());
}

void GameManager::NextPassengerMessageJob(int counter) {
    if (counter == 1) {
        Show(aiFirstMessage, true);
    } else if (counter == 2) {
        Show(aiFirstMessage, false);
        Show(aiSecondMessage, true);
    } else {
        isLevelFailed = true;
        return;
    }
    StartCoroutine(RivalMessagePanel());
}

Routine GameManager::MessagePanel() {
    Show(MidAndCompleteMessagePanel, true);
    co_await WaitForSeconds{4.0f};
    Show(MidAndCompleteMessagePanel, false);
}

Routine GameManager::RivalMessagePanel() {
    Show(AiMessagePanel, true);
    co_await WaitForSeconds{4.0f};
    Show(AiMessagePanel, false);
}

// --- Revive ---

void GameManager::ReviveWithCash() {
    PlayClick();
    if (PlayerPrefManager::GetCash() >= kReviveCost) {
        ReviveGranted();
        PlayerPrefManager::SetRemCash(PlayerPrefManager::GetCash() - kReviveCost);
    } else {
        Show(notEnoughCash, true);
        Invoke("HideNotEnoughCash", 2.0f);
    }
}

void GameManager::HideNotEnoughCash() { Show(notEnoughCash, false); }

void GameManager::ReviveWithAd() {
    PlayClick();
    // Rewarded videos need the advert service, which this build does not have.
    Show(videoNotAvailablePanel, true);
}

void GameManager::ReviveGranted() {
    isRevived = true;
    collisionCounter = kHitsAfterRevive;
    PlayerManager::penalityCash = 0;
    Show(revivalPanel, false);
}

void GameManager::NotRevived() {
    PlayClick();
    isLevelFailed = true;
    isControls = true;
}

void GameManager::DoubleUpCoins() {
    Show(videoNotAvailablePanel, true);  // as for the revive video
    PlayClick();
}

// --- Pause and leaving ---

void GameManager::Pause() {
    PlayClick();
    AudioListener::setPause(true);
    OnOffUiAndControlsCanvas(true, false);
    Invoke("StopTime", 0.2f);
}

void GameManager::Resume() {
    // A stop still pending from Pause must not freeze the game after it resumed.
    CancelInvoke("StopTime");
    Time::setTimeScale(1.0f);
    OnOffUiAndControlsCanvas(false, true);
    PlayClick();
    ShowInterstitial();
    AudioListener::setPause(false);
}

void GameManager::StopTime() { Time::setTimeScale(0.0f); }

void GameManager::Restart() {
    if (loading_) return;
    CancelInvoke("StopTime");
    Time::setTimeScale(1.0f);
    PlayClick();
    IntestrialShowAdBool = true;
    if (AnalyticsAllowed()) SendLevelEvent("_Restart_Level_", 1);
    Show(loadingPanel, true);
    StartLoadingCounter();
    StartCoroutine(LoadMain());
}

void GameManager::Menu() {
    if (loading_) return;
    CancelInvoke("StopTime");
    Time::setTimeScale(1.0f);
    PlayClick();
    IntestrialShowAdBool = true;
    Show(loadingPanel, true);
    StartLoadingCounter();
    StartCoroutine(LoadMenu());
}

void GameManager::NextLevelManager() {
    if (loading_) return;
    CancelInvoke("StopTime");
    Time::setTimeScale(1.0f);
    PlayClick();
    IntestrialShowAdBool = true;
    if (PlayerPrefManager::GetCash() >= kSecondCarPrice && Prefs::GetInt(PrefKeys::Unlock(1)) != 1 &&
        Prefs::GetInt(PrefKeys::Unlock2ndCarRun) == 0) {
        OnOffUiAndControlsCanvas(true, false);
        Show(newCarUnlockPanel, true);
        return;
    }
    LoadNextLevel();
}

void GameManager::YesUnlockSecondCar(int index) {
    if (loading_) return;
    PlayClick();
    // The offer is only made with enough coins; checking again keeps the balance whole.
    if (PlayerPrefManager::GetCash() >= kSecondCarPrice && Prefs::GetInt(PrefKeys::Unlock(index)) != 1) {
        Prefs::SetInt(PrefKeys::Unlock(index), 1);
        PlayerPrefManager::SetRemCash(PlayerPrefManager::GetCash() - kSecondCarPrice);
        PlayerPrefManager::SetUnlockCar();
        PlayerPrefManager::SetCar(index);
    }
    Prefs::SetInt(PrefKeys::Unlock2ndCarRun, 1);
    LoadNextLevel();
}

void GameManager::NoUnlockSecondCar() {
    if (loading_) return;
    PlayClick();
    Prefs::SetInt(PrefKeys::Unlock2ndCarRun, 1);
    LoadNextLevel();
}

void GameManager::LoadNextLevel() {
    if (AnalyticsAllowed()) SendLevelEvent("_Next_Level_", 1);
    Show(newCarUnlockPanel, false);
    Show(loadingPanel, true);
    StartLoadingCounter();
    switch (mode()) {
        case GameMode::Career:
        case GameMode::Job: {
            const int next = Prefs::GetInt(PrefKeys::Level) + 1;
            Prefs::SetInt(PrefKeys::Level, next);
            if (next == LevelNumber(GameMode::Job, 0)) Prefs::SetInt(PrefKeys::Mode, static_cast<int>(GameMode::Job));
            StartCoroutine(next >= kLevels ? LoadMenu() : LoadMain());
            break;
        }
        case GameMode::Stunt:
        case GameMode::OpenWorld: {
            const int next = Prefs::GetInt(PrefKeys::LevelStunt) + 1;
            Prefs::SetInt(PrefKeys::LevelStunt, next);
            StartCoroutine(next < kStuntLevels ? LoadMain() : LoadMenu());
            break;
        }
        case GameMode::Free: StartCoroutine(LoadMain()); break;
    }
}

void GameManager::StartLoadingCounter() {
    loading_ = true;
    StartCoroutine(LoadingCounter());
}

Routine GameManager::LoadingCounter() {
    loadingCounter_ = 0.0f;
    while (loadingCounter_ < 100.0f) {
        SetText(loadingText, std::to_string(static_cast<int>(loadingCounter_)));
        co_await NextFrame{};
        loadingCounter_ += 8.0f * Time::deltaTime();
    }
    loadingCounter_ = 100.0f;
    SetText(loadingText, "100");
}

// The loads wait on the operation itself: a condition built inside a conditional co_await
// was destroyed twice by the compiler when the load unloaded this scene and its routine.
Routine GameManager::LoadMain() {
    auto load = SceneManager::LoadSceneAsync("Main");
    if (!load) co_return;
    co_await load;
}

Routine GameManager::LoadMenu() {
    co_await WaitForSeconds{5.0f};
    auto load = SceneManager::LoadSceneAsync("MainMenu");
    if (!load) co_return;
    co_await load;
}

// --- Other buttons ---

void GameManager::SeatBeltManager() { Invoke("HideSeatBelt", 2.0f); }
void GameManager::HideSeatBelt() { Show(seatBeltBtn, false); }

void GameManager::ResetPlayerCar() {
    GameObject* taxi = PlayerCar.get();
    Transform* reset = playerCarReset.get();
    if (!taxi || !reset) return;
    MakeTaxiKinematic(true);
    taxi->transform().SetPositionAndRotation(reset->position(), reset->rotation());
    if (auto* body = taxi->GetComponent<Rigidbody>()) {
        body->MovePosition(reset->position());
        body->MoveRotation(reset->rotation());
        body->setVelocity(Vector3(0.0f));
        body->setAngularVelocity(Vector3(0.0f));
    }
    Invoke("RestoreTaxiBody", 0.05f);
}

void GameManager::RestoreTaxiBody() { MakeTaxiKinematic(false); }

void GameManager::MakeTaxiKinematic(bool kinematic) {
    if (GameObject* taxi = PlayerCar.get())
        if (auto* body = taxi->GetComponent<Rigidbody>()) body->setIsKinematic(kinematic);
}

void GameManager::StopTaxiEngine() {
    if (VehicleController* vehicle = vehicleController.get()) vehicle->KillEngine();
}

BoxScreenLevel::CoinLabels GameManager::LevelCoinLabels() const { return {coinsText, totalCashText, totalCoinsEffect}; }

void GameManager::ShowRankUpPanel(bool shown) {
    if (shown) OnOffUiAndControlsCanvas(true, false);
    Show(rankUpPanel, shown);
}

void GameManager::ShowLevelCompletePanel() {
    OnOffUiAndControlsCanvas(true, false);
    Show(levelCompletePanel, true);
}

void GameManager::PointAtNextButton() { Show(handAnimatorOnNext, true); }

void GameManager::LeaveForMenu() {
    Show(loadingPanel, true);
    Menu();
}

PlayableLevel* PlayableLevel::Current() { return GameManager::Instance.get(); }

namespace {
bool ShownSelf(const Ref<GameObject>& g) { return g && g->activeSelf(); }
}  // namespace

bool GameManager::Over() const { return levelEnded_ || isLevelFailed; }
bool GameManager::ControlsHeld() const { return isControls || !gameStarted; }
bool GameManager::CallRinging() const { return ShownSelf(startMessageAndCallPanel) && !isCallPicked; }

void GameManager::AcceptCall() {
    if (mode() == GameMode::Job)
        JobAssigningLevelsManager();
    else
        CityLevelsManager();
}

MysteryBoxManager* GameManager::BoxScreen() const { return mysteryBoxInstance.get(); }
bool GameManager::RankUpShown() const { return ShownSelf(rankUpPanel); }
bool GameManager::ResultShown() const { return ShownSelf(levelCompletePanel) || ShownSelf(levelFailedPanel); }

void GameManager::LoadingDone() {
    Show(loadingPanel, false);
    onLoadingDone.Invoke();
}

void GameManager::OnOffUiAndControlsCanvas(bool uiCanvas, bool controlsCanvas) {
    Show(CanvasUI, uiCanvas);
    Show(Canvas_controls, controlsCanvas);
}

// --- Helpers ---

void GameManager::PlayClick() {
    if (LowerDevice() || !buttonClickSound) return;
    if (auto* source = gameManagerAudioSource.get()) source->PlayOneShot(buttonClickSound);
}

void GameManager::SendLevelEvent(std::string_view event, int freeOffset) {
    CustomAnalytics::eventMessage(LevelEventName(event, freeOffset));
}

}  // namespace cabbie
