/*
 * Turns the taxi's trigger and collision events into level state. A stop volume snaps the taxi to
 * its own pose and starts a routine that holds the body and the controls; the routine signals
 * MyUpdate through isEntered and isExited, which start the camera swing and later restore the
 * chosen view. Hits and drops reach the rest of the level through static flags of GameManager.
 * Coins and penalties gather in counters until FinalDropPoint pays them together with the fare.
 * Distance is sampled from positions on a separate clock in Update and stored by SaveDistance.
 */
#include "game/level/PlayerManager.h"

#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/citylife/StreetWalker2.h"
#include "game/level/AiCarsManager.h"
#include "game/level/FreeModeManager.h"
#include "game/level/GameManager.h"
#include "game/level/LevelPayout.h"
#include "game/level/OpenBarrier.h"
#include "game/level/PassengerController.h"
#include "game/level/TaxiStopsController.h"
#include "game/level/TaxiStopsControllerFreeMode.h"
#include "game/rewards/AchievementManager.h"
#include "game/startup/Vibration.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace cabbie {

int PlayerManager::AiPickPointCounter = 0;
bool PlayerManager::playerReached = false;
// Falls by 10 for each hit that counts, so it is zero or negative here and the payout adds it
// rather than subtracting it.
int PlayerManager::penalityCash = 0;

namespace {

constexpr int kBehaviourPreset = 3;
// How long the taxi stays held at a pick point. It has to outlast the passenger's walk to the car
// and the 5 s that WaitForDoorCaller keeps the door open.
constexpr float kBoardingSeconds = 8.0f;

// Without a GameManager the level counts as not over, so hits and volumes are still handled.
bool LevelOver() {
    GameManager* level = GameManager::Instance.get();
    return level && level->levelEnded();
}

// Read from the store at each call, so the branches below follow the stored mode and not the copy
// OnEnable puts in modeSelected.
GameMode Mode() { return PlayerPrefManager::StoredMode(); }
bool CareerOrJob() { return IsCareerOrJob(Mode()); }

// Does nothing when the parent has no child at that index, so pick-up props may have fewer
// children than the callers name.
void ShowChild(GameObject& parent, int index, bool shown) {
    if (Transform* child = parent.transform().GetChild(index)) child->gameObject().SetActive(shown);
}

}  // namespace

void PlayerManager::Awake() {
    // Invoke and InvokeRepeating find these methods by string, so each name used below must be
    // registered here with the same spelling.
    RegisterInvoke("MyUpdate", &PlayerManager::MyUpdate);
    RegisterInvoke("HideStop", &PlayerManager::HideStop);
    RegisterInvoke("HideCrack", &PlayerManager::HideCrack);
    RegisterInvoke("EnableCollisionCheck", &PlayerManager::EnableCollisionCheck);
    RegisterInvoke("CloseDoor", &PlayerManager::CloseDoor);
}

void PlayerManager::OnEnable() {
    modeSelected = Mode();
    coinsCounter = 0;
    GameManager* level = GameManager::Instance.get();
    // With no level the references keep whatever they held before; the code that uses them checks
    // for null first.
    if (!level) return;
    crackEffect = level->crackEffect;
    coinsFromGamePlay = level->payout();
    playerManagerAudioSource = level->gameManagerAudioSource;
    coinHitSound = level->coinHitSound;
    mysteryBoxHitSound = level->mysteryBoxHitSound;
    mobileDrageButton = level->mobileDrageButton;
    // Copies the list of icons. Index i stands for hit i + 1 still in hand, which is what the hit
    // and revive code relies on.
    lives = level->lives;
}

