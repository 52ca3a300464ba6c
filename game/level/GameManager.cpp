/*
 * Carries one level from its start to the next scene load. Start reads the stored choices, spawns
 * the taxi and loads the world; from then on static flags such as isLevelCompleted and
 * isLevelFailed are raised as requests, and MyUpdate turns them into results on its next tick. The
 * first outcome sets levelEnded_, which makes later ones count for nothing. LateUpdate meanwhile
 * runs the ringing call and the level clock. The buttons that leave the level share loading_, so a
 * second press cannot start another load.
 */
#include "game/level/GameManager.h"

#include "engine/ui/RectTransform.h"
#include "game/startup/LocalizedText.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/common/ClampIndex.h"
#include "game/common/SceneRefs.h"
#include "game/level/AiCarsManager.h"
#include "game/level/LevelAdverts.h"
#include "game/level/LevelPayout.h"
#include "game/level/LevelResultPanels.h"
#include "game/level/LevelTimer.h"
#include "game/level/PlayerManager.h"
#include "game/level/TutorialManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "game/services/CustomAnalytics.h"
#include "game/services/ShowReviewManager.h"
#include "game/startup/ActiveDevice.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie {

// These statics outlive the scene, so Awake and Start must reset the per-level ones or a new level
// would begin with the last one's outcome. IntestrialShowAdBool and isLoadAd are left alone there
// on purpose of carrying over: the first passes a request to the next level's Start, the second
// marks that the first Start has already run.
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

bool LowerDevice() { return Prefs::GetInt(PrefKeys::LowerDvc) != 0; }
bool AnalyticsAllowed() { return !LowerDevice() && Prefs::GetInt(PrefKeys::TallyhubDB) == 0; }

// Tests the object's own switch and not its parents', so a panel under a hidden canvas still
// counts as shown. An empty reference counts as hidden.
bool ShownSelf(const Ref<GameObject>& g) { return g && g->activeSelf(); }

// The level's parts live on its object; the first to ask for one adds it.
template <class Part>
Part& PartOf(GameObject& level) {
    // Looking before adding makes repeated calls return the same part, so the accessors below can
    // be called at any time without creating duplicates.
    if (Part* part = level.GetComponent<Part>()) return *part;
    return level.AddComponent<Part>();
}

}  // namespace

// Builds the name from the stored values, not the members, so it has to be called before the
// stored level moves on. With a stored Career level of 4, "_Start_Level_" gives
// "CareerMode_Start_Level_5". Only Free mode uses freeOffset: a counter of 3 gives 3 with offset 0
// and 4 with offset 1.
std::string GameManager::LevelEventName(std::string_view event, int freeOffset) {
    const int level = Prefs::GetInt(PrefKeys::Level);
    switch (PlayerPrefManager::StoredMode()) {
        case GameMode::Career: return "CareerMode" + std::string(event) + std::to_string(level + 1);
        case GameMode::Job: return "JobMode" + std::string(event) + std::to_string(LevelInMode(level).index + 1);
        case GameMode::Free:
            return "FreeMode" + std::string(event) +
                   std::to_string(Prefs::GetInt(PrefKeys::LevelCounterFreeMode) + freeOffset);
        // Stunt and OpenWorld both land here, as they share the LevelStunt counter.
        default:
            return "StuntMode" + std::string(event) + std::to_string(Prefs::GetInt(PrefKeys::LevelStunt) + 1);
    }
}

// --- Creation and level start ---

void GameManager::Awake() {
    Time::setTimeScale(1.0f);
    // An enabled manager that is already registered wins and this one goes, before it registers
    // anything. A disabled one is replaced instead.
    if (GameManager* other = Instance.get(); other && other != this && other->isActiveAndEnabled()) {
        Destroy(*this);
        return;
    }
    Instance = *this;
    gameStarted = false;

    // Invoke and CancelInvoke find methods by these strings, so each name used with them in this
    // class must be registered here with the same spelling.
    RegisterInvoke("MyUpdate", &GameManager::MyUpdate);
    RegisterInvoke("SaveCurrentJobLevel", &GameManager::SaveCurrentJobLevel);
    RegisterInvoke("ResultStep", &GameManager::ResultStep);
    RegisterInvoke("StopTime", &GameManager::StopTime);
    RegisterInvoke("HideSeatBelt", &GameManager::HideSeatBelt);
    RegisterInvoke("RestoreTaxiBody", &GameManager::RestoreTaxiBody);
    // Creates the four parts before Start needs them. RankUpShown and ResultShown only look for
    // the panels part and never add it, so they rely on this.
    setUp();
    levelTimer();
    payout();
    resultPanels();
}

