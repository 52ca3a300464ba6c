#pragma once
// The player's taxi as the level sees it: stops at pick and drop points (with the boarding and
// leaving routines, the doors and the camera swing), coins and mystery boxes, hits on cones and
// traffic, game-over and reset volumes, the payout at the final drop, the hit icons, the
// distance driven, the Free-mode advance and the in-car view.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/GameMode.h"

namespace cabbie {

class AudioClip;
class AudioSource;
class LevelPayout;
class Rigidbody;
class Text;
class VehicleController;
class VehicleCamera;

class PlayerManager : public Component {
public:
    Ref<VehicleController> carController;
    std::vector<Ref<GameObject>> lives;
    Ref<GameObject> mirror, DrivingHands, Driver;
    Ref<GameObject> door, door2;
    Ref<GameObject> angrySmiley, smokeEffect;
    Ref<GameObject> crackEffect, mobileDrageButton;
    Ref<LevelPayout> coinsFromGamePlay;  // the level's payout shows the coins picked up
    Ref<AudioSource> playerManagerAudioSource;
    std::shared_ptr<const AudioClip> coinHitSound, mysteryBoxHitSound;
    bool isAnimatorController = false;
    bool finalPassengerDropped = false;
    int coinsCounter = 0;
    Ref<Rigidbody> rb;
    Ref<VehicleCamera> cam;
    bool isEntered = false, isExited = false;
    bool checkCollision = true;
    Ref<GameObject> stopTemp;
    int getSystemMemory = 0;
    GameMode modeSelected = GameMode::Career;
    Vector3 playerPosInitial{0.0f};
    float totalDistance = 0.0f;  // distance units not yet added to the stored miles
    float sampleSeconds = 15.0f;  // s of game time between distance samples
    // Degrees per second the camera swings round as a passenger boards or leaves, per unit of
    // its orbit speed.
    static constexpr float kBoardingSwingRate = 12.0f;

    static int AiPickPointCounter;
    static bool playerReached;
    static int penalityCash;

    static constexpr float kUnitsPerMile = 1600.0f;

    // Called when the boarding passenger reaches the taxi.
    void WaitForDoorCaller();
    // The end of a stunt course: the passenger steps out and the level completes.
    void PassengerOutStunt();
    // End of boarding on a stunt course: the course's barrier arm lifts.
    void ManageBarrier();
    static constexpr float kBarrierTimer = 5.0f;  // s: the arm moves from 5 to 15 on its timer

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // Adds the distance driven so far to the stored miles and the mile achievements. Called
    // when a level ends, when the game goes to the background and when it quits; each stretch
    // is counted once.
    void SaveDistance();

private:
    void MyUpdate();
    float myUpdateAt_ = -1.0f;    // game time of the last MyUpdate (s)
    float nextSampleAt_ = 0.0f;   // game time of the next distance sample (s)
    void PickPoint(GameObject& stop);
    void DropPoint(GameObject& stop);
    void FinalDropPoint(GameObject& stop);
    void SnapTo(GameObject& stop);
    void HideStop();
    void HitCone(GameObject& cone);
    void HitTraffic();
    void HideCrack();
    void HideSmiley();
    void EnableCollisionCheck();
    void CloseDoor();
    void FreeModeAdvance();
    void SampleDistance();
    void SetKinematic(bool kinematic);
    void ShowDriveButton(bool shown);
    void ResetOrbit();
    void HideLater(GameObject& object, float delay);

    Routine Boarding();
    Routine Leaving();
    Routine StuntFinish();
    Routine HideAfter(Ref<GameObject> object, float delay);
    Routine SmileyBack(Vector3 localPosition);

    Ref<GameObject> leavingPassenger_;
    bool distanceSaved_ = false;
};

}  // namespace cabbie