void PlayerManager::Start() {
    carController = GetComponent<VehicleController>();
    // The statics outlive this component, so a new level has to clear what the last one left in
    // them.
    penalityCash = 0;
    AiPickPointCounter = 0;
    isAnimatorController = false;
    finalPassengerDropped = false;
    rb = GetComponent<Rigidbody>();
    if (VehicleController* vehicle = carController.get()) {
        vehicle->SelectBehaviourPreset(kBehaviourPreset);
        vehicle->SetCanControl(true);
        vehicle->StartEngine();
    }
    checkCollision = true;
    isEntered = isExited = false;
    playerReached = false;
    cam = FindObjectOfType<VehicleCamera>();
    getSystemMemory = Prefs::GetInt(PrefKeys::SystemMemory);
    // Distance is measured from here, so the starting position itself adds nothing.
    playerPosInitial = transform().localPosition();
    InvokeRepeating("MyUpdate", 0.0f, 0.01f);
}

void PlayerManager::MyUpdate() {
    // The beat runs at most once a frame, so the swing follows the time since the last call.
    const float now = Time::time();
    // The first call has no earlier time to compare with and gives zero. An orbit speed of 2 turns
    // the camera 2 * 12 = 24 degrees a second, so the swing from 0 to 150 takes about 6.25 s at
    // whatever frame rate.
    const float elapsed = myUpdateAt_ < 0.0f ? 0.0f : now - myUpdateAt_;
    myUpdateAt_ = now;
    VehicleCamera* camera = cam.get();
    // Hands and mirror show in first person and the driver in the other views. getSystemMemory is
    // read once in Start, so a change to the stored value has no effect here until then.
    if (GameManager::gameStarted && getSystemMemory == 2 && camera) {
        const bool inside = camera->cameraMode() == VehicleCamera::View::FirstPerson;
        for (const auto* o : {&DrivingHands, &mirror})
            if (GameObject* g = o->get()) g->SetActive(inside);
        if (GameObject* d = Driver.get()) d->SetActive(!inside);
    }
    // One-shot request: the flag is cleared last, after the icons, the body and the controls are
    // back. With collisionCounter at 2, icons 0 and 1 light up again, matching the hit code, which
    // hides the icon at the new count.
    if (GameManager::isRevived) {
        for (int i = 0; i < GameManager::collisionCounter && i < static_cast<int>(lives.size()); ++i)
            if (GameObject* icon = lives[static_cast<std::size_t>(i)].get()) icon->SetActive(true);
        SetKinematic(false);
        if (GameManager* level = GameManager::Instance.get()) level->OnOffUiAndControlsCanvas(false, true);
        GameManager::isRevived = false;
    }
    if (isEntered && camera) {
        // The chase view is set on each beat of the swing, so a first-person player also sees the
        // passenger board. The swing ends itself once the orbit passes 150.
        if (camera->orbitX < 150.0f) {
            camera->SetView(VehicleCamera::View::Chase);
            camera->orbitX += camera->orbitSpeed * kBoardingSwingRate * elapsed;
        } else {
            isEntered = false;
        }
    }
    if (isExited) {
        if (camera) {
            camera->orbitX = 0.0f;
            // Gives back the view the player chose: 2 is first person, 3 is the wheel view, and
            // anything else falls to the chase view.
            const int chosen = Prefs::GetInt(PrefKeys::SetCamera);
            camera->SetView(chosen == 2   ? VehicleCamera::View::FirstPerson
                            : chosen == 3 ? VehicleCamera::View::Wheel
                                          : VehicleCamera::View::Chase);
        }
        isExited = false;
    }
    // The stretch driven in a level counts as soon as the level is over.
    if (LevelOver() && !distanceSaved_) {
        SaveDistance();
        distanceSaved_ = true;
    }
}

void PlayerManager::Update() {
    // nextSampleAt_ starts at 0, so the first frame takes a sample at once and later ones follow
    // every sampleSeconds.
    if (Time::time() < nextSampleAt_) return;
    nextSampleAt_ = Time::time() + sampleSeconds;
    SampleDistance();
}

// Adds the straight line since the last sample, so a curve driven within one interval counts as
// its chord. Moving playerPosInitial on is what keeps a stretch from being counted twice.
void PlayerManager::SampleDistance() {
    if (Prefs::GetInt(PrefKeys::DrivenFor100Miles) != 0) return;
    const Vector3 now = transform().localPosition();
    totalDistance += glm::length(now - playerPosInitial);
    playerPosInitial = now;
}