LevelSetUp& GameManager::setUp() { return PartOf<LevelSetUp>(gameObject()); }
LevelTimer& GameManager::levelTimer() { return PartOf<LevelTimer>(gameObject()); }
LevelPayout& GameManager::payout() { return PartOf<LevelPayout>(gameObject()); }
LevelResultPanels& GameManager::resultPanels() { return PartOf<LevelResultPanels>(gameObject()); }

void GameManager::Start() {
    // The lower limit of 1 keeps the index range from being empty when the level has no cars.
    carCounter = Prefs::GetIndex(PrefKeys::Car, std::max<int>(1, static_cast<int>(setUp().cars.size())));
    currentLevel = Prefs::GetIndex(PrefKeys::Level, kLevels);
    modeSelected = PlayerPrefManager::StoredMode();
    drivingTest = Prefs::GetInt(PrefKeys::DrivingTest);
    isLevelCompleted = isLevelFailed = isCallPicked = isCallDeclined = false;
    isControls = isTimer = isRevival = isRevived = false;
    // Must be false before the first MyUpdate tick, otherwise each outcome of this level would be
    // dropped as late.
    levelEnded_ = false;
    AiCarsManager::ResetLevelFlags();

    // The reset point and the controller lookup below both read PlayerCar, so the taxi has to
    // exist first.
    SpawnTaxi();
    AudioListener::setPause(false);
    // Counts level starts up to 3 and then stops: a stored 2 becomes 3, and 3 stays.
    if (Prefs::GetInt(PrefKeys::HandTutorial) <= 2)
        Prefs::SetInt(PrefKeys::HandTutorial, Prefs::GetInt(PrefKeys::HandTutorial) + 1);
    // The spawn pose becomes the reset point, which ResetPlayerCar returns the taxi to.
    if (Transform* reset = playerCarReset.get(); reset && PlayerCar)
        reset->SetPositionAndRotation(PlayerCar->transform().position(), PlayerCar->transform().rotation());
    if (!vehicleController && PlayerCar) vehicleController = PlayerCar->GetComponent<VehicleController>();

    setUp().ApplySkyAndLight(mode());
    Show(setUp().bgTrafficSound, Prefs::GetInt(PrefKeys::Sound) == 0);
    if (!gameManagerAudioSource) gameManagerAudioSource = GetComponent<AudioSource>();
    currentLevelJobAssigning = 0;
    // Seconds until the first ring; TheCall counts them down.
    timer = 5.0f;

    LevelContent();
    if (AnalyticsAllowed()) SendLevelEvent("_Start_Level_", 1);
    if (Prefs::GetInt(PrefKeys::RankThreshold) == 0) Prefs::SetInt(PrefKeys::RankThreshold, 2);
    // Only a Job level has jobs to copy; a stored level past the Career range in another mode
    // must not reach for them.
    if (mode() == GameMode::Job && LevelInMode(currentLevel).mode == GameMode::Job) Invoke("SaveCurrentJobLevel", 2.0f);
    // Starts only after the flags are cleared and the content is loaded, so a tick cannot act on
    // leftovers from the previous level.
    InvokeRepeating("MyUpdate", 0.0f, 0.01f);
    if (mode() != GameMode::Stunt) setUp().AdoptTrafficIn(10.0f);

    // The first level since the program started asks for an advert by itself. Later ones ask only
    // if a leaving button set IntestrialShowAdBool.
    if (!isLoadAd) {
        ShowInterstitial();
        isLoadAd = true;
    } else if (IntestrialShowAdBool) {
        ShowInterstitial();
    }
}