void PlayerManager::SaveDistance() {
    if (Prefs::GetInt(PrefKeys::DrivenFor100Miles) != 0) return;
    // Takes in the stretch since the last timed sample, which can be up to sampleSeconds old.
    SampleDistance();
    // With 49 miles stored and 3200 units driven, 3200 / 1600 adds 2 and gives 51, which sets the
    // 50-mile mark. Once the 100-mile mark is set, the early returns stop both sampling and
    // saving.
    const float miles = Prefs::GetFloat(PrefKeys::TotalDistance) + totalDistance / kUnitsPerMile;
    // Cleared as soon as it is added in, so the save on focus loss, on quit and on destroy can
    // follow one another and each adds only what is new.
    totalDistance = 0.0f;
    Prefs::SetFloat(PrefKeys::TotalDistance, miles);
    if (Prefs::GetInt(PrefKeys::DrivenFor50Miles) == 0 && miles >= 50.0f) Prefs::SetInt(PrefKeys::DrivenFor50Miles, 1);
    if (miles >= 100.0f) Prefs::SetInt(PrefKeys::DrivenFor100Miles, 1);
}

void PlayerManager::OnApplicationQuit() { SaveDistance(); }
void PlayerManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveDistance();
}
void PlayerManager::OnDestroy() { SaveDistance(); }

// --- Volumes ---

void PlayerManager::OnTriggerEnter(Collider& other) {
    GameObject& volume = other.gameObject();
    if (volume.CompareTag("PickPoint")) PickPoint(volume);
    if (volume.CompareTag("DropPoint") || volume.CompareTag("DropPoint2")) DropPoint(volume);
    if (volume.CompareTag("DropPoint3")) FinalDropPoint(volume);
    // Ignored once the level is over, so driving on into such a volume cannot turn a finished
    // level into a failed one.
    if (volume.CompareTag("GameOverCollider") && !LevelOver()) {
        AudioListener::setPause(true);
        GameManager::isControls = true;
        GameManager::isLevelFailed = true;
        SetKinematic(true);
    }
    if (volume.CompareTag("RewardBox")) {
        if (auto* source = playerManagerAudioSource.get(); source && mysteryBoxHitSound) source->PlayOneShot(mysteryBoxHitSound);
        // The box stays visible for 2 s while its effect child plays, so its collider goes off at
        // once; otherwise a second entry would pay another box.
        other.setEnabled(false);
        ShowChild(volume, 0, true);
        ShowChild(volume, 1, false);
        ShowChild(volume, 2, false);
        PlayerPrefManager::SetRewardBoxes(PlayerPrefManager::GetRewardBoxes() + 1);
        HideLater(volume, 2.0f);
    }
    // Coins after the final drop would show on the labels but were not in the payout.
    if (volume.CompareTag("Coins") && !finalPassengerDropped) {
        if (auto* source = playerManagerAudioSource.get(); source && coinHitSound) source->PlayOneShot(coinHitSound);
        other.setEnabled(false);
        if (auto* mesh = volume.GetComponent<MeshRenderer>()) mesh->setEnabled(false);
        ShowChild(volume, 0, true);
        // Only counted and shown here. FinalDropPoint adds the sum to the earnings, so coins of a
        // level that is not finished are not paid by this class.
        coinsCounter += 10;
        if (LevelPayout* coins = coinsFromGamePlay.get()) coins->ShowCollectedCoins(coinsCounter);
        HideLater(volume, 2.0f);
    }
    if (volume.CompareTag("PlayerReset")) {
        // Moves the reset pose to this volume, so later resets use the last one passed. The volume
        // is then switched off and cannot pull the pose back if the taxi returns.
        if (GameManager* level = GameManager::Instance.get())
            if (Transform* reset = level->playerCarReset.get())
                reset->SetPositionAndRotation(volume.transform().position(), volume.transform().rotation());
        volume.SetActive(false);
    }
    if (volume.CompareTag("ResetTrigger"))
        if (GameManager* level = GameManager::Instance.get()) level->ResetPlayerCar();
}

void PlayerManager::PickPoint(GameObject& stop) {
    playerReached = true;
    stopTemp = stop;
    // The stop is hidden only 0.1 s later, so its collider goes off now to keep the taxi from
    // setting it off again in between.
    if (auto* box = stop.GetComponent<Collider>()) box->setEnabled(false);
    if (CareerOrJob()) {
        if (auto* controller = stop.GetComponent<TaxiStopsController>())
            if (GameObject* next = controller->PointToActivate.get()) next->SetActive(true);
    } else if (Mode() == GameMode::Free) {
        if (auto* controller = stop.GetComponent<TaxiStopsControllerFreeMode>()) {
            // The activation runs before stopCounter is read, so the counter published for the
            // others is the one that holds after it.
            controller->DropPointActivation();
            AiPickPointCounter = controller->stopCounter;
        }
    }
    SnapTo(stop);
    Invoke("HideStop", 0.1f);
    AiCarsManager::isPassengerPicked = true;
    StartCoroutine(Boarding());
}

void PlayerManager::DropPoint(GameObject& stop) {
    stopTemp = stop;
    if (auto* box = stop.GetComponent<Collider>()) box->setEnabled(false);
    // The next stop is switched on before this one is hidden, so the course has a target while the
    // passenger leaves.
    if (auto* controller = stop.GetComponent<TaxiStopsController>())
        if (GameObject* next = controller->PointToActivate.get()) next->SetActive(true);
    if (GameManager* level = GameManager::Instance.get()) level->NextPassengerMessageCareer();
    SnapTo(stop);
    Invoke("HideStop", 0.1f);
    StartCoroutine(Leaving());
}

// Ends the ride in three parts: it works out the progress step, starts the passenger leaving, then
// rolls and pays the fare. The reward figures go to the result screen and to the earnings from the
// same variables, so the two agree.
void PlayerManager::FinalDropPoint(GameObject& stop) {
    stopTemp = stop;
    if (auto* box = stop.GetComponent<Collider>()) box->setEnabled(false);
    SnapTo(stop);
    // Must be set before Leaving starts, because Leaving reads it ahead of its first wait to
    // decide whether the level is complete. It also stops further coins from counting.
    finalPassengerDropped = true;
    Invoke("HideStop", 0.1f);

    const int level = Prefs::GetInt(PrefKeys::Level);
    std::vector<KeyedValue> completion;
    if (Mode() == GameMode::Career) {
        // Only the level at the edge of the player's progress moves it on: with the stored value
        // at 7, finishing level 7 adds a step, while replaying level 3 leaves the list empty and
        // still pays.
        if (level == PlayerPrefManager::GetLevelDoneCareer())
            completion.push_back(PlayerPrefManager::LevelDoneStep(PrefKeys::LevelDoneCareer));
    } else if (Mode() == GameMode::Job) {
        if (level == LevelNumber(GameMode::Job, PlayerPrefManager::GetLevelDoneJob()))
            completion.push_back(PlayerPrefManager::LevelDoneStep(PrefKeys::LevelDoneJob));
    } else {
        FreeModeAdvance();
    }
    StartCoroutine(Leaving());

    const int reward = Random::Range(150, 300);
    // Only Career levels 5-19 are timed; a stale "Level" pays nothing in Free mode.
    const int timeBonus = Mode() == GameMode::Career && level >= 5 && level <= 19 ? Random::Range(50, 100) : 0;
    const int mood = Random::Range(20, 100);
    // Example for a timed Career level: reward 200, time bonus 60, mood 50, two hits for -20 and
    // four coins for 40 pay 200 + 60 + 50 - 20 + 40 = 330. The coins are left out of this call
    // because the payout has had them through ShowCollectedCoins.
    if (GameManager* manager = GameManager::Instance.get()) manager->payout().CashManager(reward, timeBonus, mood, penalityCash);
    // The ride and the coins picked up are paid with the level's progress; the result screen
    // only counts them on the labels.
    PlayerPrefManager::EarnWith(reward + timeBonus + mood + penalityCash + coinsCounter, std::move(completion));
}