void GameManager::SpawnTaxi() {
    LevelSetUp& world = setUp();
    if (!world.cars.empty()) {
        // Read before the taxi is made: its own components take them when they wake.
        // Every level starts with a fresh allowance, so hits left from an earlier level neither
        // raise the revive offer at the first cone nor decide the no-hit count.
        collisionCounter = kHitsAllowed;
        // Both counters start equal, and HandleCompletion takes them still being equal as a level
        // without a hit.
        totalNumberOfHits = kHitsAllowed;
        // The spawn and ride counters must be read before LevelChoice below packs them, since the
        // world picks the spawn from that choice. Other modes leave them as they are.
        if (mode() == GameMode::Free) {
            carSpawnCounter = Prefs::GetIndex(PrefKeys::CarSpawnCounter, kFreeRides);
            levelCounterFreeMode = Prefs::GetIndex(PrefKeys::LevelCounterFreeMode, kFreeRides);
        }
    }
    PlayerCar = world.SpawnTaxi(LevelChoice());
}

LevelSetUp::Choice GameManager::LevelChoice() const {
    return {mode(), currentLevel, carCounter, carSpawnCounter, levelCounterFreeMode};
}

void GameManager::LevelContent() {
    Time::setTimeScale(1.0f);
    switch (mode()) {
        case GameMode::Career:
        case GameMode::Job: {
            Show(miniMap, true);
            // One start message a Career level, then one shared by every Job level.
            const ModeLevel at = LevelInMode(currentLevel);
            // Career level index 3 shows message 3, while every Job level shows the entry at
            // kCareerLevels, the one just after the Career messages. A table too short for the
            // entry shows nothing.
            const int message = at.mode == GameMode::Career ? at.index : kCareerLevels;
            if (message < static_cast<int>(levelStartMessage.size()))
                Show(levelStartMessage[static_cast<std::size_t>(message)], true);
            break;
        }
        case GameMode::Free: break;
        default:
            Show(miniMap, false);
            Show(miniMapPlane, false);
            break;
    }
    // Swaps the picture on the map plane's own material, so it needs the plane, its renderer and a
    // material; if one is lacking, the step is skipped.
    if (LevelSetUp::AtTrainStation(LevelChoice()) && miniMapPlane)
        if (auto* plane = miniMapPlane->GetComponent<MeshRenderer>(); plane && plane->material())
            plane->material()->mainTexture = setUp().miniMapTrainTexture;
    setUp().LoadWorld(LevelChoice(), allThings);
}

void GameManager::SaveCurrentJobLevel() {
    if (jobLevels.empty()) return;
    const auto job = ClampIndex(LevelInMode(currentLevel).index, static_cast<int>(jobLevels.size()), "job level");
    // Stores pointers into jobLevels, not copies, so that table must not be resized or replaced
    // while the level runs.
    for (std::size_t i = 0; i < jobLevelCurrent_.size(); ++i) jobLevelCurrent_[i] = &jobLevels[static_cast<std::size_t>(job)][i];
}

void GameManager::ShowInterstitial() {
    // Cleared before the test below, so a request is used up even when no advert is due.
    IntestrialShowAdBool = false;
    // Only a stored 1 lets an advert through, and it goes back to 0 afterwards. Calling this
    // again, as Resume does, shows nothing until the value is 1 once more.
    if (Prefs::GetInt(PrefKeys::AdScreenShow) != 1) return;
    // The advert goes on screen at once, over the level, until the player closes it; a
    // loading panel shown here would be left standing under it.
    LevelAdverts::Call([](LevelAdverts& a) { a.ShowInterstitial(); });
    Prefs::SetInt(PrefKeys::AdScreenShow, 0);
}

// --- The level loop ---

void GameManager::MyUpdate() {
    // The four buttons are set again on every tick, so hiding or showing one elsewhere lasts only
    // until the next tick. To keep them hidden, raise isControls.
    const bool locked = isControls || MysteryBoxManager::isMysteryBox;
    for (const auto* button : {&pauseBtn, &cameraBtn, &ResetButton, &controls}) Show(*button, !locked);

    // The order decides ties. If a level is completed and failed in the same tick, completion runs
    // first, sets levelEnded_, and both the revive offer and the failure are dropped.
    if (isLevelCompleted) HandleCompletion();
    if (isRevival) HandleRevivalOffer();
    if (isLevelFailed) HandleFailure();
}