void PlayerManager::FreeModeAdvance() {
    // Two separate counters go through the same NextRide rule, one for the car spawn and one for
    // the ride.
    Prefs::SetInt(PrefKeys::CarSpawnCounter, FreeModeManager::NextRide(Prefs::GetInt(PrefKeys::CarSpawnCounter)));
    const int ride = FreeModeManager::NextRide(Prefs::GetInt(PrefKeys::LevelCounterFreeMode));
    Prefs::SetInt(PrefKeys::LevelCounterFreeMode, ride);
    // A ride number of 3 or more earns the achievement, and the stored zero keeps it from being
    // set again on later rides.
    if (Prefs::GetInt(PrefKeys::ThreeRidesInFreeMode) == 0 && ride > 2)
        AchievementManager::SetAchievement(PrefKeys::ThreeRidesInFreeMode, 1);
}

// Takes the stop's x, z and rotation but keeps the taxi's own height: a stop at (10, 0, 20) and a
// taxi at height 0.6 give (10, 0.6, 20), so the car is not sunk into the road. The body gets the
// same pose as the transform, so that the two do not disagree.
void PlayerManager::SnapTo(GameObject& stop) {
    const Vector3 at = stop.transform().position();
    const Vector3 pose{at.x, transform().position().y, at.z};
    transform().SetPositionAndRotation(pose, stop.transform().rotation());
    if (Rigidbody* body = rb.get()) {
        body->MovePosition(pose);
        body->MoveRotation(stop.transform().rotation());
    }
}

// Works on the one stop remembered last, so stopTemp has to be set before the Invoke that leads
// here.
void PlayerManager::HideStop() {
    if (GameObject* stop = stopTemp.get()) stop->SetActive(false);
}

void PlayerManager::HideLater(GameObject& object, float delay) { StartCoroutine(HideAfter(Ref<GameObject>(object), delay)); }

// Holds a Ref and not a plain reference, since the object may be destroyed during the wait; it is
// looked up again afterwards.
Routine PlayerManager::HideAfter(Ref<GameObject> object, float delay) {
    co_await WaitForSeconds{delay};
    if (GameObject* g = object.get()) g->SetActive(false);
}

// --- Crashes ---

void PlayerManager::OnCollisionEnter(const Collision& collision) {
    if (LevelOver() || !collision.collider) return;
    GameObject& other = collision.collider->gameObject();
    // Cones skip the checkCollision pause that traffic obeys, as a cone can count only once
    // anyway.
    if (other.CompareTag("Cone"))
        HitCone(other);
    else if (other.CompareTag("Traffic") && checkCollision)
        HitTraffic();
}

void PlayerManager::HitCone(GameObject& cone) {
    // A cone without a body gets one at its first hit, so that physics can move it.
    if (!cone.GetComponent<Rigidbody>()) cone.AddComponent<Rigidbody>();
    startup::Vibrate(startup::kCrashStrength, startup::kCrashSeconds);
    --GameManager::collisionCounter;
    penalityCash -= 10;
    const int left = GameManager::collisionCounter;
    // The new count is also the index of the icon to hide: going from 3 to 2 hides icon 2. The
    // range check covers counts below zero and lists shorter than the count.
    if (left >= 0 && left < static_cast<int>(lives.size()))
        if (GameObject* icon = lives[static_cast<std::size_t>(left)].get()) icon->SetActive(false);
    // With the tag changed, OnCollisionEnter no longer takes it for a cone, so touching it again
    // costs nothing.
    cone.setTag("Awin");
    // The last hit silences the level, asks for the revival and freezes the taxi; MyUpdate lets
    // the body go again when isRevived is set.
    if (left == 0) {
        AudioListener::setPause(true);
        GameManager::isRevival = true;
        SetKinematic(true);
    }
}

void PlayerManager::HitTraffic() {
    // Only Career and Job hits cost an icon and cash. The other modes still get the crack, the
    // smiley and the pause between hits.
    if (CareerOrJob()) {
        startup::Vibrate(startup::kCrashStrength, startup::kCrashSeconds);
        const int before = GameManager::collisionCounter;
        const int left = --GameManager::collisionCounter;
        penalityCash -= 10;
        if (left >= 0) {
            if (left < static_cast<int>(lives.size()))
                if (GameObject* icon = lives[static_cast<std::size_t>(left)].get()) icon->SetActive(false);
            // The same moment as left reaching 0, so the revival is asked for on the last hit and
            // not on later ones that take the count below zero.
            if (before == 1) {
                AudioListener::setPause(true);
                GameManager::isRevival = true;
                SetKinematic(true);
            }
        }
        // Comes on from the second-last hit: it shows once one hit or fewer is left.
        if (GameObject* smoke = smokeEffect.get(); smoke && left <= 1) smoke->SetActive(true);
    }
    if (GameObject* crack = crackEffect.get()) {
        crack->SetActive(true);
        Invoke("HideCrack", 1.0f);
    }
    // A drop point found in the scene is taken as the sign that a passenger is aboard, so an empty
    // taxi shows no angry face.
    const bool riding = GameObject::FindWithTag("DropPoint") || GameObject::FindWithTag("DropPoint2") ||
                        GameObject::FindWithTag("DropPoint3");
    if (GameObject* smiley = angrySmiley.get(); smiley && riding) {
        smiley->SetActive(true);
        // The place is read before the wait and put back when the face is hidden, so each showing
        // starts from the same spot.
        StartCoroutine(SmileyBack(smiley->transform().localPosition()));
    }
    // One crash often makes several contacts. Traffic touches in the next 5 s are ignored, so they
    // count as a single hit.
    checkCollision = false;
    Invoke("EnableCollisionCheck", 5.0f);
}

void PlayerManager::HideCrack() {
    if (GameObject* crack = crackEffect.get()) crack->SetActive(false);
}

// Takes the position by value, because a reference to the caller's temporary would not survive the
// wait.
Routine PlayerManager::SmileyBack(Vector3 localPosition) {
    co_await WaitForSeconds{2.0f};
    if (GameObject* smiley = angrySmiley.get()) {
        smiley->SetActive(false);
        smiley->transform().setLocalPosition(localPosition);
    }
}

void PlayerManager::EnableCollisionCheck() { checkCollision = true; }

// --- Passenger routines ---

void PlayerManager::ResetOrbit() {
    if (VehicleCamera* camera = cam.get()) camera->orbitX = 0.0f;
}

void PlayerManager::ShowDriveButton(bool shown) {
    if (GameObject* button = mobileDrageButton.get()) button->SetActive(shown);
}

void PlayerManager::SetKinematic(bool kinematic) {
    if (Rigidbody* body = rb.get()) body->setIsKinematic(kinematic);
}

// Holds the taxi for kBoardingSeconds while the passenger gets in. What is switched before the
// wait is undone after it; isEntered starts the swing in MyUpdate and isExited asks it to restore
// the view.
Routine PlayerManager::Boarding() {
    ResetOrbit();
    isEntered = true;
    ShowDriveButton(false);
    SetKinematic(true);
    isAnimatorController = true;
    GameManager::isControls = true;
    co_await WaitForSeconds{kBoardingSeconds};
    isAnimatorController = false;
    GameManager::isControls = false;
    SetKinematic(false);
    isExited = true;
    ShowDriveButton(true);
    // The barrier opens only after the body is released, so the taxi can already drive when the
    // arm moves.
    if (Mode() == GameMode::Stunt) ManageBarrier();
}

void PlayerManager::ManageBarrier() {
    if (auto* barrier = FindObjectOfType<OpenBarrier>()) barrier->BarrierOpening(kBarrierTimer);
}

// door and door2 are swapped, one on while the other is off. CloseDoor swaps them back after 5 s,
// which fits inside the 8 s hold of Boarding if the passenger arrives within the first 3 s.
void PlayerManager::WaitForDoorCaller() {
    if (GameObject* d = door.get()) d->SetActive(true);
    if (GameObject* d = door2.get()) d->SetActive(false);
    Invoke("CloseDoor", 5.0f);
}