void GameManager::HandleCompletion() {
    // Lowered before anything else so the next tick does not handle the same request again. The
    // other two handlers do the same.
    isLevelCompleted = false;
    // A level that already ended (failed, say, in the same tick) keeps its first outcome.
    if (levelEnded_) return;
    levelEnded_ = true;

    // LateUpdate stops at once on this, so no call rings and the level clock does not tick during
    // the result. ControlsHeld also turns true.
    gameStarted = false;
    Show(setUp().bgTrafficSound, false);
    StopTaxiEngine();
    if (auto* source = gameManagerAudioSource.get()) source->volume = 0.0f;
    if (auto* source = mysteryBoxAudioAource.get()) source->volume = 1.0f;
    Show(gamePlayAllUi, false);
    isTimer = false;

    if (mode() != GameMode::Stunt) {
        const int k = Random::Range(0, 2);
        Show(nextPickPointMessage, false);
        // The bound check lets a short message table show no message instead of reading past its
        // end.
        if (k < static_cast<int>(levelCompleteMessage.size())) Show(levelCompleteMessage[static_cast<std::size_t>(k)], true);
        StartCoroutine(MessagePanel());
    }
    // The wait equals the 4 s that MessagePanel keeps its message up, so the result follows the
    // message.
    Invoke("ResultStep", 4.0f);
    if (AnalyticsAllowed()) SendLevelEvent("_Clear_Level_", 0);
    LevelAdverts::Call([](LevelAdverts& a) { a.LevelCompleteAdCall(); });

    // A hit moves collisionCounter away from totalNumberOfHits, and such a level leaves the stored
    // count unchanged rather than clearing it. With 2 stored, one more level without a hit makes
    // 3, sets ThreeLevelsWithOutHit and ends the counting.
    if (Prefs::GetInt(PrefKeys::ThreeLevelsWithOutHit) == 0 && totalNumberOfHits == collisionCounter) {
        const int noHitLevels = Prefs::GetInt(PrefKeys::HitAchievement) + 1;
        Prefs::SetInt(PrefKeys::HitAchievement, noHitLevels);
        if (noHitLevels >= 3) Prefs::SetInt(PrefKeys::ThreeLevelsWithOutHit, 1);
    }
    Prefs::SetInt(PrefKeys::RankCounter, Prefs::GetInt(PrefKeys::RankCounter) + 1);
}

// Unlike the other two outcomes this does not set levelEnded_: the level is still open and may go
// on after a revive or fail after a refusal.
void GameManager::HandleRevivalOffer() {
    isRevival = false;
    if (levelEnded_) return;  // no revive offer over a result screen
    OnOffUiAndControlsCanvas(true, false);
    resultPanels().ShowRevivalOffer(true);
}

void GameManager::HandleFailure() {
    isLevelFailed = false;
    if (levelEnded_) return;  // nothing fails a level that is already over
    levelEnded_ = true;

    isTimer = false;
    OnOffUiAndControlsCanvas(true, false);
    resultPanels().ShowFailed();
    // The mystery box objects go here because a failed level never reaches ResultStep, where the
    // box would be checked.
    if (mysteryBoxAllThings) Destroy(*mysteryBoxAllThings);
    if (MysteryBoxManager* boxes = mysteryBoxInstance.get()) Destroy(boxes->gameObject());
    DeleteLevelContent();
    if (AnalyticsAllowed()) SendLevelEvent("_Fail_Level_", 1);
    LevelAdverts::Call([](LevelAdverts& a) { a.LevelFailedAdCall(); });
    Invoke("StopTime", 0.2f);
}

void GameManager::LateUpdate() {
    if (!gameStarted || levelEnded_) return;
    if (!IsCareerOrJob(mode())) return;
    TheCall();
    // The clock is ticked from the fourth level on (index 3), and only in Career and Job because
    // of the test above.
    if (currentLevel > 2) levelTimer().Tick();
}

// Rings until the call is accepted. The first ring comes after 5 s; a decline hides the panel and
// sets another 5 s. The countdown also stands still while the start choice is open, because that
// branch returns before the subtraction.
void GameManager::TheCall() {
    if (isCallPicked) return;
    // One panel at a time: the call waits for the choice, then rings after its usual delay.
    if (ShownSelf(startChoicePanel)) {
        Show(startMessageAndCallPanel, false);
        Show(handAnimator, false);
        return;
    }
    timer -= Time::deltaTime();
    GameObject* panel = startMessageAndCallPanel.get();
    // The request is taken back here, so one press of decline counts once. Setting the timer
    // before the test below keeps the panel from opening again in the same frame.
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
        // This runs while the panel is up. It matters only if the panel is closed without a
        // decline, when the next ring waits for what is left of the 15 s.
        timer = 15.0f;
    }
    // The first two levels of Career and of Job point at the call.
    if (LevelInMode(currentLevel).index <= 1) Show(handAnimator, true);
}