void PlayerManager::CloseDoor() {
    if (GameObject* d = door.get()) d->SetActive(false);
    if (GameObject* d = door2.get()) d->SetActive(true);
    PassengerController::activateCarDoor = false;
}

// Shared by the middle and the final drops, with finalPassengerDropped making the difference. The
// door opens, the passenger is detached after 0.3 s, and 3 s later starts walking and the controls
// come back.
Routine PlayerManager::Leaving() {
    ResetOrbit();
    isEntered = true;
    ShowDriveButton(false);
    SetKinematic(true);
    if (GameObject* d = door.get()) d->SetActive(true);
    if (GameObject* d = door2.get()) d->SetActive(false);
    GameManager::isControls = true;
    // Raised before the waits, so the level counts as completed while the passenger is still
    // getting out.
    if (finalPassengerDropped) GameManager::isLevelCompleted = true;
    co_await WaitForSeconds{0.3f};

    leavingPassenger_ = nullptr;
    if (Mode() == GameMode::Free) {
        for (GameObject* passenger : GameObject::FindGameObjectsWithTag("Passenger")) {
            if (!passenger->activeInHierarchy()) continue;
            if (auto* animator = passenger->GetComponent<Animator>()) animator->SetBool("StepOut", true);
            // Detaching keeps the passenger from moving with the taxi, and it is also what
            // SeatedPassenger waits for before it moves the figure out of the seat.
            passenger->transform().SetParent(nullptr);
            leavingPassenger_ = *passenger;
        }
    } else if (GameObject* passenger = GameObject::FindWithTag("Passenger")) {
        if (auto* animator = passenger->GetComponent<Animator>()) animator->SetBool("StepOut", true);
        passenger->transform().SetParent(nullptr);
        leavingPassenger_ = *passenger;
    }
    co_await WaitForSeconds{3.0f};

    // Looked up again after the 3 s, as the passenger may be gone by then. The walker starts only
    // now, so that it does not walk during the step-out.
    if (GameObject* passenger = leavingPassenger_.get())
        if (auto* walker = passenger->GetComponent<StreetWalker2>()) walker->setEnabled(true);
    GameManager::isControls = false;
    if (GameObject* d = door.get()) d->SetActive(false);
    if (GameObject* d = door2.get()) d->SetActive(true);
    // After the final drop the body stays held, so the taxi cannot roll away behind the result.
    if (CareerOrJob() && !finalPassengerDropped) SetKinematic(false);
    isExited = true;
    ShowDriveButton(true);
}

void PlayerManager::PassengerOutStunt() { StartCoroutine(StuntFinish()); }

// Like Leaving, but without the camera swing. The level completes only after the step-out has had
// its 3 s, and the body and the drive button are not given back, since the course ends here.
Routine PlayerManager::StuntFinish() {
    ResetOrbit();
    ShowDriveButton(false);
    SetKinematic(true);
    if (GameObject* d = door.get()) d->SetActive(true);
    if (GameObject* d = door2.get()) d->SetActive(false);
    GameManager::isControls = true;
    co_await WaitForSeconds{0.3f};
    leavingPassenger_ = nullptr;
    if (GameObject* passenger = GameObject::FindWithTag("Passenger")) {
        if (auto* animator = passenger->GetComponent<Animator>()) animator->SetBool("StepOut", true);
        passenger->transform().SetParent(nullptr);
        leavingPassenger_ = *passenger;
    }
    co_await WaitForSeconds{3.0f};
    GameManager::isLevelCompleted = true;
    if (GameObject* passenger = leavingPassenger_.get())
        if (auto* walker = passenger->GetComponent<StreetWalker2>()) walker->setEnabled(true);
    GameManager::isControls = false;
    if (GameObject* d = door.get()) d->SetActive(false);
    if (GameObject* d = door2.get()) d->SetActive(true);
}

}  // namespace cabbie