void GameManager::CityLevelsManager() {
    // isCallPicked makes acceptance count once; a second press would otherwise spawn a second
    // mission and restart the clock.
    if (LevelInMode(currentLevel).mode != GameMode::Career || isCallPicked) return;
    Show(startMessageAndCallPanel, false);
    Show(handAnimator, false);
    isCallPicked = true;
    if (!careerLevel.empty()) {
        const auto index = ClampIndex(currentLevel, static_cast<int>(careerLevel.size()), "career mission");
        // The mission is placed under allThings when there is one, and that is the object
        // DeleteLevelContent destroys at the end.
        missionInstance_ = Instantiate(careerLevel[static_cast<std::size_t>(index)], Vector3(0.0f), math::Identity(),
                                       allThings ? &allThings->transform() : nullptr);
    }
    TutorialManager* tutorials = TutorialManager::instance.get();
    if (currentLevel == 0 && Prefs::GetInt(PrefKeys::MapTutorial) == 0) {
        // Stored as seen when the tutorial is scheduled, not when it appears 4 s later, so leaving
        // in between does not bring it back.
        Prefs::SetInt(PrefKeys::MapTutorial, 1);
        if (tutorials) tutorials->Invoke("ShowMapTutorial", 4.0f);
    }
    // A level without a limit gives an empty value, and the clock is then not begun.
    if (const auto limit = LevelTimer::TimeLimit(currentLevel)) {
        if (currentLevel == 5 && Prefs::GetInt(PrefKeys::TimerTutorial) == 0) {
            Prefs::SetInt(PrefKeys::TimerTutorial, 1);
            if (tutorials) tutorials->Invoke("ShowTimerTutorial", 4.0f);
        }
        levelTimer().Begin(*limit);
    }
}

// Each accepted call starts the next of up to three job stages. isCallPicked has to be lowered
// again before another stage can be accepted.
void GameManager::JobAssigningLevelsManager() {
    if (LevelInMode(currentLevel).mode != GameMode::Job || isCallPicked) return;
    Show(startMessageAndCallPanel, false);
    Show(handAnimator, false);
    isCallPicked = true;
    if (currentLevelJobAssigning <= 2) {
        // The finished stage is removed before its successor is made, so two stages never stay in
        // the level together. After the third, the counter is 3 and this block no longer runs.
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
    // True means declined. Nothing closes here: TheCall reads the flag in a later LateUpdate.
    isCallDeclined = callStatus;
}

// --- Result ---

void GameManager::ResultStep() {
    Show(cameraObject, false);
    Show(uiCamera, true);
    DeleteLevelContent();
    if (mode() == GameMode::Stunt) {
        // GetIndex keeps the stored stunt level inside the kStuntLevels range before it is used
        // for the payout.
        payout().PayStunt(Prefs::GetIndex(PrefKeys::LevelStunt, kStuntLevels));
        ShowLevelCompletePanel();
    } else if (MysteryBoxManager* boxes = mysteryBoxInstance.get()) {
        boxes->CheckMysteryBox();
    }
}

void GameManager::DeleteLevelContent() {
    if (allThings) Destroy(*allThings);
    if (GameObject* rain = setUp().rainSound.get()) Destroy(*rain);
}

void GameManager::RateUsAndDrivingPanelsManager() {
    const int level = Prefs::GetInt(PrefKeys::Level);
    // At stored level 3, an unrated game gets no banner, even when the review card is held back on
    // a lower device. Level 0 gets neither.
    if (level == 3 && Prefs::GetInt(PrefKeys::GameRated) == 0) {
        if (ShowReviewManager* review = ShowReviewManager::instance.get(); review && !LowerDevice())
            review->showReviewCard();
    } else if (level != 0) {
        LevelAdverts::ShowBanners();
    }
    // Tests the value read in Start, so the stored 1 written below takes effect from the next
    // level start.
    if (drivingTest == 0) {
        OnOffUiAndControlsCanvas(true, false);
        resultPanels().ShowLicenceOffer();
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
        // Any counter other than 1 or 2 loses the level. Only the flag is raised; HandleFailure
        // does the work on the next tick.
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
    LevelAdverts::HideBanners();
    // Spend reports whether the price was paid, so the revive is granted only after the coins are
    // gone.
    if (payout().Spend(kReviveCost))
        ReviveGranted();
    else
        resultPanels().ShowNotEnoughCash();
}

void GameManager::ReviveWithAd() {
    PlayClick();
    if (!startup::ActiveDevice::Current().network) {
        resultPanels().ShowVideoNotAvailable();
        return;
    }
    LevelAdverts::HideBanners();
    // The number tells the reward apart: 1 here for a revive, 2 in DoubleUpCoins. Nothing is
    // granted in this method, and a failed call falls back to the message.
    if (!LevelAdverts::Call([](LevelAdverts& a) { a.RewardedAdShowMultiple(1); })) resultPanels().ShowVideoNotAvailable();
}

void GameManager::ReviveGranted() {
    isRevived = true;
    // A revived taxi continues with its own hit allowance, not the full one from the level's
    // start.
    collisionCounter = kHitsAfterRevive;
    PlayerManager::penalityCash = 0;
    resultPanels().ShowRevivalOffer(false);
}

void GameManager::NotRevived() {
    PlayClick();
    // Refusing goes through the same flag as any other failure, so HandleFailure stays the single
    // place that ends a lost level. isControls then hides the buttons from the next tick.
    isLevelFailed = true;
    isControls = true;
}

void GameManager::DoubleUpCoins() {
    PlayClick();
    if (!LevelAdverts::Call([](LevelAdverts& a) { a.RewardedAdShowMultiple(2); })) resultPanels().ShowVideoNotAvailable();
}

// --- Pause and leaving ---

void GameManager::Pause() {
    PlayClick();
    AudioListener::setPause(true);
    OnOffUiAndControlsCanvas(true, false);
    LevelAdverts::Call([](LevelAdverts& a) { a.PauseAdCall(); });
    // The clock stops 0.2 s after the press, so each way out of the pause must cancel this call as
    // well as restore the time scale.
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
    // The clock must run again before the loading routines start, as their counter and waits
    // depend on passing time.
    Time::setTimeScale(1.0f);
    PlayClick();
    // Static, so it survives the load and makes the next level's Start ask for an advert.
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
    // The offer needs enough coins, the car still locked and no earlier answer. It returns without
    // setting loading_, so the Yes and No buttons still work and do the loading themselves.
    if (PlayerPrefManager::GetCash() >= kSecondCarPrice && Prefs::GetInt(PrefKeys::Unlock(1)) != 1 &&
        Prefs::GetInt(PrefKeys::Unlock2ndCarRun) == 0) {
        OnOffUiAndControlsCanvas(true, false);
        resultPanels().ShowSecondCarOffer(true);
        return;
    }
    LoadNextLevel();
}

void GameManager::YesUnlockSecondCar(int index) {
    if (loading_) return;
    PlayClick();
    // The offer is only made with enough coins; checking again keeps the balance whole.
    if (Prefs::GetInt(PrefKeys::Unlock(index)) != 1 && payout().Spend(kSecondCarPrice)) {
        Prefs::SetInt(PrefKeys::Unlock(index), 1);
        PlayerPrefManager::SetUnlockCar();
        PlayerPrefManager::SetCar(index);
    }
    // Written for either answer, and also when the purchase did not go through, so the offer is
    // not repeated.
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
    // Sent before the stored level is raised below, so the event names the level being left.
    if (AnalyticsAllowed()) SendLevelEvent("_Next_Level_", 1);
    resultPanels().ShowSecondCarOffer(false);
    Show(loadingPanel, true);
    StartLoadingCounter();
    switch (mode()) {
        case GameMode::Career:
        case GameMode::Job: {
            const int next = Prefs::GetInt(PrefKeys::Level) + 1;
            Prefs::SetInt(PrefKeys::Level, next);
            // Stepping past the last Career level reaches the first Job level, and the stored mode
            // must change with it because Start reads the mode and the level separately.
            if (next == LevelNumber(GameMode::Job, 0)) PlayerPrefManager::SetMode(GameMode::Job);
            // Past the last level there is nothing to load, so the menu opens instead of the
            // gameplay scene.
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
    // Set before the routine starts, so that all the leaving buttons are blocked from this moment.
    loading_ = true;
    StartCoroutine(LoadingCounter());
}

// The fraction is cut off, not rounded: 37.9 shows as 37, and a bar 400 wide gets 400 * 37 / 100 =
// 148. A missing label or bar is skipped.
void GameManager::ShowLoadingProgress() {
    // One value for the text and the bar, so they never disagree.
    const int percent = static_cast<int>(loadingCounter_);
    if (Text* label = loadingText.get()) {
        // A localized label gets the number as an argument to its own phrase; a plain one gets the
        // bare digits.
        if (auto* localized = label->gameObject().GetComponent<startup::LocalizedText>())
            localized->SetArgs({startup::NumberArg("percent", percent)});
        else
            label->text = std::to_string(percent);
    }
    if (RectTransform* bar = loadingBar.get())
        bar->sizeDelta.x = loadingBarWidth * static_cast<float>(percent) / 100.0f;
}

// The figure is timed and not tied to the real load: at 8 per second it needs 12.5 s to fill, and
// a load that finishes sooner cuts it short.
Routine GameManager::LoadingCounter() {
    loadingCounter_ = 0.0f;
    while (loadingCounter_ < 100.0f) {
        ShowLoadingProgress();
        co_await NextFrame{};
        loadingCounter_ += 8.0f * Time::deltaTime();
    }
    // The last step can overshoot, for example from 99.9 to 100.03, so the end value is set
    // exactly.
    loadingCounter_ = 100.0f;
    ShowLoadingProgress();
}

// The loads wait on the operation itself: a condition built inside a conditional co_await
// was destroyed twice by the compiler when the load unloaded this scene and its routine.
Routine GameManager::LoadMain() {
    auto load = SceneManager::LoadSceneAsync("Main");
    if (!load) co_return;
    co_await load;
}

Routine GameManager::LoadMenu() {
    // The menu load begins after this wait, when the counter stands near 5 * 8 = 40 percent.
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
    // The body is made kinematic first so that forces do not act on the taxi while it is being
    // placed.
    MakeTaxiKinematic(true);
    taxi->transform().SetPositionAndRotation(reset->position(), reset->rotation());
    if (auto* body = taxi->GetComponent<Rigidbody>()) {
        // Transform and body are both given the pose, and the speeds are cleared, so the taxi does
        // not drive on from the reset point with its old motion.
        body->MovePosition(reset->position());
        body->MoveRotation(reset->rotation());
        body->setVelocity(Vector3(0.0f));
        body->setAngularVelocity(Vector3(0.0f));
    }
    Invoke("RestoreTaxiBody", 0.05f);
}

void GameManager::RestoreTaxiBody() { MakeTaxiKinematic(false); }

void GameManager::MakeTaxiKinematic(bool kinematic) {
    // Does nothing without a taxi or a body, so the delayed RestoreTaxiBody can still fire after
    // the taxi is gone.
    if (GameObject* taxi = PlayerCar.get())
        if (auto* body = taxi->GetComponent<Rigidbody>()) body->setIsKinematic(kinematic);
}

void GameManager::StopTaxiEngine() {
    if (VehicleController* vehicle = vehicleController.get()) vehicle->KillEngine();
}

void GameManager::ShowLevelCompletePanel() {
    OnOffUiAndControlsCanvas(true, false);
    resultPanels().ShowCompleted();
}

PlayableLevel* PlayableLevel::Current() { return GameManager::Instance.get(); }

// The raised flag counts too, so a lost level reads as over even before the next tick handles it.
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
bool GameManager::RankUpShown() const {
    const LevelResultPanels* panels = GetComponent<LevelResultPanels>();
    return panels && ShownSelf(panels->rankUpPanel);
}

bool GameManager::ResultShown() const {
    const LevelResultPanels* panels = GetComponent<LevelResultPanels>();
    return panels && (ShownSelf(panels->levelCompletePanel) || ShownSelf(panels->levelFailedPanel));
}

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
